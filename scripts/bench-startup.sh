#!/usr/bin/env bash
# The viewer's start-up under Xvfb: process start to the first mapped main window, and its peak
# resident memory, for each dictionary folder given; the median of several starts.
# Usage: bench-startup.sh PROBE VIEWER OUT.tsv LABEL=FOLDER ...
# ZELVORA_STARTUP_ARGS, split at spaces, go to the viewer (a word to look up: "--de Haus").
# Output rows: label, entries of both files, median milliseconds, all milliseconds, peak KB.
set -euo pipefail
probe=$(realpath "$1")
viewer=$(realpath "$2")
out=$3
shift 3
runs=${ZELVORA_STARTUP_RUNS:-7}
read -r -a viewer_args <<<"${ZELVORA_STARTUP_ARGS:-}"

source "$(dirname "$0")/lib/display.sh"
home=$(mktemp -d)
trap 'stop_display; rm -rf "$home"' EXIT
start_display

: > "$out"
for pair in "$@"; do
  label=${pair%%=*}
  folder=${pair#*=}
  times=()
  peaks=()
  for _ in $(seq "$runs"); do
    # A private home keeps the settings that the viewer writes on closing away from the user's.
    read -r ms kb < <(HOME=$home XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$home "$probe" "$viewer" "$folder" "${viewer_args[@]}")
    times+=("$ms")
    peaks+=("$kb")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
  peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
  size=$(du -k --apparent-size "$folder/e_g.lib" "$folder/g_e.lib" | awk '{s += $1} END {print s}')
  printf '%s\t%s\t%s\t%s\t%s\n' "$label" "$size" "$median" "${times[*]}" "$peak" >> "$out"
done
