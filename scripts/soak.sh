#!/usr/bin/env bash
# The long soak: hundreds of thousands of random user actions on the real Qt window (offscreen)
# over the full dictionaries, then a scripted session of the browsing logic and a short soak of
# the window, both under valgrind's memcheck, which must report no error and no leak.
# Environment: SOAK_BUILD (build folder, default build), SOAK_ACTIONS (default 300000),
# SOAK_SEED (default 1), DING (the Ding word list, default /usr/share/trans/de-en; without it
# the shipped glossaries are compiled instead), JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SOAK_BUILD:-build}
actions=${SOAK_ACTIONS:-300000}
seed=${SOAK_SEED:-1}
ding=${DING:-/usr/share/trans/de-en}
jobs=${JOBS:-$(nproc)}

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target reliability_soak zelvora-dict zelvora-replay
build=$(cd "$build" && pwd)

data="$build/soak-data"
mkdir -p "$data"
if [[ -r $ding ]]; then
  if [[ ! -s $data/g_e.lib || $ding -nt $data/g_e.lib ]]; then
    "$build/tools/zelvora-dict" build --from ding "$ding" --out-dir "$data"
  fi
else
  echo "no Ding word list at $ding: soaking over the shipped glossaries"
  "$build/tools/zelvora-dict" build --from tsv data/e_g.tsv -o "$data/e_g.lib"
  "$build/tools/zelvora-dict" build --from tsv data/g_e.tsv -o "$data/g_e.lib"
fi
data=$(cd "$data" && pwd)

echo "== soak: $actions actions, seed $seed"
ZELVORA_SOAK_DATA="$data" ZELVORA_SOAK_ACTIONS="$actions" ZELVORA_SOAK_SEED="$seed" \
  QT_QPA_PLATFORM=offscreen "$build/tests/reliability/reliability_soak"

# Memory errors and leaks that no pointer reaches fail the run. Qt keeps a thread of its
# paint pool until exit, which memcheck lists as "possibly lost"; that block is Qt's own.
memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
  --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect)

echo "== scripted session under memcheck"
session=$(mktemp)
settings=$(mktemp -u)
trap 'rm -f "$session" "$settings"' EXIT
cat >"$session" <<'SCRIPT'
type haus
key Down
key PgDn
key End
key Home
type zug
key Esc
scroll page-down
scroll bottom
scroll top
click 5
click-translation 0
tab 1
type apfel
key Backspace
menu english-german
alt g
key Up
close
SCRIPT
(cd "$data" && "${memcheck[@]}" "$build/tools/zelvora-replay" --settings "$settings" "$session" \
  >/dev/null)

echo "== window soak under memcheck: 500 actions"
ZELVORA_SOAK_DATA="$data" ZELVORA_SOAK_ACTIONS=500 ZELVORA_SOAK_SEED="$seed" \
  QT_QPA_PLATFORM=offscreen "${memcheck[@]}" "$build/tests/reliability/reliability_soak"
echo "soak passed"
