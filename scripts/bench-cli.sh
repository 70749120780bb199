#!/usr/bin/env bash
# Times zelvora-dict's lookup, grep and suggest on the full dictionaries, each run a process of
# its own as a person at a terminal starts it, and grep over the Ding word list in the same
# run for comparison. Writes one line per case: command, median ms, every run in ms.
# Usage: bench-cli.sh ZELVORA_DICT DATA_DIR DING OUT_TSV
set -euo pipefail
tool=$(realpath "$1")
data=$(realpath "$2")
ding=$3
out=$4
: > "$out"

# Output goes to a file: GNU grep stops at its first match when it writes to /dev/null.
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT

# Runs "$@" RUNS times, its output written to a scratch file; appends the median and all times.
measure() {
  local label=$1 runs=$2
  shift 2
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$@" > "$scratch"
    end=$EPOCHREALTIME
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  printf '%s\t%s\t%s\n' "$label" "$median" "${times[*]}" >> "$out"
}

# Warm the page cache, as for every other figure.
cat "$data/e_g.lib" "$data/g_e.lib" > /dev/null
[[ -f $ding ]] && cat "$ding" > /dev/null

measure "zelvora-dict lookup --de Haus" 21 "$tool" lookup --dir "$data" --de Haus
measure "zelvora-dict lookup --en 'to go'" 21 "$tool" lookup --dir "$data" --en "to go"
# No entry: the nearest headword is printed after a line saying so.
measure "zelvora-dict lookup --de Schmeterling" 21 "$tool" lookup --dir "$data" --de Schmeterling
measure "zelvora-dict grep --en house" 7 "$tool" grep --dir "$data" --en house
measure "zelvora-dict grep --de -i haus" 7 "$tool" grep --dir "$data" --de -i haus
measure "zelvora-dict suggest --de Schmeterling" 7 "$tool" suggest --dir "$data" --de Schmeterling
measure "zelvora-dict suggest --en recieve" 7 "$tool" suggest --dir "$data" --en recieve
if [[ -f $ding ]]; then
  measure "grep house over the Ding word list" 7 grep house "$ding"
  measure "grep -i haus over the Ding word list" 7 grep -i haus "$ding"
  measure "grep -i -w -m 50 haus over the Ding word list" 21 grep -i -w -m 50 haus "$ding"
fi
