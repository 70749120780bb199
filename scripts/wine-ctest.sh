#!/usr/bin/env bash
# Runs ctest in the Windows build under Wine. The Wine prefix lives in the build folder, with
# Wine's null graphics driver (scripts/wine-prefix.sh, also the tests' ctest fixture); one
# wineserver is kept up for the whole run (a Wine process then starts in about 0.1 s instead of
# 2 s) and stopped at the end. The prefix is prepared and Wine's background services are
# started before ctest: ctest lists each program's tests by running it under Wine as it starts,
# before any fixture runs, and a service started then would inherit that output pipe and keep
# ctest waiting.
# Usage: wine-ctest.sh WIN32_BUILD [ctest arguments ...]
set -euo pipefail
build=$(realpath "$1")
shift
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$(dirname "$0")/wine-prefix.sh" "$WINEPREFIX" null
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine wineboot -i </dev/null >/dev/null 2>&1
cd "$build"
ctest "$@"
