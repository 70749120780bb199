#!/usr/bin/env bash
# One run of zelvora.exe as a person uses it, under Xvfb and Wine, driven by xdotool, on the
# small glossaries compiled with zelvora-dict.exe:
#   1. type a word, Down, open the About box, Tab, Shift, Esc and Shift+Tab in it (it stays
#      shown), Download, OK, Alt+G, a press on each tab, File > Exit: exit code 0,
#      the download page and the settings written; the program has one task-bar entry;
#   2. a start with g_e.lib missing: its error box first, on the task bar by itself, then the
#      window; File > Exit;
#   3. the settings and the download page in folders whose names leave Windows-1252;
#   4. a word from outside: --clipboard (the X clipboard, which Wine hands to its programs), a
#      second start with a word that hands it to the running window and ends with 0, and a
#      viewer killed as by a crash, whose leftovers do not block the next start;
#   5. the window at 144 pixels per inch.
# Run 1 also drags the scroll bar's thumb and turns the wheel over the headword list, each
# followed by a letter that must reach the search box.
# Wine draws its own captions (Decorated=N), as there is no window manager; without one the
# keyboard focus follows the pointer, so the pointer is put onto a box before a key goes to it.
# Screenshots go to WIN32_BUILD/e2e/*.png.
# Usage: win32-e2e.sh WIN32_BUILD
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/..")
out=$build/e2e
app=$out/Zelvora
rm -rf "$out"
mkdir -p "$app"

# A prefix of its own, with the X11 driver (the tests' prefix uses the null driver); ctest
# prepares it as this test's fixture, the script itself when run by hand.
export WINEPREFIX=$build/wineprefix-x11 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$source_dir/scripts/wine-prefix.sh" "$WINEPREFIX" x11
source "$source_dir/scripts/lib/display.sh"
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  stop_display
}
trap cleanup EXIT
start_display 1024x768x24
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1

user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/ | grep -v Public | head -1)
settings=$user_dir/AppData/Roaming/zelvora.ini
page=$user_dir/Temp/homepage.htm
rm -f "$settings" "$page"

cp "$build/zelvora.exe" "$app/"
for d in e_g g_e; do
  wine "$build/tools/zelvora-dict.exe" build --from tsv "Z:$source_dir/data/$d.tsv" \
    -o "Z:$app/$d.lib" </dev/null >/dev/null
done

fail() { echo "win32-e2e: $*" >&2; exit 1; }
shot() { import -window root "$out/$1.png"; }
# Waits for a visible window whose name matches; prints its id.
wait_window() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named $1"
}
# Fails if a visible window whose name matches goes within 3 seconds (Wine takes about 2 s to
# withdraw a window when there is no window manager).
stays_shown() {
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || fail "window $1 went after $2"
    sleep 0.1
  done
}
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window $1 stayed"
}
# Puts the pointer onto the middle of a window, or onto x,y inside it.
point_at() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + ${2:-WIDTH / 2})) $((Y + ${3:-HEIGHT / 2}))
}
# The client area's corner of the main window: Wine draws the frame, caption and menu bar
# inside the X window, the client area being 590 x 296 at 96 pixels per inch.
client_corner() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local border=$(((WIDTH - 590) / 2))
  CX=$((X + border))
  CY=$((Y + HEIGHT - 296 - border))
}
# Saves a part of the screen, x, y, width and height in the main window's client area.
region() {
  client_corner "$1"
  import -window root -crop "$5x$6+$((CX + $3))+$((CY + $4))" "$out/$2.png"
}
# The number of pixels in which two saved regions differ.
differs() {
  compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1
}
# Starts the program from another folder; it finds its dictionaries beside itself.
start() {
  (cd "$out" && wine "$app/zelvora.exe" "$@" </dev/null >/dev/null 2>&1; echo $? >"$out/exit-code") &
  program=$!
}
finish() {
  for _ in $(seq 100); do [[ -f $out/exit-code ]] && break; sleep 0.1; done
  [[ -f $out/exit-code ]] || fail "the program did not end"
  wait "$program" || true
  local code
  code=$(cat "$out/exit-code")
  rm -f "$out/exit-code"
  [[ $code == 0 ]] || fail "exit code $code"
}

