# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2154 # build is the sourcing script's
# What the measures in a real window share, sourced by startup.sh and keytopixels.sh:
# a scratch folder $work, an X server (Xvfb with openbox) in it, the programs started
# in it, and the benchmark's notes. The sourcing script sets build; it and the
# helpers keep the ids of what they start in the array pids, stopped at the exit.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/waitfor.sh"

work=$(mktemp -d /tmp/quillet-bench.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb and openbox with everything in $work, and exports DISPLAY.
start_x_session() {
  export HOME=$work LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR=$work
  unset QT_QPA_PLATFORM
  Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$work/display" 2>/dev/null &
  pids+=($!)
  wait_for 10 test -s "$work/display" || { echo "Xvfb did not start"; return 1; }
  DISPLAY=:$(tr -d '\n' <"$work/display")
  export DISPLAY
  wait_for 10 xdpyinfo || return 1
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  wait_for 10 bash -c 'wmctrl -m | grep -qi openbox' || return 1
}

# Writes one of the benchmark's notes: small FILE, lines MEGABYTES FILE, one-line FILE.
note() {
  "$build/bench/quillet_bench" note "$@" || { echo "cannot write the note $*"; exit 1; }
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Waits until the program has used no more than a tick in half a second (loaded).
wait_until_quiet() {
  local deadline=$((SECONDS + 120)) before after
  while ((SECONDS < deadline)); do
    before=$(cpu_ticks "$1")
    sleep 0.5
    after=$(cpu_ticks "$1")
    ((after - before <= 1)) && return 0
  done
  return 1
}
# Starts a program and waits until its window is on screen and it is quiet: sets pid.
start_and_wait() { # command...
  "$@" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for 60 xdotool search --onlyvisible --pid "$pid" || { echo "the window of $1 did not appear"; return 1; }
  wait_until_quiet "$pid" || { echo "$1 was never quiet"; return 1; }
}
# Starts Quillet on a copy of a note file and waits until it has loaded it: sets pid.
# Each start has state and settings of its own: a draft an earlier one left would
# have it offer to recover the text.
start_with_note() { # note file
  local folder=$work/running
  rm -rf "$folder" && mkdir -p "$folder"
  cp "$build/bin/quillet" "$build/bin/tada.wav" "$folder/"
  cp "$1" "$folder/Notes.txt"
  # The program's settings, when a measure sets them.
  if [ -n "${settings:-}" ]; then
    mkdir -p "$folder/config/quillet"
    printf '%s' "$settings" >"$folder/config/quillet/quillet.conf"
  fi
  start_and_wait env XDG_STATE_HOME="$folder/state" XDG_CONFIG_HOME="$folder/config" "$folder/quillet"
}
stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null
}
