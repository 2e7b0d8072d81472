#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Installs what is missing on Debian and builds Quillet into build/. Sourced by
# start.sh and test.sh: with QUILLET_SETUP=program only what building and running
# the program needs, and only the program is built; with QUILLET_SETUP=all also the
# test tools, the sanitizers and the desktop session, and everything is built.
set -euo pipefail

QUILLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLET_BUILD=${QUILLET_BUILD:-$QUILLET_ROOT/build}
QUILLET_SETUP=${QUILLET_SETUP:-all}

packages=(
  # building and running the program
  cmake make g++ gzip zlib1g-dev qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
  # the translations: Qt Linguist's tools and their CMake functions, Qt's own texts
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # the spelling check: Enchant 2 and its Hunspell provider
  libenchant-2-dev
)
if [ "$QUILLET_SETUP" == all ]; then
  packages+=(
    # the desktop sessions the end-to-end tests run in
    xvfb xauth openbox xdotool x11-utils xclip wmctrl imagemagick pulseaudio pulseaudio-utils sox
    desktop-file-utils
    # the dark and high-contrast palettes the desktop tests set through its platform theme
    qt6ct
    # the benchmark's key to pixels in a real window (keys through XTEST)
    libx11-dev libxext-dev libxtst-dev
    # two machines' sync engines, and what talks to them
    syncthing curl bc
    # a screen reader's view, and Wayland
    dbus at-spi2-core python3-pyatspi weston qt6-wayland
    # the Debian package and its checks
    dpkg-dev file lintian appstream
    # the sanitizer build and the fuzz target
    clang libclang-rt-14-dev
    # the checks of scripts/check.sh
    clang-format clang-tidy shellcheck
    # the languages the program is tested in, and their dictionaries
    locales hunspell-en-us hunspell-de-de hunspell-fr hunspell-es
    # what a screen reader says
    orca speech-dispatcher espeak-ng
    # reading captions off a screenshot
    tesseract-ocr
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The languages the program is translated into, for the tests that run it in each.
if [ "$QUILLET_SETUP" == all ] && ! locale -a 2>/dev/null | grep -qx 'es_ES.utf8'; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  for language in de_DE fr_FR es_ES; do
    "${as_root[@]}" sed -i "s/^# *\($language.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  done
  "${as_root[@]}" locale-gen
fi

# The tests' build is also the strict one: a compiler warning fails it.
testing=ON strict=ON
[ "$QUILLET_SETUP" == all ] || testing=OFF strict=OFF
cmake -S "$QUILLET_ROOT" -B "$QUILLET_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing \
  -DQUILLET_WARNINGS_AS_ERRORS=$strict
cmake --build "$QUILLET_BUILD" -j"$(nproc)"