# 1. Browsing, the About box, Download, a direction change and File > Exit.
start
main=$(wait_window '^Zelvora$')
sleep 0.5
shot 1-start
point_at "$main"
xdotool type --delay 50 "apple"
sleep 0.3
xdotool key Down
sleep 0.3
shot 2-typed-and-down
xdotool key alt+a
about=$(wait_window '^About$')
sleep 0.3
shot 3-about
# Keys other than Enter and Space on OK leave the box shown: Tab onto Download, Shift, Esc,
# and Shift+Tab back onto OK.
point_at "$about"
for key in Tab shift Escape shift+Tab; do
  xdotool key "$key"
  stays_shown '^About$' "$key"
done
shot 3-about-after-keys
point_at "$about" 110 280  # Download latest version... (client 8..209, 247..274 under the caption)
xdotool click 1
for _ in $(seq 50); do [[ -f $page ]] && break; sleep 0.1; done
[[ -f $page ]] || fail "Download wrote no page"
[[ $(wc -l <"$page") == 22 ]] || fail "the page has $(wc -l <"$page") lines"
point_at "$about" 300 280  # OK
xdotool click 1
wait_gone '^About$'
# A drag of the scroll bar's thumb moves the list, and the next letters still go to the search
# box (at 96 pixels per inch the box is at 24,24, 176 x 23, the headword list at 24,60,
# 161 x 196, the scroll bar at 184,61, 16 x 194; the thumb starts at the bar's top).
client_corner "$main"
region "$main" edit-before 24 24 176 23
region "$main" list-before 24 60 161 196
xdotool mousemove $((CX + 192)) $((CY + 61 + 24)) mousedown 1
for step in 10 20 30 40 50 60; do
  xdotool mousemove $((CX + 192)) $((CY + 61 + 24 + step))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.3
region "$main" list-dragged 24 60 161 196
[[ $(differs list-before list-dragged) -gt 0 ]] || fail "the thumb's drag did not move the list"
xdotool type --delay 50 "b"
sleep 0.3
region "$main" edit-after-drag 24 24 176 23
[[ $(differs edit-before edit-after-drag) -gt 0 ]] || fail "the letter after the drag did not reach the search box"
shot 4-after-drag-and-typing
# The wheel over the headword list moves it, and the keys stay with the search box.
xdotool mousemove $((CX + 100)) $((CY + 150))
region "$main" list-before-wheel 24 60 161 196
xdotool click 5
sleep 0.3
region "$main" list-after-wheel 24 60 161 196
[[ $(differs list-before-wheel list-after-wheel) -gt 0 ]] || fail "the wheel did not move the list"
region "$main" edit-before-wheel-key 24 24 176 23
xdotool type --delay 50 "c"
sleep 0.3
region "$main" edit-after-wheel-key 24 24 176 23
[[ $(differs edit-before-wheel-key edit-after-wheel-key) -gt 0 ]] || fail "the letter after the wheel did not reach the search box"
shot 4-after-wheel
point_at "$main"
xdotool key alt+g
sleep 0.3
shot 4-german-english
# The tab strip, drawn by the program: a press on each tab changes the direction and the tab
# drawn raised. The tabs hang in the client's bottom 24 pixels, above the 3-pixel frame.
strip() { convert "$out/$1.png" -crop "${WIDTH}x24+${X}+$((Y + HEIGHT - 27))" +repage "$out/$2.png"; }
differ() { [[ $(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true) != 0 ]]; }
eval "$(xdotool getwindowgeometry --shell "$main")"
strip 4-german-english strip-german-english
point_at "$main" 40 $((HEIGHT - 15))  # English-German, the first tab
xdotool click 1
sleep 0.3
shot 4-tab-english-german
strip 4-tab-english-german strip-english-german
differ strip-german-english strip-english-german || fail "a press on the first tab changed nothing"
point_at "$main" 140 $((HEIGHT - 15))  # German-English, the second tab
xdotool click 1
sleep 0.3
shot 4-tab-german-english
strip 4-tab-german-english strip-german-english-again
differ strip-german-english strip-german-english-again && fail "the second tab's press did not bring its look back"
# The task bar's entry. Windows shows the application window "Zelvora 95", which owns the main
# window. Wine maps no X window for that zero-size window and then keeps the main window on
# the desktop's task bar itself; either way the program has exactly one entry.
application=$(xdotool search --onlyvisible --name '^Zelvora 95$' | head -1 || true)
if [[ -n $application ]]; then
  xprop -id "$main" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$application")" ||
    fail "the main window is not owned by the application window"
  xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "two task-bar entries"
  xprop -id "$application" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && fail "no task-bar entry"
