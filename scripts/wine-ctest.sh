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

# The window binding's tests open real windows on Wine's null graphics driver, without an X
# display; the driver is chosen in the prefix before its services start. The window font
# measures as on Windows only with fonts-wine's files in the prefix's font folder, which
# Debian's 32-bit Wine does not look in by itself.
if [[ ! -f $WINEPREFIX/.zelvora-ready ]]; then
  DISPLAY= wine wineboot -i </dev/null >/dev/null 2>&1
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w
  touch "$WINEPREFIX/.zelvora-ready"
fi
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine wineboot -i </dev/null >/dev/null 2>&1
cd "$build"
# Now and then (about once in ten whole runs) a test program crashes under Wine 8 at its exit,
# after its tests have passed and printed their result; such a test is run once more, so that
# a crash in Wine's process teardown does not fail the run. A test that fails twice fails.
ctest --repeat until-pass:2 "$@"
