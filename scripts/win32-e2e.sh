#!/usr/bin/env bash
# One run of zelvora.exe as a person uses it, under Xvfb and Wine, driven by xdotool, on the
# small glossaries compiled with zelvora-dict.exe:
#   1. type a word, Down, open the About box, Tab, Shift, Esc and Shift+Tab in it (it stays
#      shown), Download, OK, Alt+G, File > Exit: exit code 0,
#      the download page and the settings written;
#   2. a start with g_e.lib missing: its error box first, then the window; File > Exit.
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
