#!/usr/bin/env bash
# The viewer under Xvfb and openbox with the accessibility bus, checked by atspi_check.py as a
# screen reader sees it. Usage: atspi_test.sh VIEWER ZELVORA_DICT SOURCE_DIR
# Exit 77 (skipped) when the accessibility packages are missing.
set -euo pipefail
viewer=$(realpath "$1") dict=$(realpath "$2") source=$(realpath "$3")
for tool in Xvfb openbox xdotool dbus-launch /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no pyatspi"; exit 77; }

# shellcheck source=scripts/lib/display.sh
source "$source/scripts/lib/display.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n ${DBUS_SESSION_BUS_PID:-} ]] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime" "$work/config" "$work/data"
"$dict" build --from tsv "$source/data/e_g.tsv" -o "$work/data/e_g.lib" >/dev/null
"$dict" build --from tsv "$source/data/g_e.tsv" -o "$work/data/g_e.lib" >/dev/null
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
start_display 1024x768x24
start_window_manager
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
(cd "$work/data" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$viewer") >"$work/viewer.log" 2>&1 &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name "^Zelvora$" >/dev/null || { echo "no window"; cat "$work/viewer.log"; exit 1; }
/usr/bin/python3 -u "$source/tests/accessibility/atspi_check.py"
