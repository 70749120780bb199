#!/usr/bin/env bash
# Counts the system calls of each measured operation: runs the driver under strace and counts
# the calls between each pair of markers that the driver writes around the repeated operation,
# leaving out those between its pause and resume markers (the untimed preparation), and gives
# the mean per call.
# Usage: bench-syscalls.sh DRIVER OUT.tsv [driver flags...]
# Output rows: action, dictionary, entries, calls, calls by name, probes, budget.
set -euo pipefail
driver=$1
out=$2
shift 2

trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
strace -f -qq -s 400 -o "$trace" "$driver" "$@"

awk -F'\t' '
  # A marker line: 1234 write(-1, "BEGIN\tRead...\tgenerated\t1000\tbudget", 66) = -1 EBADF ...
  function marker_text(line,   s) {
    s = line
    sub(/^[0-9]+ +write\(-1, "/, "", s)
    sub(/", [0-9]+\) += -1 EBADF.*$/, "", s)
    gsub(/\\t/, "\t", s)
    return s
  }
  # A count per call: whole when it divides evenly, else with one decimal.
  function per_call(count) {
    return count % repeat == 0 ? sprintf("%d", count / repeat) : sprintf("%.1f", count / repeat)
  }
  BEGIN { FS = "\n"; inside = 0 }
  /write\(-1, "BEGIN\\t/ {
    split(marker_text($0), f, "\t")
    action = f[2]; dictionary = f[3]; entries = f[4]; budget = f[5]; repeat = f[6]
    inside = 1; paused = 0; total = 0; delete by_name; order = ""
    next
  }
  /write\(-1, "PAUSE"/ { paused = 1; next }
  /write\(-1, "RESUME"/ { paused = 0; next }
  /write\(-1, "END\\t/ {
    split(marker_text($0), f, "\t")
    names = ""
    n = split(order, list, " ")
    for (i = 1; i <= n; i++) names = names (i > 1 ? ", " : "") list[i] " " per_call(by_name[list[i]])
    printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", action, dictionary, entries, per_call(total), names, f[2], budget
    inside = 0
    next
  }
  inside && !paused && /^[0-9]+ +[a-z_0-9]+\(/ {
    name = $0
    sub(/^[0-9]+ +/, "", name)
    sub(/\(.*$/, "", name)
    if (!(name in by_name)) order = order " " name
    by_name[name]++
    total++
  }
' "$trace" > "$out"
