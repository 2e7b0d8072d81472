#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Installs what Quillet needs to build and test on Debian (only what is missing),
# then builds it into build/. Sourced by start.sh and test.sh.
set -euo pipefail

QUILLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLET_BUILD=${QUILLET_BUILD:-$QUILLET_ROOT/build}

packages=(
  # build
  cmake make g++ qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
  # the desktop session the end-to-end test runs in
  xvfb xauth openbox xdotool x11-utils xclip wmctrl imagemagick pulseaudio pulseaudio-utils sox
  desktop-file-utils
  # the sanitizer build and the fuzz target
  clang libclang-rt-14-dev
)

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

cmake -S "$QUILLET_ROOT" -B "$QUILLET_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$QUILLET_BUILD" -j"$(nproc)"
