#!/usr/bin/env bash
# The Debian package's test: its contents and Depends, lintian, the manual pages; then, as root
# on a throwaway machine (CI, or ZELVORA_TEST_INSTALL=1), installs it with apt, checks the
# dictionaries that its scripts compiled (at install, by the trigger, and that a failed compile
# keeps the old files), starts the installed viewer from its desktop entry under Xvfb, removes
# and purges it, and checks that nothing is left behind.
# Usage: test-deb.sh [BUILD]   (the package is BUILD/zelvora_<version>_<arch>.deb)
set -euo pipefail

build=${1:-build}
shopt -s nullglob
debs=("$build"/zelvora_*_*.deb)
shopt -u nullglob
[[ ${#debs[@]} -eq 1 ]] || { echo "FAIL: expected one package in $build, found ${#debs[@]}" >&2; exit 1; }
deb=$(realpath "${debs[0]}")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
seconds_since() { echo "$(($(date +%s%N) - $1))" | awk '{printf "%.2f", $1 / 1e9}'; }

work=$(mktemp -d)
cleanup_steps=()
cleanup() {
  local i
  for ((i = ${#cleanup_steps[@]} - 1; i >= 0; i--)); do eval "${cleanup_steps[i]}" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

echo "== package $deb"

# --- What the package holds: exactly these files, and no dictionaries.
expected_files="./usr/bin/zelvora
./usr/bin/zelvora-dict
./usr/share/applications/org.example.Zelvora.desktop
./usr/share/doc/zelvora/changelog.gz
./usr/share/doc/zelvora/copyright
./usr/share/icons/hicolor/32x32/apps/zelvora.png
./usr/share/man/man1/zelvora-dict.1.gz
./usr/share/man/man1/zelvora.1.gz
./usr/share/metainfo/org.example.Zelvora.metainfo.xml"
actual_files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[[ "$actual_files" == "$expected_files" ]] ||
  fail "package files differ from the expected list:
$(diff <(echo "$expected_files") <(echo "$actual_files") || true)"

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
entry="$work/root/usr/share/applications/org.example.Zelvora.desktop"
for line in "Exec=zelvora" "Path=/var/lib/zelvora" "Icon=zelvora"; do
  grep -qx "$line" "$entry" || fail "desktop entry lacks '$line'"
done
grep -qx "interest-noawait /usr/share/trans/de-en" "$work/control/triggers" ||
  fail "no trigger on /usr/share/trans/de-en"
# The program's own licence and holder in the first Files paragraph, the word list's in the
# paragraph of the compiled files; the AppStream metadata names the same licence.
copyright=$work/root/usr/share/doc/zelvora/copyright
program_paragraph=$(awk '/^Files: \*$/ { on = 1 } on && /^$/ { exit } on' "$copyright")
grep -qx "License: GPL-2+" <<<"$program_paragraph" ||
  fail "copyright does not give the program's licence as GPL-2+: $program_paragraph"
grep -q "^Copyright: .*the Zelvora developers" <<<"$program_paragraph" ||
  fail "copyright does not name the Zelvora developers as the program's holder"
lists_paragraph=$(awk '/^Files: .*e_g.lib/ { on = 1 } on && /^$/ { exit } on' "$copyright")
grep -qx "License: GPL-2+" <<<"$lists_paragraph" ||
  fail "copyright does not name the Ding word list's licence"
grep -q "^License: GPL-2+$" "$copyright" && grep -q "either version 2 of the License" "$copyright" ||
  fail "copyright lacks the GPL-2+ licence paragraph"
grep -q "<project_license>GPL-2.0-or-later</project_license>" \
  "$work/root/usr/share/metainfo/org.example.Zelvora.metainfo.xml" ||
  fail "the AppStream metadata does not name GPL-2.0-or-later"

package_of() {
  { dpkg -S "$1" 2>/dev/null || dpkg -S "$(realpath "$1")" 2>/dev/null || true; } | head -1 | cut -d: -f1
}
# --- Depends: trans-de-en and the word forms' resources, and for every library the programs link, the package that holds it
# (as dpkg-shlibdeps computed it: with the lowest version that has every symbol used, or none
# where the library's symbols file gives none, as libxcb1's does for the calls made here).
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in trans-de-en wordnet-base hunspell-de-de wngerman wamerican wbritish; do
  [[ ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed"
done
for program in zelvora zelvora-dict; do
  for library in $(objdump -p "$work/root/usr/bin/$program" | awk '$1 == "NEEDED" {print $2}'); do
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found++ {print $NF}')
    owner=$(package_of "$path")
    [[ "$depends" =~ (^|, )"$owner"(\ \(\>=\ [^\)]+\))?(,|$) ]] ||
      fail "$program links $library of $owner, which Depends lacks"
  done
done

# --- lintian: no errors. The output is shown in full.
lintian_output=$(lintian --display-info --pedantic "$deb" 2>&1 | grep -v 'running with root privileges' || true)
echo "lintian:"
echo "${lintian_output:-  (no tags)}"
if grep -q '^E:' <<<"$lintian_output"; then fail "lintian reports errors"; fi

# --- The manual pages render, without warnings, with their name and sections.
for page in zelvora zelvora-dict; do
  file="$work/root/usr/share/man/man1/$page.1.gz"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>"$work/man-warnings") ||
    fail "man -l $page.1.gz failed"
  if [[ -s "$work/man-warnings" ]]; then fail "man $page warns: $(cat "$work/man-warnings")"; fi
  for heading in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
    grep -qx "$heading" <<<"$text" || fail "man $page has no $heading"
  done
  grep -q "^ *$page - " <<<"$text" || fail "man $page does not name $page"
done

# --- zelvora-dict's manual page names every command of its usage text.
usage=$("$work/root/usr/bin/zelvora-dict" 2>&1 >/dev/null || true)
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$work/root/usr/share/man/man1/zelvora-dict.1.gz")
commands=$(grep -o '^ *\(usage: \)\?zelvora-dict [a-z-]*' <<<"$usage" | awk '{print $NF}' | sort -u)
[[ -n "$commands" ]] || fail "no commands in zelvora-dict's usage: $usage"
for command in $commands; do
  grep -q "^ *zelvora-dict $command\b" <<<"$text" || fail "man zelvora-dict lacks '$command'"
done

# --- Installing is for a machine that can be changed: root, under CI or when asked for.
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP install: not root (the install, trigger, viewer and purge checks need root)"
elif [[ -z "${CI:-}" && "${ZELVORA_TEST_INSTALL:-}" != 1 ]]; then
  echo "SKIP install: not under CI; set ZELVORA_TEST_INSTALL=1 to install on this machine"
elif dpkg-query -W -f='${Status}' zelvora 2>/dev/null | grep -q 'installed'; then
  echo "SKIP install: zelvora is installed on this machine already; the test leaves it alone"
else
  lib=/var/lib/zelvora
  cleanup_steps+=("dpkg --purge zelvora >/dev/null 2>&1")
  start=$(date +%s%N)
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt-get install failed"; exit 1; }
  echo "install: $(seconds_since "$start") s (apt-get install, compile included)"

  check_dictionaries() {
    local name
    for name in e_g.lib g_e.lib; do
      if [[ ! -f "$lib/$name" ]]; then
        fail "$1: $lib/$name is missing"
      elif ! result=$(zelvora-dict check "$lib/$name" 2>&1); then
        fail "$1: zelvora-dict check $name: $result"
      else
        echo "$1: $name $result"
      fi
    done
  }
  check_dictionaries "install"
  # zelvora-dict finds the compiled files without --dir from a folder that holds none.
  if ! result=$(cd / && zelvora-dict lookup --de Haus 2>&1) || [[ "$(head -1 <<<"$result")" != Haus ]]; then
    fail "zelvora-dict lookup --de Haus from /: $result"
  else
    echo "install: lookup from / found $(head -1 <<<"$result")"
  fi
  # The compile at install found the word forms' resources: a form opens its own entry.
  found=$(zelvora-dict find "$lib/g_e.lib" Kindern)
  if [[ "${found#*$'\t'}" != Kindern ]] ||
    ! zelvora-dict show "$lib/g_e.lib" "${found%%$'\t'*}" | grep -qx 'form of Kind'; then
    fail "install: Kindern opens no entry of its own that names Kind: $found"
  else
    echo "install: Kindern opens its own entry, a form of Kind"
  fi
  [[ -z "$(find "$lib" -name '*.tmp-*')" ]] || fail "half-written files left in $lib"

  # The trigger, as an upgrade of trans-de-en fires it: both files are compiled anew (new
  # files renamed into place) and pass the check.
  inodes_before=$(stat -c %i "$lib/e_g.lib" "$lib/g_e.lib")
  dpkg-trigger --no-await /usr/share/trans/de-en
  start=$(date +%s%N)
  dpkg --triggers-only --pending >"$work/trigger.log" 2>&1 ||
    { cat "$work/trigger.log"; fail "processing the trigger failed"; }
  echo "trigger: $(seconds_since "$start") s (both dictionaries compiled)"
  inodes_after=$(stat -c %i "$lib/e_g.lib" "$lib/g_e.lib")
  [[ "$inodes_before" != "$inodes_after" ]] || fail "the trigger did not replace the dictionaries"
  check_dictionaries "trigger"

  # A compile that fails (the word list is gone) fails neither the trigger nor the package:
  # the old files stay, and the reason is on standard error.
  set_aside=/usr/share/trans/de-en.zelvora-test
  mv /usr/share/trans/de-en "$set_aside"
  cleanup_steps+=("[[ -e $set_aside ]] && mv $set_aside /usr/share/trans/de-en")
  dpkg-trigger --no-await /usr/share/trans/de-en
  dpkg --triggers-only --pending >"$work/failed.log" 2>&1 ||
    fail "a failed compile failed the trigger: $(cat "$work/failed.log")"
  mv "$set_aside" /usr/share/trans/de-en
  grep -q "File not found" "$work/failed.log" || fail "no reason given: $(cat "$work/failed.log")"
  [[ "$(stat -c %i "$lib/e_g.lib" "$lib/g_e.lib")" == "$inodes_after" ]] ||
    fail "a failed compile changed the dictionaries"
  [[ "$(dpkg-query -W -f='${Status}' zelvora)" == "install ok installed" ]] ||
    fail "after a failed compile the package is $(dpkg-query -W -f='${Status}' zelvora)"

  # The installed viewer, started as the menu starts it: the desktop entry's command in its
  # folder, under Xvfb with a window manager. Its main window appears, and no error box.
  entry=/usr/share/applications/org.example.Zelvora.desktop
  # The main group's keys, not those of its actions ("Look up the selection").
  main_group() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"; }
  exec_line=$(main_group Exec)
  path_line=$(main_group Path)
  source "$(dirname "$0")/lib/display.sh"
  cleanup_steps+=("stop_display")
  start_display 1024x768x24
  start_window_manager
  mkdir -p "$work/home"
  (cd "$path_line" && HOME="$work/home" XDG_CONFIG_HOME="$work/home" exec $exec_line) \
    >"$work/viewer.log" 2>&1 &
  viewer=$!
  cleanup_steps+=("kill $viewer 2>/dev/null")
  if window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvora$' | head -1); then
    echo "viewer: window $window from '$exec_line' in $path_line"
    sleep 1
    if xdotool search --onlyvisible --name '^(Zelvora 95|Application Error)$' >/dev/null; then
      fail "the viewer shows an error box"
    fi
    import -display "$DISPLAY" -window root "$build/deb-viewer.png" 2>/dev/null || true
    kill "$viewer"
    wait "$viewer" || fail "the viewer did not end cleanly: $(cat "$work/viewer.log")"
  else
    fail "the installed viewer shows no window: $(cat "$work/viewer.log")"
  fi

  # Removing removes the compiled dictionaries; purging their folder; nothing else is left.
  files=$(dpkg -L zelvora | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
  dpkg --remove zelvora >"$work/remove.log" 2>&1 || fail "dpkg --remove: $(cat "$work/remove.log")"
  if [[ -e "$lib/e_g.lib" || -e "$lib/g_e.lib" ]]; then fail "remove left the dictionaries"; fi
  dpkg --purge zelvora >"$work/purge.log" 2>&1 || fail "dpkg --purge: $(cat "$work/purge.log")"
  if [[ -e "$lib" ]]; then fail "purge left $lib"; fi
  for f in $files; do if [[ -e "$f" ]]; then fail "purge left $f"; fi; done
  if dpkg-query -W zelvora >/dev/null 2>&1; then fail "dpkg still knows zelvora after the purge"; fi
fi

if [[ $failures -ne 0 ]]; then
  echo "test-deb: $failures failure(s)" >&2
  exit 1
fi
echo "test-deb: passed"
