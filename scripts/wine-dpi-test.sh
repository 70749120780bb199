#!/usr/bin/env bash
# Runs the Win32 window's scaling tests once for each display resolution, in a Wine prefix of
# its own (the null graphics driver, as the HWND suite): Wine reads LogPixels when its server
# starts, so the server is ended between the runs, which the shared prefix cannot allow.
# Usage: wine-dpi-test.sh WIN32_TESTS_EXE
set -euo pipefail
tests=$(realpath "$1")
build=$(dirname "$tests")
while [[ ! -f $build/CMakeCache.txt && $build != / ]]; do build=$(dirname "$build"); done
"$(dirname "$0")/wine-prefix.sh" "$build/wineprefix-dpi" null
export WINEPREFIX=$build/wineprefix-dpi WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
status=0
for dpi in 96 120 144 192; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
  wineserver -w  # the next start reads the resolution
  echo "== $dpi pixels per inch"
  ZELVORA_TEST_DPI=$dpi wine "$tests" --gtest_filter='ScalingTest.*' </dev/null || status=1
  wineserver -w
done
exit $status
