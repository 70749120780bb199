#!/usr/bin/env bash
# Installs the Debian packages that a make target needs and that are missing.
# Usage: install-deps.sh build|test|run|bench|fuzz|deb|deb-test|windows ...
set -euo pipefail

# The dictionaries are compiled from trans-de-en's word list, with the word forms of
# hunspell-de-de and the word lists wngerman, wamerican and wbritish.
declare -A sets=(
  [build]="cmake g++ make libgtest-dev libbenchmark-dev qt6-base-dev libxcb1-dev fonts-liberation2"
  [test]="xvfb xauth xdotool imagemagick valgrind desktop-file-utils appstream trans-de-en wordnet-base hunspell-de-de wngerman wamerican wbritish openbox xclip x11-utils at-spi2-core dbus-x11 python3-pyatspi"
  [run]="trans-de-en wordnet-base hunspell-de-de wngerman wamerican wbritish"
  [bench]="trans-de-en wordnet-base hunspell-de-de wngerman wamerican wbritish dictd dict dict-freedict-deu-eng dict-freedict-eng-deu glimpse hyperfine strace gnuplot-nox xvfb xauth libxcb1-dev openbox xterm libx11-dev libxtst-dev libxdamage-dev"
  [fuzz]="clang libclang-rt-14-dev"
  # The 32-bit Windows cross build and Wine to run its tests; GoogleTest is built from source.
  [windows]="g++-mingw-w64-i686-posix wine wine32:i386 fonts-wine googletest imagemagick trans-de-en wordnet-base hunspell-de-de wngerman wamerican wbritish"
  [deb]="dpkg-dev file"
  [deb-test]="trans-de-en wordnet-base hunspell-de-de wngerman wamerican wbritish lintian man-db openbox xvfb xauth xdotool imagemagick x11-utils"
)

wanted=()
for set in build "$@"; do
  for pkg in ${sets[$set]:-}; do wanted+=("$pkg"); done
done

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# wine32 is an i386 package: the architecture is added once, before the package lists are read.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
