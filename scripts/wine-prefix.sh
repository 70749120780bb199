#!/usr/bin/env bash
# Prepares a Wine prefix for the Windows tests, once (a marker file records it), for one
# graphics driver:
#   null  the window tests' driver: real windows and controls without an X display;
#   x11   windows on an X display, with Wine's own captions (Decorated=N), for runs under a
#         bare Xvfb without a window manager.
# Both get fonts-wine's files in the prefix's font folder, which Debian's 32-bit Wine does not
# look in by itself (without them the window font measures 15 instead of 16). The driver and the
# caption setting are written before the prefix's services start for the run; the server is
# then stopped, so that the next start reads them.
# ctest runs it as the fixture of the tests that need the prefix; scripts/wine-ctest.sh also
# runs it before ctest, whose test discovery starts the test programs under Wine.
# Usage: wine-prefix.sh PREFIX null|x11
set -euo pipefail
prefix=$(realpath -m "$1")
driver=$2
case $driver in
  null) setting=('HKCU\Software\Wine\Drivers' /v Graphics /d null /f) ;;
  x11) setting=('HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f) ;;
  *) echo "wine-prefix.sh: unknown driver '$driver' (null or x11)" >&2; exit 2 ;;
esac
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
marker=$prefix/.zelvora-ready
[[ -f $marker && $(cat "$marker") == "$driver" ]] && exit 0

mkdir -p "$prefix"  # the server needs the folder; wineboot fills it
# Two runs of ctest may prepare the same prefix at once: one does it, the other waits.
exec 9>"$prefix.lock"
flock 9
[[ -f $marker && $(cat "$marker") == "$driver" ]] && exit 0
# Every Wine process here has its standard streams on /dev/null: a service that Wine starts
# would otherwise inherit the caller's pipe and keep ctest waiting for it.
DISPLAY='' wine wineboot -i </dev/null >/dev/null 2>&1
mkdir -p "$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
wine reg add "${setting[@]}" </dev/null >/dev/null 2>&1
wineserver -k >/dev/null 2>&1 || true
wineserver -w
echo "$driver" >"$marker"
