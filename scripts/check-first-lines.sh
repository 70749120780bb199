#!/usr/bin/env bash
# The first lines of the commonest words, as a test: compiles the Ding word list with the
# given zelvora-dict into a temporary folder and checks each table's share of right first
# lines against the least it must reach (scripts/measure-first-lines.py --min). Skips (exit 77)
# when the word list is not installed.
# Usage: check-first-lines.sh ZELVORA_DICT
set -euo pipefail
tool=$1
here=$(dirname "$0")
ding=/usr/share/trans/de-en
if [[ ! -f $ding ]]; then
  echo "$ding is not installed (package trans-de-en); skipped"
  exit 77
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$tool" build --from ding "$ding" --out-dir "$data" >/dev/null
# The least each table must keep: a few rows under what the order reaches today.
python3 "$here/measure-first-lines.py" "$tool" "$data" --failures \
  --min german-words.tsv=89 --min german-verbs.tsv=92 \
  --min english-words.tsv=90 --min english-verbs.tsv=86
