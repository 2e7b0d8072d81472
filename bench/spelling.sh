#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# The spelling check's cost in a real window (Xvfb with openbox), the check on (the
# desktop's en_US dictionary) against off, side by side in one run: key to pixels on
# 50 MB of lines (see keytopixels.sh), idle CPU over ten seconds with the window
# active, and resident memory once quiet, with a 50 MB note open.
#
#   bench/spelling.sh BUILD_FOLDER [KEYS]
set -uo pipefail

build=$(realpath "$1")
keys=${2:-50}
source "$(dirname "${BASH_SOURCE[0]}")/realwindow.sh"
start_x_session || exit 1
[ -f /usr/share/hunspell/en_US.dic ] || { echo "the en_US dictionary is missing: install hunspell-en-us"; exit 1; }

on=$'[Spelling]\nCheck=true\nLanguage=en_US\n'
off=$'[Spelling]\nCheck=false\n'
clock=12,354,85,21

focus() { # window
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]
}
# "median p90" key to pixels, "idle %", "resident MB" for the note with SETTINGS.
measure() { # settings, note file
  local window before after keys_result idle
  settings=$1 start_with_note "$2" || return 1
  window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  wait_for 10 focus "$window" || return 1
  xdotool key --clearmodifiers ctrl+End
  wait_until_quiet "$pid" || return 1
  sleep 1 # the activation's repaint and the check of the screen are not idle
  before=$(cpu_ticks "$pid")
  sleep 10
  after=$(cpu_ticks "$pid")
  idle=$(awk -v used="$((after - before))" -v hz="$(getconf CLK_TCK)" 'BEGIN { print used * 100 / (hz * 10) }')
  wait_for 10 focus "$window" || return 1
  keys_result=$("$build/bench/keytopixels" "$window" "$keys" --exclude "$clock") || { stop; return 1; }
  local resident
  resident=$(awk '/VmRSS/ {print $2 / 1024}' "/proc/$pid/status")
  stop
  echo "$keys_result $idle $resident"
}

note lines 50 "$work/50mb.txt"
printf '%-26s %22s %10s %12s\n' "50 MB of lines, $keys keys" "key median / p90" "idle" "resident"
for round in 1 2; do
  for which in off on; do
    settings_now=$off
    [ "$which" == on ] && settings_now=$on
    result=$(measure "$settings_now" "$work/50mb.txt") || { echo "the check $which failed: $result"; exit 1; }
    read -r median p90 idle resident <<<"$result"
    printf '%-26s %13s / %5s ms %8.2f %% %9.0f MB\n' "check $which (round $round)" "$median" "$p90" "$idle" \
      "$resident"
  done
done
