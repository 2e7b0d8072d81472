#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Installs Quillet from a build folder for the user running it, into ~/.local, as
# the README's per-user install does. The installed copy keeps the user's note in
# their data folder; a copy run from the build folder kept it beside itself
# (BUILD/bin/Notes.txt), where deleting the build folder would take it. When the
# user has no note in the data folder yet, that note is copied there (the old file
# stays): only a regular file of the user's own, since another user's text must not
# become theirs. From a build folder the user may not write, it installs the same
# without writing the list of what it put in there. Run by start.sh.
#
#   install.sh [BUILD_FOLDER]   build/ of the checkout unless told
set -euo pipefail
build=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}
prefix=$HOME/.local
if [ -w "$build" ]; then
  cmake --install "$build" --prefix "$prefix"
else
  # cmake --install would end by writing the list of what it put in,
  # install_manifest.txt, into the build folder, and fail.
  echo "Not writing $build/install_manifest.txt: the build folder cannot be written"
  cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$build/install-folders.cmake"
fi

# The data folder: $XDG_DATA_HOME when it is an absolute path (a relative one is
# to be ignored, by the XDG rules), otherwise ~/.local/share.
data=${XDG_DATA_HOME:-}
[[ $data == /* ]] || data=$HOME/.local/share
note=$data/quillet/Notes.txt
older=$build/bin/Notes.txt
if [ ! -e "$note" ] && [ ! -L "$note" ] && [ -e "$older" ]; then
  if [ -f "$older" ] && [ ! -L "$older" ] && [ -O "$older" ]; then
    # The folder as the program makes it, readable by the user alone.
    mkdir -p "$data"
    [ -d "$data/quillet" ] || mkdir -m 700 "$data/quillet"
    if cp -n "$older" "$note"; then
      echo "Your note $older is now $note, where the installed Quillet keeps it; the old file stays."
    fi
  else
    echo "Not taking $older over (it is not a regular file of your own): the installed Quillet's note is $note."
  fi
fi

if [ "$(command -v quillet || true)" != "$prefix/bin/quillet" ]; then
  if grep -qs '\.local/bin' "$HOME/.profile"; then
    echo "Quillet is $prefix/bin/quillet; ~/.local/bin joins your PATH at your next login, and quillet with it."
  else
    echo "Quillet is $prefix/bin/quillet; put $prefix/bin on your PATH to start it as quillet."
  fi
fi
