#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one after the other for FUZZ_SECONDS
# (default 60). Fails on the first finding and names the input that caused it; add that file to
# fuzz/regressions/<target>/ together with the fix, so that the normal tests replay it.
# Usage: scripts/fuzz.sh [target ...]   (default: every target that was built)
# Environment: FUZZ_BUILD (build folder, default build-fuzz-clang), FUZZ_SECONDS, JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz-clang}
mkdir -p "$build"
build=$(cd "$build" && pwd)
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build" -DZELVORA_FUZZ=ON -DZELVORA_BUILD_TESTS=OFF \
  -DZELVORA_BUILD_BENCH=OFF -DZELVORA_BUILD_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zelvora_fuzzers -j "$jobs"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for exe in "$build"/fuzz/*_fuzzer; do targets+=("$(basename "${exe%_fuzzer}")"); done
fi

summary="$build/fuzz-summary.txt"
: >"$summary"
for target in "${targets[@]}"; do
  # The corpus grows in the build folder; the seeds in the repository stay small.
  work="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$work" "$findings"
  seeds=("$PWD/fuzz/corpus/$target")
  [[ -d fuzz/regressions/$target ]] && seeds+=("$PWD/fuzz/regressions/$target")
  # Flags of one target, such as a larger input size, one per word in fuzz/options/<target>.
  extra=()
  [[ -f fuzz/options/$target ]] && read -r -a extra <fuzz/options/"$target"
  log="$build/fuzz-$target.log"
  echo "== $target: ${seconds}s"
  status=0
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${extra[@]}" "$work" "${seeds[@]}" \
    >"$log" 2>&1 ||
    status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  echo "$target: ${runs:-?} executions (${rate:-?}/s) in ${seconds}s, exit status $status" |
    tee -a "$summary"
  if [[ $status -ne 0 ]]; then
    grep -E "ERROR|invariant|unexpected|SUMMARY|Test unit written" "$log" | head -20 || true
    echo "FAILED: $target found a fault; full log in $log, inputs in $findings" >&2
    exit 1
  fi
done