else
  xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && fail "no task-bar entry"
fi
xdotool key alt+f
sleep 0.3
xdotool key x
finish
grep -q '^Direction=German-English' "$settings" || fail "settings: $(cat "$settings")"
grep -q '^Left=' "$settings" && grep -q '^Top=' "$settings" || fail "settings: $(cat "$settings")"

# 2. A start with g_e.lib missing: the error box before the window, then the window.
rm "$app/g_e.lib"
start
box=$(wait_window '^Zelvora 95$')
sleep 0.3
xdotool search --onlyvisible --name '^Zelvora$' >/dev/null 2>&1 && fail "the window showed before the error box"
# The box is on the task bar by itself: no owner, not skipped.
xprop -id "$box" WM_TRANSIENT_FOR | grep -q "not found" || fail "the error box has an owner"
xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && fail "the error box is off the task bar"
shot 5-missing-dictionary
point_at "$box"
xdotool key Return
main=$(wait_window '^Zelvora$')
sleep 0.5
shot 6-window-after-the-error
point_at "$main"
xdotool key alt+f
sleep 0.3
xdotool key x
finish

# 3. A user whose folders' names leave Windows-1252: the application-data folder and the
# temporary folder both "C:\Ваня 日本". File > Exit writes the settings there, the next start
# reads them back (the position it opens at, the direction it writes again), and Download writes
# the page there. The prefix's own folders are put back however the run ends.
wine "$build/tools/zelvora-dict.exe" build --from tsv "Z:$source_dir/data/g_e.tsv" \
  -o "Z:$app/g_e.lib" </dev/null >/dev/null
# The folders are the user's own settings in the prefix: AppData among the shell folders, TEMP
# and TMP in the user's environment (Wine takes them from there, not from the Unix environment).
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
user_environment='HKCU\Environment'
reg_value() {  # key, name: the value's data
  wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
own_appdata=$(reg_value "$shell_folders" AppData)
own_temp=$(reg_value "$user_environment" TEMP)
own_tmp=$(reg_value "$user_environment" TMP)
[[ -n $own_appdata && -n $own_temp && -n $own_tmp ]] || fail "the prefix has no AppData or TEMP"
set_folders() {  # AppData, TEMP, TMP
  wine reg add "$shell_folders" /v AppData /t REG_EXPAND_SZ /d "$1" /f </dev/null >/dev/null 2>&1
  wine reg add "$user_environment" /v TEMP /t REG_SZ /d "$2" /f </dev/null >/dev/null 2>&1
  wine reg add "$user_environment" /v TMP /t REG_SZ /d "$3" /f </dev/null >/dev/null 2>&1
}
restore_folders() { set_folders "$own_appdata" "$own_temp" "$own_tmp" || true; }
trap 'restore_folders; cleanup' EXIT
foreign_dir=$WINEPREFIX/drive_c/'Ваня 日本'
rm -rf "$foreign_dir"
mkdir -p "$foreign_dir"
set_folders 'C:\Ваня 日本' 'C:\Ваня 日本' 'C:\Ваня 日本'
foreign_settings=$foreign_dir/zelvora.ini
foreign_page=$foreign_dir/homepage.htm
start
main=$(wait_window '^Zelvora$')
sleep 0.5
point_at "$main"
xdotool key alt+g
sleep 0.3
xdotool key alt+f
sleep 0.3
xdotool key x
sleep 0.5
if xdotool search --onlyvisible --name '^Zelvora 95$' >/dev/null 2>&1; then
  shot 7-foreign-folder-error
  fail "File > Exit in a foreign folder showed an error box"
fi
finish
[[ -f $foreign_settings ]] || fail "no settings in $foreign_dir"
grep -q '^Direction=German-English' "$foreign_settings" || fail "settings: $(cat "$foreign_settings")"
# Every line ends in CR LF, as Windows' own settings files do.
[[ $(grep -c $'\r$' "$foreign_settings") == 4 && $(wc -l <"$foreign_settings") == 4 ]] ||
  fail "the settings file's lines do not all end in CR LF: $(od -c "$foreign_settings" | head -5)"
# The next start reads the file back: it opens where the file says and keeps its direction.
sed -i 's/^Left=[-0-9]*/Left=200/; s/^Top=[-0-9]*/Top=150/' "$foreign_settings"
start
main=$(wait_window '^Zelvora$')
sleep 0.5
shot 7-foreign-folder-read-back
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ $X == 200 && $Y == 150 ]] || fail "the window opened at $X,$Y, not at the saved 200,150"
point_at "$main"
xdotool key alt+a
about=$(wait_window '^About$')
sleep 0.3
point_at "$about" 110 280  # Download latest version...
xdotool click 1
for _ in $(seq 50); do [[ -f $foreign_page ]] && break; sleep 0.1; done
if [[ ! -f $foreign_page ]]; then
  shot 7-foreign-folder-download
  fail "Download wrote no page into $foreign_dir"
