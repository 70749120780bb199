#!/usr/bin/env bash
# The Windows zip as a Windows user gets it: one folder Zelvora\ with exactly the program, the
# tool, the two dictionaries and three texts with Windows line ends; README.txt covering what a
# user needs (the Windows versions, the publisher warning, the command-prompt tool, every error
# message the program can show, the licence); COPYING the GNU GPL version 2 in full; the
# dictionaries' licence note naming the word list's version and where its source is, and no
# Debian path. The README's examples of zelvora-dict.exe are run under Wine in the unpacked
# folder. The caller provides the Wine prefix (WINEPREFIX).
# Usage: test-windows-zip.sh ZIP [WORD_LIST]   (WORD_LIST: /usr/share/trans/de-en)
set -euo pipefail
zip=$(realpath "$1")
word_list=${2:-/usr/share/trans/de-en}
source_dir=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[[ -f $zip ]] || { echo "FAIL: no $zip (make windows makes it)" >&2; exit 1; }
expected="Zelvora/
Zelvora/COPYING
Zelvora/DICTIONARY-LICENCE.txt
Zelvora/README.txt
Zelvora/e_g.lib
Zelvora/g_e.lib
Zelvora/zelvora-dict.exe
Zelvora/zelvora.exe"
actual=$(unzip -Z1 "$zip" | sort)
[[ $actual == "$expected" ]] || fail "the zip's entries differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"
(cd "$work" && unzip -q "$zip")
folder=$work/Zelvora
[[ -d $folder ]] || { echo "FAIL: the zip has no folder Zelvora" >&2; exit 1; }

# Notepad before Windows 10 shows a bare LF as no line break at all.
for text in README.txt COPYING DICTIONARY-LICENCE.txt; do
  file=$folder/$text
  [[ -s $file ]] || { fail "$text is missing or empty"; continue; }
  bare=$(tr -d '\r' <"$file" | wc -l)
  crlf=$(grep -c $'\r$' "$file" || true)
  [[ $bare == "$crlf" ]] || fail "$text: $((bare - crlf)) of $bare lines lack CR LF"
done
unix_text() { tr -d '\r' <"$folder/$1"; }
readme=$(unix_text README.txt)

# Whether the text says the phrase, wherever its lines break.
has() {  # FILE_LABEL TEXT PHRASE WHY
  tr -s ' \n' '  ' <<<"$2" | grep -qF -- "$3" || fail "$1 does not say \"$3\" ($4)"
}
has README.txt "$readme" "Windows Vista" "the oldest Windows it runs on"
has README.txt "$readme" "32-bit program; 64-bit Windows runs it" "32-bit on 64-bit Windows"
has README.txt "$readme" "Run anyway" "how to go on past SmartScreen"
has README.txt "$readme" "Unblock" "how to stop the publisher warning"
has README.txt "$readme" "command prompt" "zelvora-dict.exe is a command-prompt tool"
has README.txt "$readme" "Unpack the whole Zelvora folder" "the zip's folder"
has README.txt "$readme" "GNU" "the program's licence"
has README.txt "$readme" "version 2 or (at your option) any later version" "GPL-2+"
has README.txt "$readme" "copyright the Zelvora developers" "the copyright holder"
has README.txt "$readme" "COPYING" "where the licence's text is"
has README.txt "$readme" "DICTIONARY-LICENCE.txt" "where the word list's source is named"
has README.txt "$readme" "Ding German-English word list" "where the word list comes from"

# Every message the file layer can give (as written in its source) and the settings-file
# message, each explained. "Invalid numeric input" is never raised: reading numbers gives none.
messages=$(grep -o 'return "[^"]*"' "$source_dir/src/dictionary/io_error.cc" | cut -d'"' -f2 |
  grep -vx "Invalid numeric input")
[[ $(wc -l <<<"$messages") -ge 7 ]] || fail "found only these messages in io_error.cc: $messages"
while read -r message; do
  grep -q "^  $message\(\.\| N\.\)" <<<"$readme" || fail "README.txt does not explain \"$message\""
done <<<"$messages"
grep -q "^  Unable to write to zelvora.ini\." <<<"$readme" ||
  fail "README.txt does not explain \"Unable to write to zelvora.ini.\""
grep -q '"Application Error"' <<<"$readme" || fail "README.txt does not explain the Application Error box"

# COPYING is the GPL, version 2, in full: the same text as Debian's and the repository's copy.
diff -q <(unix_text COPYING) /usr/share/common-licenses/GPL-2 >/dev/null ||
  fail "COPYING is not the text of /usr/share/common-licenses/GPL-2"
diff -q <(unix_text COPYING) "$source_dir/COPYING" >/dev/null ||
  fail "COPYING differs from the repository's COPYING"

# The dictionaries' note: the word list's own version line, where its source can be had, no
# Debian-only pointer to the licence and no sentence cut off.
note=$(unix_text DICTIONARY-LICENCE.txt)
if [[ -f $word_list ]]; then
  version=$(grep -m1 '^# Version' "$word_list")
  has DICTIONARY-LICENCE.txt "$note" "$version" "the version compiled from"
fi
has DICTIONARY-LICENCE.txt "$note" "https://ftp.tu-chemnitz.de/pub/Local/urz/ding/" "the source"
has DICTIONARY-LICENCE.txt "$note" "either version 2 of the License" "GPL-2+"
has DICTIONARY-LICENCE.txt "$note" "is in COPYING" "the licence's full text"
grep -q "common-licenses" <<<"$note" && fail "DICTIONARY-LICENCE.txt points at a Debian path"
grep -q "@[A-Z_]*@" <<<"$note" && fail "DICTIONARY-LICENCE.txt keeps a placeholder"
awk 'prev ~ /,$/ && /^ *\.? *$/ { cut = 1 } { prev = $0 } END { exit !cut }' <<<"$note" &&
  fail "DICTIONARY-LICENCE.txt has a paragraph that stops at a comma"

# The README's examples, run as the README says: from a command prompt in the folder.
examples=$(grep '^    zelvora-dict.exe \(lookup\|grep\)' <<<"$readme" | sed 's/^ *zelvora-dict.exe //')
[[ $(wc -l <<<"$examples") -ge 2 ]] || fail "README.txt has fewer than two examples: $examples"
while read -r example; do
  # shellcheck disable=SC2086  # the example's words are the tool's arguments
  if ! output=$(cd "$folder" && wine zelvora-dict.exe $example </dev/null 2>&1); then
    fail "zelvora-dict.exe $example: $output"
  elif [[ -z $output ]]; then
    fail "zelvora-dict.exe $example printed nothing"
  else
    echo "zelvora-dict.exe $example: $(wc -l <<<"$output") lines, first: $(head -1 <<<"$output" | tr -d '\r')"
  fi
done <<<"$examples"

if [[ $failures -ne 0 ]]; then
  echo "test-windows-zip: $failures failure(s)" >&2
  exit 1
fi
echo "test-windows-zip: passed"
