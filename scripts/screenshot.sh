#!/usr/bin/env bash
# Starts the viewer under a virtual X display on the compiled dictionaries, switches to
# German-English, types a word and saves a screenshot of the window.
# Usage: scripts/screenshot.sh [BUILD_DIR] [DATA_DIR] [OUT.png] [WORD]
set -euo pipefail

build=${1:-build}
data=${2:-$build/data}
out=${3:-docs/screenshot.png}
word=${4:-Haus}
viewer=$(realpath "$build/src/bindings/qt/zelvora")
out=$(realpath -m "$out")

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh test)"; exit 1; }
done
[[ -f "$data/e_g.lib" && -f "$data/g_e.lib" ]] || { echo "no dictionaries in $data"; exit 1; }

# A display of our own, and a settings folder of our own.
source "$(dirname "$0")/lib/display.sh"
config=$(mktemp -d)
cleanup() {
  [[ -n ${viewer_pid:-} ]] && kill "$viewer_pid" 2>/dev/null || true
  stop_display
  rm -rf "$config"
}
trap cleanup EXIT
start_display 800x480x24

(cd "$data" && XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb exec "$viewer") &
viewer_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Zelvora$' | head -1)
sleep 0.5
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+g
sleep 0.3
xdotool type --delay 80 --window "$window" "$word"
sleep 0.5

mkdir -p "$(dirname "$out")"
import -window root -crop "$(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} /^X/{x=$2} /^Y/{y=$2} END{printf "%dx%d+%d+%d", w, h, x, y}')" \
  "$out"
echo "saved $out"
