#!/usr/bin/env bash
# Runs ctest in the Windows build under Wine. The Wine prefix lives in the build folder; one
# wineserver is kept up for the whole run (a Wine process then starts in about 0.1 s instead of
# 2 s) and stopped at the end. Wine's background services are started before ctest, so that
# they do not inherit the first test's output pipe and keep ctest waiting.
# Usage: wine-ctest.sh WIN32_BUILD [ctest arguments ...]
set -euo pipefail
build=$(realpath "$1")
shift
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"  # the server needs the folder; wineboot fills it on the first run
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine wineboot -i </dev/null >/dev/null 2>&1
cd "$build"
ctest "$@"
