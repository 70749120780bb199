#!/usr/bin/env bash
# Makes WIN32_BUILD/zelvora-win32.zip: zelvora.exe and zelvora-dict.exe (stripped), the two
# compiled dictionaries from DATA, README.txt and the dictionaries' licence note, all at the
# zip's top, with Windows line ends in the texts.
# Usage: windows-zip.sh WIN32_BUILD DATA
set -euo pipefail
build=$(realpath "$1")
data=$(realpath "$2")
source_dir=$(realpath "$(dirname "$0")/..")
licence=/usr/share/doc/trans-de-en/copyright
stage=$build/zip
rm -rf "$stage" "$build/zelvora-win32.zip"
mkdir -p "$stage"

i686-w64-mingw32-strip -o "$stage/zelvora.exe" "$build/zelvora.exe"
i686-w64-mingw32-strip -o "$stage/zelvora-dict.exe" "$build/tools/zelvora-dict.exe"
cp "$data/e_g.lib" "$data/g_e.lib" "$stage/"
sed 's/$/\r/' "$source_dir/packaging/windows/README.txt" >"$stage/README.txt"
sed 's/$/\r/' "$licence" >"$stage/DICTIONARY-LICENCE.txt"

cd "$stage"
cmake -E tar cf "$build/zelvora-win32.zip" --format=zip \
  zelvora.exe zelvora-dict.exe e_g.lib g_e.lib README.txt DICTIONARY-LICENCE.txt
echo "$build/zelvora-win32.zip"
