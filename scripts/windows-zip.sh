#!/usr/bin/env bash
# Makes WIN32_BUILD/zelvora-win32.zip: one folder Zelvora\ with zelvora.exe and zelvora-dict.exe
# (stripped), the two compiled dictionaries from DATA, README.txt, COPYING (the GNU GPL, the
# licence of the program and of the word list) and DICTIONARY-LICENCE.txt, which names the
# version of the word list that DATA was compiled from and where its source can be had; the
# texts with Windows line ends.
# Usage: windows-zip.sh WIN32_BUILD DATA [WORD_LIST]   (WORD_LIST: /usr/share/trans/de-en)
set -euo pipefail
build=$(realpath "$1")
data=$(realpath "$2")
word_list=${3:-/usr/share/trans/de-en}
source_dir=$(realpath "$(dirname "$0")/..")
stage=$build/zip
folder=$stage/Zelvora
rm -rf "$stage" "$build/zelvora-win32.zip"
mkdir -p "$folder"

[[ -f $word_list ]] || { echo "windows-zip.sh: no word list at $word_list" >&2; exit 1; }
# The word list's comment lines at its top, and the Debian package that holds it.
header=$(sed -n '/^#/!q; s/^/    /p' "$word_list")
package=$(dpkg-query -S "$(realpath "$word_list")" 2>/dev/null | head -1 | cut -d: -f1 || true)
package_version=$([[ -n $package ]] && dpkg-query -W -f='${Version}' "$package" 2>/dev/null || true)

i686-w64-mingw32-strip -o "$folder/zelvora.exe" "$build/zelvora.exe"
i686-w64-mingw32-strip -o "$folder/zelvora-dict.exe" "$build/tools/zelvora-dict.exe"
cp "$data/e_g.lib" "$data/g_e.lib" "$folder/"
crlf() { sed 's/$/\r/'; }
crlf <"$source_dir/packaging/windows/README.txt" >"$folder/README.txt"
crlf <"$source_dir/COPYING" >"$folder/COPYING"
awk -v header="$header" -v package="${package_version:+, version $package_version}" '
  $0 == "@WORDLIST_HEADER@" { print header; next }
  { sub(/@DEBIAN_PACKAGE@/, package); print }
' "$source_dir/packaging/windows/DICTIONARY-LICENCE.txt" | crlf >"$folder/DICTIONARY-LICENCE.txt"

cd "$stage"
cmake -E tar cf "$build/zelvora-win32.zip" --format=zip Zelvora
echo "$build/zelvora-win32.zip"
