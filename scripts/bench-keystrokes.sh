#!/usr/bin/env bash
# Key press to pixels: the viewer under Xvfb with openbox on the given dictionaries, typed
# characters and Downs that move the list, and xterm echoing a key in the same run as the
# reference; both measured from outside by zelvora_keystroke_probe (XTest and Damage).
# Usage: bench-keystrokes.sh PROBE VIEWER FOLDER OUT.tsv [QT_REFERENCE]
# QT_REFERENCE, zelvora_qt_reference_window, adds Qt's own line edit and Qt's bare repaint of a
# square on each key, measured as xterm is: what the toolkit costs before the viewer's own work.
# Output rows ("#" rows are notes): program, key, keys measured, first drawing median and p90, last drawing median
# and p90 (ms from the press), bursts of drawing per key, keys without drawing.
# ZELVORA_KEYSTROKE_ROUNDS gives the rounds (2).
set -euo pipefail
probe=$(realpath "$1")
viewer=$(realpath "$2")
folder=$(realpath "$3")
out=$4
reference=${5:+$(realpath "$5")}
rounds=${ZELVORA_KEYSTROKE_ROUNDS:-2}

source "$(dirname "$0")/lib/display.sh"
home=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_display
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

start_display
export HOME=$home XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$home
start_window_manager

# Starts a program, waits for its window by name and gives it the focus; prints the id.
focused_window() {
  local name=$1 window
  window=$(xdotool search --sync --onlyvisible --name "$name" | head -1)
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool windowfocus --sync "$window"
  sleep 0.5
  echo "$window"
}

# English-German is the start direction without settings: English words, each letter a
# search; then eleven Downs bring the selection to the last row, and each of the next twelve
# moves the list by one; Esc empties the box for the next word.
words="house water garden butterfly time quickly zebra mountain"
viewer_steps=()
echo_steps=()
for _ in $(seq "$rounds"); do
  for word in $words; do
    for ((i = 0; i < ${#word}; i++)); do
      viewer_steps+=("character:${word:i:1}")
      echo_steps+=("echo:${word:i:1}" "-:BackSpace")
    done
    viewer_steps+=("-:Down*11" "down:Down*12" "-:Escape")
  done
done

# The machine is shared: the load during the run goes with the figures.
printf '#\tload average before the run: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)" > "$out"
(cd "$folder" && exec "$viewer") >/dev/null 2>&1 &
pids+=($!)
window=$(focused_window '^Zelvora$')
"$probe" "$window" "${viewer_steps[@]}" | sed 's/^/zelvora\t/' >> "$out"

xterm -T keystroke-echo -e cat >/dev/null 2>&1 &
pids+=($!)
window=$(focused_window '^keystroke-echo$')
"$probe" "$window" "${echo_steps[@]}" | sed 's/^/xterm\t/' >> "$out"
if [[ -n $reference ]]; then
  for mode in edit square; do
    "$reference" "$mode" >/dev/null 2>&1 &
    pids+=($!)
    window=$(focused_window "^qt-reference-$mode\$")
    "$probe" "$window" "${echo_steps[@]}" | sed "s/^/qt-$mode\t/" >> "$out"
  done
fi
printf '#\tload average after the run: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)" >> "$out"
