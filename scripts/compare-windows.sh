#!/usr/bin/env bash
# The proof that the Linux and the Windows builds run the same logic: zelvora-replay's JSON for
# every scenario and for the property test's seeds, and zelvora-dict's files and output on the
# shipped glossaries, compared byte for byte between the two builds. The Windows side runs under
# Wine; the caller provides the prefix (WINEPREFIX) and keeps a wineserver up.
# Usage: compare-windows.sh LINUX_BUILD WIN32_BUILD
set -euo pipefail
linux=$(realpath "$1")
win=$(realpath "$2")
source_dir=$(realpath "$(dirname "$0")/..")
out=$win/compare
rm -rf "$out"
mkdir -p "$out"/{linux,windows}/{replay,dict}

# 1. The replay driver: the browser tests keep every output of the driver they run.
filter='Scenarios/*:Dictionaries/BrowsingProperty.*'
ZELVORA_REPLAY_RECORD_DIR=$out/linux/replay \
  "$linux/tests/browser/browser_tests" --gtest_filter="$filter" >"$out/linux-replay.log" 2>&1 ||
  { cat "$out/linux-replay.log"; exit 1; }
ZELVORA_REPLAY_RECORD_DIR=Z:$out/windows/replay \
  wine "$win/tests/browser/browser_tests.exe" --gtest_filter="$filter" >"$out/windows-replay.log" 2>&1 ||
  { cat "$out/windows-replay.log"; exit 1; }

# 2. zelvora-dict on the glossaries: build, check, count, list, find, show.
run_dict() {  # side, then the tool's arguments with @ for the side's output folder
  local side=$1; shift
  local args=("${@//@/$out/$side/dict}")
  if [[ $side == linux ]]; then
    "$linux/tools/zelvora-dict" "${args[@]}"
  else
    wine "$win/tools/zelvora-dict.exe" "${args[@]//$out/Z:$out}"
  fi
}
for side in linux windows; do
  src=$source_dir/data
  [[ $side == windows ]] && src=Z:$src
  for d in g_e e_g; do
    run_dict $side build --from tsv "$src/$d.tsv" -o @/$d.lib >"$out/$side/dict/$d.build.txt"
    {
      run_dict $side check @/$d.lib
      run_dict $side count @/$d.lib
      run_dict $side list @/$d.lib 0
      run_dict $side show @/$d.lib 3
    } >"$out/$side/dict/$d.read.txt"
  done
  run_dict $side find @/g_e.lib "Haus" >"$out/$side/dict/find-haus.txt"
  run_dict $side find @/e_g.lib "ho" >"$out/$side/dict/find-ho.txt"
done

# The build summaries name the output file by its path, which differs by the drive letter.
sed -i "s|Z:$out/windows|$out/linux|g" "$out/windows/dict/"*.build.txt

count() { find "$out/$1" -type f | wc -l; }
scenarios=$(find "$out/linux/replay" -name '*.jsonl' ! -name 'property-*' | wc -l)
seeds=$(find "$out/linux/replay" -name 'property-*.jsonl' | wc -l)
if [[ $scenarios -eq 0 || $seeds -eq 0 || $(count linux) -ne $(count windows) ]]; then
  echo "outputs missing: linux $(count linux) files, windows $(count windows)" >&2
  exit 1
fi
if ! diff -r "$out/linux" "$out/windows" >"$out/diff.txt"; then
  echo "Linux and Windows outputs differ:" >&2
  head -40 "$out/diff.txt" >&2
  exit 1
fi
lines=$(cat "$out"/linux/replay/*.jsonl | wc -l)
echo "identical: $scenarios scenarios and $seeds property seeds ($lines JSON lines)," \
     "$(find "$out/linux/dict" -type f | wc -l) zelvora-dict outputs"
