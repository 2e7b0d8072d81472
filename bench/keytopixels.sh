#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Key to pixels, what a user feels of a keystroke: from a key sent through XTEST to
# the changed image of the real window (Xvfb with openbox), for a small note, 50 MB
# of lines and 2 MB on one line, each beside plain Qt showing the same note in a
# stock text area of the same size (bare_window --note), in the same run. The
# median and the 90th percentile over KEYS keys ("a" typed at the end of the note).
#
#   bench/keytopixels.sh BUILD_FOLDER [KEYS]
#
# The clock's label is left out of the comparison for Quillet, and for both the
# cursor's blink (see keytopixels.cpp).
set -uo pipefail

build=$(realpath "$1")
keys=${2:-50}
source "$(dirname "${BASH_SOURCE[0]}")/realwindow.sh"
start_x_session || exit 1

# Quillet's clock, in the window at 96 dpi (the label at 14,356, 81x17), and a margin.
clock=12,354,85,21

# Gives the window the focus; fails if it does not have it then.
focus() { # window
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]
}
# Prints "median p90" in milliseconds for the program started with start_with_note or
# start_and_wait and the arguments, with the cursor at the end of its note.
keys_of() { # excluded rectangle or "", how to start, its arguments...
  local exclude=$1 window result
  shift
  "$@" || return 1
  window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  wait_for 10 focus "$window" || return 1
  xdotool key --clearmodifiers ctrl+End
  wait_until_quiet "$pid" || return 1
  # The window manager may still be handing the focus on from the last program.
  wait_for 10 focus "$window" || return 1
  result=$("$build/bench/keytopixels" "$window" "$keys" ${exclude:+--exclude "$exclude"}) || {
    stop
    return 1
  }
  stop
  echo "$result"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
printf '%-22s %24s %24s %14s\n' "key to pixels, $keys keys" "Quillet median / p90" "plain Qt median / p90" \
  "ratio, median"
row() { # what, note file
  local q p
  q=$(keys_of "$clock" start_with_note "$2") || { echo "Quillet failed: $q"; exit 1; }
  p=$(keys_of "" start_and_wait "$build/bench/bare_window" --note "$2") || { echo "plain Qt failed: $p"; exit 1; }
  read -r q_median q_p90 <<<"$q"
  read -r p_median p_p90 <<<"$p"
  printf '%-22s %13s / %5s ms %13s / %5s ms %14s\n' "$1" "$q_median" "$q_p90" "$p_median" "$p_p90" \
    "$(ratio "$q_median" "$p_median")"
}
note small "$work/small.txt"
note lines 50 "$work/50mb.txt"
note one-line "$work/one-line.txt"
row "small note" "$work/small.txt"
row "50 MB of lines" "$work/50mb.txt"
row "2 MB on one line" "$work/one-line.txt"
