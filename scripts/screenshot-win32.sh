#!/usr/bin/env bash
# Starts zelvora.exe under Wine on a virtual X display (the end-to-end run's prefix, with Wine's
# own captions) on the compiled dictionaries, switches to German-English, types a word and saves
# a screenshot of the window, its caption included.
# Usage: scripts/screenshot-win32.sh [WIN32_BUILD] [DATA_DIR] [OUT.png] [WORD]
set -euo pipefail

build=$(realpath "${1:-build-win32}")
data=$(realpath "${2:-build/data}")
out=$(realpath -m "${3:-docs/screenshot-win32.png}")
word=${4:-Haus}
source_dir=$(realpath "$(dirname "$0")/..")

for tool in Xvfb xdotool import wine; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh test windows)"; exit 1; }
done
[[ -f "$data/e_g.lib" && -f "$data/g_e.lib" ]] || { echo "no dictionaries in $data"; exit 1; }

export WINEPREFIX=$build/wineprefix-x11 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$source_dir/scripts/wine-prefix.sh" "$WINEPREFIX" x11
source "$source_dir/scripts/lib/display.sh"
app=$(mktemp -d)
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  stop_display
  rm -rf "$app"
}
trap cleanup EXIT
start_display 1024x768x24
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1

# The program and its dictionaries in a folder of their own, and no settings from an earlier run:
# the window opens at its first-start place.
cp "$build/zelvora.exe" "$app/"
ln -s "$data/e_g.lib" "$data/g_e.lib" "$app/"
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/ | grep -v Public | head -1)
rm -f "$user_dir/AppData/Roaming/zelvora.ini"

(cd "$app" && exec wine ./zelvora.exe </dev/null >/dev/null 2>&1) &
program=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Zelvora$' 2>/dev/null | head -1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "zelvora.exe showed no window"; exit 1; }
sleep 0.5
# Without a window manager the keyboard focus follows the pointer.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool key alt+g
sleep 0.3
xdotool type --delay 80 "$word"
sleep 0.5

mkdir -p "$(dirname "$out")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
xdotool key alt+f
sleep 0.3
xdotool key x
wait "$program" || true
echo "saved $out"
