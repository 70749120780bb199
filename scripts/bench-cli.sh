#!/usr/bin/env bash
# Times zelvora-dict's lookup, grep and suggest on the full dictionaries side by side with the
# programs Debian users already have for the same searches, in the same run: GNU grep and agrep
# (from glimpse) over the Ding word list, and dict against a dictd serving FreeDict's German
# and English dictionaries (made from the same word list) on the loopback only. Every run is a
# process of its own, its output going through a pipe (GNU grep stops at its first match when
# it writes to /dev/null). With hyperfine, each figure is its median over the runs after three
# warm-up runs; without it, a plain loop measures the same. A peer that is not installed is left
# out. Writes one line per program and case: case, program, median ms, fastest ms, slowest ms,
# runs, command; then the peak resident memory of grep, suggest and lookup on the full
# dictionaries and, when given, on small ones.
# Usage: bench-cli.sh ZELVORA_DICT DATA_DIR DING OUT_TSV [SMALL_DATA_DIR]
set -euo pipefail
tool=$(realpath "$1")
data=$(realpath "$2")
ding=$3
out=$4
small=${5:-}
: > "$out"

work=$(mktemp -d)
dictd_pid=""
cleanup() {
  [[ -n $dictd_pid ]] && kill "$dictd_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Appends the timing of "$@" as program PROGRAM in case CASE, RUNS runs.
measure() {
  local case=$1 program=$2 runs=$3
  shift 3
  local command
  command=$(printf '%q ' "$@")
  command=${command% }
  # The command as the table shows it: the program's name and DATA for the dictionaries' folder.
  local shown=${command//"$tool"/zelvora-dict}
  shown=${shown//"$data"/DATA}
  if command -v hyperfine > /dev/null; then
    hyperfine -N --warmup 3 --runs "$runs" --output=pipe --ignore-failure \
      --export-csv "$work/run.csv" -- "$command" > /dev/null 2>&1
    # command,mean,stddev,median,user,system,min,max in seconds
    awk -F, -v c="$case" -v p="$program" -v r="$runs" -v cmd="$shown" 'NR == 2 {
      printf "%s\t%s\t%.1f\t%.1f\t%.1f\t%s\t%s\n", c, p, $4 * 1000, $7 * 1000, $8 * 1000, r, cmd
    }' "$work/run.csv" >> "$out"
  else
    local times=() start end
    for ((i = 0; i < runs; i++)); do
      start=$EPOCHREALTIME
      "$@" 2> /dev/null | cat > /dev/null || true
      end=$EPOCHREALTIME
      times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v c="$case" -v p="$program" -v r="$runs" \
      -v cmd="$shown" '{ v[NR] = $1 } END {
        printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", c, p, v[int((NR + 1) / 2)], v[1], v[NR], r, cmd }' \
      >> "$out"
  fi
}

# dictd on the loopback, with FreeDict's two dictionaries, for as long as the bench runs.
dict_args=()
freedict=/usr/share/dictd
if command -v dictd > /dev/null && command -v dict > /dev/null &&
  [[ -f $freedict/freedict-deu-eng.index && -f $freedict/freedict-eng-deu.index ]]; then
  port=26280
  # dictd started by root reads its files as its own user.
  chmod 755 "$work"
  cat > "$work/dictd.conf" << CONF
global {
  listen_to 127.0.0.1
  port $port
  pid_file $work/dictd.pid
}
access { allow 127.0.0.1 }
database fd-deu-eng {
  data $freedict/freedict-deu-eng.dict.dz
  index $freedict/freedict-deu-eng.index
}
database fd-eng-deu {
  data $freedict/freedict-eng-deu.dict.dz
  index $freedict/freedict-eng-deu.index
}
CONF
  chmod 644 "$work/dictd.conf"
  if dictd -c "$work/dictd.conf" 2> "$work/dictd.err"; then
    for _ in $(seq 50); do
      dict -h 127.0.0.1 -p "$port" -D > /dev/null 2>&1 && break
      sleep 0.1
    done
    dictd_pid=$(cat "$work/dictd.pid" 2> /dev/null || true)
    dict -h 127.0.0.1 -p "$port" -D > /dev/null 2>&1 && dict_args=(dict -h 127.0.0.1 -p "$port")
  fi
fi
have_ding=false
[[ -f $ding ]] && have_ding=true
have_agrep=false
command -v agrep > /dev/null && $have_ding && have_agrep=true

# Warm the page cache, as for every other figure.
cat "$data/e_g.lib" "$data/g_e.lib" > /dev/null
$have_ding && cat "$ding" > /dev/null

lookup_case() {
  local case=$1 flag=$2 word=$3 db=$4
  measure "$case" zelvora-dict 21 "$tool" lookup --dir "$data" "$flag" "$word"
  [[ ${#dict_args[@]} -gt 0 ]] && measure "$case" "dict" 21 "${dict_args[@]}" -d "$db" "$word"
  $have_agrep && measure "$case" "agrep" 11 agrep -i -w "$word" "$ding"
  $have_ding && measure "$case" "GNU grep" 11 grep -i -w -m 50 "$word" "$ding"
  return 0
}
lookup_case "lookup Haus" --de Haus fd-deu-eng
lookup_case "lookup go" --en go fd-eng-deu
# A compound without an entry, which lookup shows as its parts; the peers have no such answer.
measure "lookup Informatikausbildung" zelvora-dict 21 "$tool" lookup --dir "$data" --de \
  Informatikausbildung

# Full text: a rare word, a common one and a two-word phrase, each with and without -i.
text_case() {
  local case=$1 flag=$2 text=$3 db=$4
  shift 4
  measure "$case" zelvora-dict 11 "$tool" grep --dir "$data" "$flag" "$@" "$text"
  $have_ding && measure "$case" "GNU grep" 11 grep "$@" "$text" "$ding"
  $have_agrep && measure "$case" "agrep" 11 agrep "$@" "$text" "$ding"
  if [[ ${#dict_args[@]} -gt 0 && $# -gt 0 ]]; then
    measure "$case" "dict" 11 "${dict_args[@]}" -d "$db" -m -s substring "$text"
  fi
  return 0
}
text_case "grep -i bahnhof" --de bahnhof fd-deu-eng -i
text_case "grep Bahnhof" --de Bahnhof fd-deu-eng
text_case "grep -i house" --en house fd-eng-deu -i
text_case "grep house" --en house fd-eng-deu
text_case "grep -i 'railway station'" --en "railway station" fd-eng-deu -i
text_case "grep 'railway station'" --en "railway station" fd-eng-deu

# Misspellings.
suggest_case() {
  local case=$1 flag=$2 word=$3 db=$4
  measure "$case" zelvora-dict 21 "$tool" suggest --dir "$data" "$flag" "$word"
  [[ ${#dict_args[@]} -gt 0 ]] && measure "$case" "dict" 21 "${dict_args[@]}" -d "$db" -m -s lev "$word"
  $have_agrep && measure "$case" "agrep" 11 agrep -1 -i -w "$word" "$ding"
  return 0
}
suggest_case "suggest Schmeterling" --de Schmeterling fd-deu-eng
suggest_case "suggest recieve" --en recieve fd-eng-deu

# Peak resident memory, in KB, by dictionary size.
if [[ -x /usr/bin/time ]]; then
  for dir in "$data" ${small:+"$small"}; do
    size=$(($(stat -c %s "$dir/g_e.lib") / 1024))
    for command in "grep --de -i bahnhof" "suggest --de Schmeterling" "lookup --de Haus"; do
      # shellcheck disable=SC2086
      kb=$(/usr/bin/time -f %M "$tool" ${command%% *} --dir "$dir" ${command#* } 2>&1 > /dev/null | tail -1 || true)
      printf 'peak memory\tzelvora-dict %s, g_e.lib of %s KB\t%s\t\t\t1\t\n' "$command" "$size" "$kb" >> "$out"
    done
  done
fi
