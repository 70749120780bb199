# shellcheck shell=bash
# A virtual X display for the scripts, sourced by them. Xvfb picks a free display number itself
# (-displayfd) and writes it once it accepts connections: scripts that run side by side never
# take the same display, and none guesses how long the server takes to start.
#
#   start_display [WxHxDEPTH]   starts Xvfb (1280x1024x24 by default) and exports DISPLAY
#   start_window_manager        starts openbox on it and waits until it manages windows
#   stop_display                ends both; call it from the script's own EXIT trap
#
# The process ids are in display_pids; a failure to start ends the script with status 1.

display_pids=()

start_display() {
  local screen=${1:-1280x1024x24} number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  display_pids+=($!)
  for _ in $(seq 300); do
    [[ -s $number_file ]] && break
    kill -0 "${display_pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  local number
  number=$(head -1 "$number_file")
  rm -f "$number_file"
  if [[ -z $number ]]; then
    echo "Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=:$number
}

start_window_manager() {
  openbox >/dev/null 2>&1 &
  display_pids+=($!)
  # A window mapped before the window manager manages windows may stay unmapped: wait until
  # openbox announces itself on the root window.
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "openbox did not come up on $DISPLAY" >&2
  exit 1
}

stop_display() {
  local i
  for ((i = ${#display_pids[@]} - 1; i >= 0; i--)); do
    kill "${display_pids[i]}" 2>/dev/null || true
  done
  display_pids=()
}
