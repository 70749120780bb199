#!/usr/bin/env bash
# Measures lookup's compound split on bench/compound_splits.tsv: precision (of the words split,
# how many are split right; a split of a word that must stay unsplit is a wrong one) and recall
# (of the compounds, how many are split right). Prints each word split wrongly or left unsplit,
# then the figures; with DOC, also writes the figures into DOC between the lines
# "<!-- compound-splits -->" and "<!-- /compound-splits -->".
# Usage: measure-compounds.sh PROBE G_E_LIB [DOC]   (PROBE: build/bench/zelvora_compound_split_probe)
set -euo pipefail
probe=$1
dictionary=$2
doc=${3:-}
table=$(dirname "$0")/../bench/compound_splits.tsv

found=$(mktemp)
trap 'rm -f "$found"' EXIT
grep -v '^#' "$table" | "$probe" "$dictionary" > "$found"

# Byte positions are enough to compare cuts: both splits spell the same UTF-8 word.
summary=$(grep -v '^#' "$table" | paste - "$found" | LC_ALL=C awk -F'\t' '
  # The cuts of a split, as "end of a part,start of the next" separated by spaces.
  function cuts(s,    n, parts, i, at, text, link, out) {
    n = split(s, parts, "+")
    at = 0
    out = " "
    for (i = 1; i < n; ++i) {
      text = parts[i]
      link = ""
      if (match(text, /\([a-z]+\)$/)) {
        link = substr(text, RSTART + 1, RLENGTH - 2)
        text = substr(text, 1, RSTART - 1)
      }
      at += length(text)
      out = out at "," (at + length(link)) " "
      at += length(link)
    }
    return out
  }
  {
    word = $1; truth = $2; got = $4; headwords = $5
    compound = truth != "-"
    compounds += compound
    if (got == "-") {
      if (compound) printf "unsplit\t%s\t%s\n", word, truth
      next
    }
    ++split_words
    right = 0
    if (compound) {
      n = split(truth, splits, / \| /)
      known = ""
      for (k = 1; k <= n; ++k) known = known cuts(splits[k])
      right = 1
      m = split(cuts(got), mine, " ")
      for (k = 1; k <= m; ++k) if (index(known, " " mine[k] " ") == 0) right = 0
    }
    if (right) ++right_splits
    else printf "wrong\t%s\t%s (%s)\ttrue: %s\n", word, got, headwords, truth
  }
  END {
    printf "figures\t%d\t%d\t%d\t%d\t%d\n", compounds, NR - compounds, split_words, right_splits,
      NR
  }')
grep -v '^figures' <<< "$summary" || true
read -r _ compounds others split_words right_splits _ <<< "$(grep '^figures' <<< "$summary")"
precision=$(awk -v r="$right_splits" -v s="$split_words" 'BEGIN { printf "%.0f", s ? 100 * r / s : 0 }')
recall=$(awk -v r="$right_splits" -v c="$compounds" 'BEGIN { printf "%.0f", c ? 100 * r / c : 0 }')
wrong_others=$(grep -c "^wrong.*true: -$" <<< "$summary" || true)
line="On the table bench/compound_splits.tsv ($compounds compounds, $others words that must stay \
unsplit): $split_words words split, $right_splits of them right: precision $precision %, recall \
$recall %; $wrong_others of the $others words that must stay unsplit are split."
echo "$line"
if [[ -n $doc ]]; then
  LINE=$line perl -0pi -e \
    's/(<!-- compound-splits -->\n)(?:.*?\n)?(<!-- \/compound-splits -->)/$1$ENV{LINE}\n$2/s' "$doc"
fi
