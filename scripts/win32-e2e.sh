#!/usr/bin/env bash
# One run of zelvora.exe as a person uses it, under Xvfb and Wine, driven by xdotool, on the
# small glossaries compiled with zelvora-dict.exe:
#   1. type a word, Down, open the About box, Tab, Shift, Esc and Shift+Tab in it (it stays
#      shown), Download, OK, Alt+G, a press on each tab, File > Exit: exit code 0,
#      the download page and the settings written; the task bar's entry is the application
#      window "Zelvora 95", which owns the main window;
#   2. a start with g_e.lib missing: its error box first, on the task bar by itself, then the
#      window; File > Exit.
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

# A prefix of its own, with the X11 driver (the tests' prefix uses the null driver).
export WINEPREFIX=$build/wineprefix-x11 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display_fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_fd" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_fd"
}
trap cleanup EXIT
for _ in $(seq 50); do [[ -s $display_fd ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$display_fd")

if [[ ! -f $WINEPREFIX/.zelvora-ready ]]; then
  wine wineboot -i </dev/null >/dev/null 2>&1
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f </dev/null >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.zelvora-ready"
fi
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
# Starts the program from another folder; it finds its dictionaries beside itself.
start() {
  (cd "$out" && wine "$app/zelvora.exe" </dev/null >/dev/null 2>&1; echo $? >"$out/exit-code") &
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
echo "win32-e2e: passed; screenshots in $out"
