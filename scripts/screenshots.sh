#!/usr/bin/env bash
# Every screenshot in the docs, from the current builds, in one command: the full Ding
# dictionaries compiled afresh by the Linux build's zelvora-dict, then docs/screenshot.png (the
# Qt window) and docs/screenshot-win32.png (zelvora.exe under Wine), both looking up "Haus" in
# German-English.
# Usage: scripts/screenshots.sh [BUILD] [WIN32_BUILD] [WORD_LIST]   (make screenshots)
set -euo pipefail
build=${1:-build}
win32_build=${2:-build-win32}
word_list=${3:-/usr/share/trans/de-en}
scripts=$(dirname "$0")
docs=$scripts/../docs

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/tools/zelvora-dict" build --from ding "$word_list" --out-dir "$data" >/dev/null
"$scripts/screenshot.sh" "$build" "$data" "$docs/screenshot.png" Haus
"$scripts/screenshot-win32.sh" "$win32_build" "$data" "$docs/screenshot-win32.png" Haus