fi
[[ $(wc -l <"$foreign_page") == 22 ]] || fail "the page has $(wc -l <"$foreign_page") lines"
point_at "$about" 300 280  # OK
xdotool click 1
wait_gone '^About$'
point_at "$main"
xdotool key alt+f
sleep 0.3
xdotool key x
finish
grep -q '^Direction=German-English' "$foreign_settings" || fail "settings: $(cat "$foreign_settings")"
grep -q $'^Left=200\r$' "$foreign_settings" && grep -q $'^Top=150\r$' "$foreign_settings" ||
  fail "settings: $(cat "$foreign_settings")"
restore_folders

# 4. A word from outside, the second start that hands its word over, and a crashed viewer.
# The search box's text is read back through the clipboard (Ctrl+A, Ctrl+C), which Wine hands
# to X.
search_text() {
  point_at "$1"
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}
viewers() { xdotool search --onlyvisible --name '^Zelvora$' 2>/dev/null | wc -l; }
printf '  Hund\n' | xclip -selection clipboard
start --de --clipboard
main=$(wait_window '^Zelvora$')
sleep 0.5
shot 9-clipboard
[[ $(search_text "$main") == Hund ]] || fail "--clipboard: the search box holds $(search_text "$main")"
second_start=$(date +%s%N)
(cd "$out" && timeout 30 wine "$app/zelvora.exe" Haus </dev/null >/dev/null 2>&1) ||
  fail "the second start with a word ended with $?"
echo "win32-e2e: the second start handed its word over in $((($(date +%s%N) - second_start) / 1000000)) ms"
sleep 0.5
shot 9-second-start-haus
[[ $(viewers) == 1 ]] || fail "after the second start $(viewers) windows are shown"
[[ $(search_text "$main") == Haus ]] || fail "after the second start the search box holds $(search_text "$main")"
# A viewer ended as by a crash (TerminateProcess): the next start with a word is the viewer.
wine taskkill /f /im zelvora.exe </dev/null >/dev/null 2>&1
for _ in $(seq 100); do [[ -f $out/exit-code ]] && break; sleep 0.1; done
wait "$program" || true
rm -f "$out/exit-code"
wait_gone '^Zelvora$'
start Katze
main=$(wait_window '^Zelvora$')
sleep 0.5
shot 9-after-crash
[[ $(search_text "$main") == Katze ]] || fail "after the crash the search box holds $(search_text "$main")"
point_at "$main"
xdotool key alt+f
sleep 0.3
xdotool key x
finish

# 5. At 150 %: the display's resolution is read when Wine's server starts.
set_resolution() {
  wineserver -k >/dev/null 2>&1 || true
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >/dev/null 2>&1
  wineserver -w
}
trap 'set_resolution 96; restore_folders; cleanup' EXIT
set_resolution 144
rm -f "$settings"
start
main=$(wait_window '^Zelvora$')
sleep 1
point_at "$main"
xdotool type --delay 50 "pear"
sleep 0.5
shot 8-at-144-dpi
eval "$(xdotool getwindowgeometry --shell "$main")"
# The whole window grows with the display: 30u + 174 by 13u + 198 at u = 24.
[[ $WIDTH -ge 880 && $HEIGHT -ge 480 ]] || fail "at 144 pixels per inch the window is $WIDTH x $HEIGHT"
xdotool key alt+f
sleep 0.3
xdotool key x
finish
set_resolution 96
echo "win32-e2e: passed; screenshots in $out"
