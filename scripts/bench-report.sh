#!/usr/bin/env bash
# Runs every measurement in one go and writes docs/performance.md: the per-call medians of the
# benchmarks, the system calls per action under strace, the viewer's start-up and its key
# press to pixels (beside xterm's echo) under Xvfb, the compile of the word list, the peer's
# grep, zelvora-dict's lookup, grep and suggest beside grep over the word list, and a plot of
# cost against dictionary size.
# Usage: bench-report.sh BUILD_DIR DATA_DIR [DOC]   (make bench runs it)
set -euo pipefail
build=$(realpath "$1")
data=$(realpath "$2")
doc=${3:-docs/performance.md}
ding=${DING:-/usr/share/trans/de-en}
docs=$(dirname "$doc")
out=$build/bench-results
mkdir -p "$out"

echo "== benchmarks"
"$build/bench/zelvora_bench" --data-dir="$data" --word-list="$ding" --table="$out/times.tsv" \
  --benchmark_min_time="${ZELVORA_BENCH_MIN_TIME:-0.3}" 2>&1 | grep -v '^\*\*\*WARNING'

echo "== system calls"
scripts/bench-syscalls.sh "$build/bench/zelvora_syscall_driver" "$out/syscalls.tsv" \
  --data-dir="$data" 2>/dev/null

echo "== compile of the word list"
compile_s=n/a
if [[ -f $ding ]]; then
  scratch=$(mktemp -d)
  start=$(date +%s.%N)
  "$build/tools/zelvora-dict" build --from ding "$ding" --out-dir "$scratch" >/dev/null
  compile_s=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
  rm -rf "$scratch"
fi
echo "$compile_s s"

echo "== viewer start-up"
small=$out/small
mkdir -p "$small"
"$build/tools/zelvora-dict" build --from tsv data/e_g.tsv -o "$small/e_g.lib" >/dev/null
"$build/tools/zelvora-dict" build --from tsv data/g_e.tsv -o "$small/g_e.lib" >/dev/null
: > "$out/startup.tsv"
if [[ -x $build/src/bindings/qt/zelvora && -x $build/bench/zelvora_first_frame_probe ]]; then
  scripts/bench-startup.sh "$build/bench/zelvora_first_frame_probe" "$build/src/bindings/qt/zelvora" \
    "$out/startup.tsv" "small glossaries=$small" "full Ding dictionaries=$data" 2>/dev/null
  # A start with a word looks it up before the first frame; it should cost no more than a few
  # per cent of a plain start.
  ZELVORA_STARTUP_ARGS="--de Haus" scripts/bench-startup.sh "$build/bench/zelvora_first_frame_probe" \
    "$build/src/bindings/qt/zelvora" "$out/startup-word.tsv" \
    "full Ding dictionaries, zelvora --de Haus=$data" 2>/dev/null
  cat "$out/startup-word.tsv" >> "$out/startup.tsv"
fi

echo "== command line"
: > "$out/cli.tsv"
if [[ -f $data/e_g.lib && -f $data/g_e.lib ]]; then
  scripts/bench-cli.sh "$build/tools/zelvora-dict" "$data" "$ding" "$out/cli.tsv" "$small"
  cut -f1-3 "$out/cli.tsv"
fi

echo "== key press to pixels"
: > "$out/keystrokes.tsv"
if [[ -x $build/src/bindings/qt/zelvora && -x $build/bench/zelvora_keystroke_probe ]]; then
  scripts/bench-keystrokes.sh "$build/bench/zelvora_keystroke_probe" "$build/src/bindings/qt/zelvora" \
    "$data" "$out/keystrokes.tsv" "$build/bench/zelvora_qt_reference_window" 2>/dev/null
  cat "$out/keystrokes.tsv"
fi

echo "== plot"
# One data block per action (entries, median), generated dictionaries only; the reader's
# requests and the user actions go to two panels.
for part in requests actions; do
  awk -F'\t' -v part="$part" '
    $1 != "#" && $2 == "generated" && (($1 ~ /^(Read|Find)/) == (part == "requests")) {
      rows[$1] = rows[$1] $3 "\t" $4 "\n"
      if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 }
    }
    END { for (i = 1; i <= n; i++) printf "\"%s\"\n%s\n\n", order[i], rows[order[i]] }' \
    "$out/times.tsv" > "$out/plot-$part.dat"
done
requests=$(grep -c '^"' "$out/plot-requests.dat")
actions=$(grep -c '^"' "$out/plot-actions.dat")
gnuplot <<GNUPLOT
set terminal pngcairo size 1100,520 font "Liberation Sans,10"
set output "$docs/performance-by-size.png"
set multiplot layout 1,2 title "Median cost per call against dictionary size (generated dictionaries, warm cache)"
set logscale x
set xrange [500:2000000]
set xlabel "entries"
set ylabel "microseconds per call"
set yrange [0:*]
set key top left
set grid
set title "Reader requests"
plot for [i=0:$((requests - 1))] "$out/plot-requests.dat" index i using 1:2 with linespoints lw 2 title columnheader(1)
set title "User actions"
plot for [i=0:$((actions - 1))] "$out/plot-actions.dat" index i using 1:2 with linespoints lw 2 title columnheader(1)
unset multiplot
GNUPLOT

echo "== document"
scripts/bench-document.sh "$out" "$compile_s" > "$doc"
awk '/^\| Action/,/^$/' "$doc"
echo "written: $doc"
