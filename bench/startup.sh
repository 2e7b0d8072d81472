#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Start-up time and memory of the real program, against a bare Qt Widgets window of
# the same size started the same way, in Xvfb with openbox.
#
#   bench/startup.sh BUILD_FOLDER [RUNS]
#
# Time: from the start of the process until its window is mapped (for Quillet, with
# a small note, which shows within the same moment). Memory: the resident set then.
set -uo pipefail

build=$(realpath "$1")
runs=${2:-15}
work=$(mktemp -d /tmp/quillet-startup.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/waitfor.sh"

export HOME=$work LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$work/display" 2>/dev/null &
pids+=($!)
wait_for 10 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(tr -d '\n' <"$work/display")
wait_for 10 xdpyinfo || exit 1
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_for 10 bash -c 'wmctrl -m | grep -qi openbox' || exit 1

mkdir -p "$work/quillet" "$work/bare"
cp "$build/bin/quillet" "$build/bin/tada.wav" "$work/quillet/"
printf 'A small note\nof two lines\n' >"$work/quillet/Notes.txt"
cp "$build/bench/bare_window" "$work/bare/"

# Prints "milliseconds kilobytes" for one start of the program. It asks for the
# window without pausing between tries, for a precise time, but gives up after 20 s.
measure() {
  local started pid rss
  started=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if (($(date +%s%N) - started > 20000000000)); then
      kill "$pid"
      echo "the window of $1 did not appear" >&2
      exit 1
    fi
  done
  local mapped=$(date +%s%N)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "$(((mapped - started) / 1000000)) $rss"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Prints "milliseconds kilobytes", the medians over the runs.
measure_runs() {
  measure "$@" >/dev/null # warm the caches
  : >"$work/results"
  for ((i = 0; i < runs; i++)); do measure "$@" >>"$work/results"; done
  echo "$(cut -d' ' -f1 "$work/results" | median) $(cut -d' ' -f2 "$work/results" | median)"
}
read -r q_ms q_kb < <(measure_runs "$work/quillet/quillet")
read -r b_ms b_kb < <(measure_runs "$work/bare/bare_window")
read -r t_ms t_kb < <(measure_runs "$work/bare/bare_window" --text)
[ -n "$q_ms" ] && [ -n "$b_ms" ] && [ -n "$t_ms" ] || exit 1

mb() { awk -v kb="$1" 'BEGIN { print kb / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
printf '%-36s %10s %12s\n' "" "to window" "resident"
printf '%-36s %7d ms %9.1f MB\n' "Quillet" "$q_ms" "$(mb "$q_kb")"
printf '%-36s %7d ms %9.1f MB\n' "bare Qt Widgets window" "$b_ms" "$(mb "$b_kb")"
printf '%-36s %9.2fx %11.2fx\n' "Quillet / bare window" "$(ratio "$q_ms" "$b_ms")" "$(ratio "$q_kb" "$b_kb")"
printf '%-36s %7d ms %9.1f MB\n' "bare window with one line of text" "$t_ms" "$(mb "$t_kb")"
printf '%-36s %9.2fx %11.2fx\n' "Quillet / bare window with text" "$(ratio "$q_ms" "$t_ms")" "$(ratio "$q_kb" "$t_kb")"

# Idle: the share of one core the program uses over ten seconds, its window active
# (the text cursor blinks) and the clock ticking, for notes of four shapes.
lines() { # size in bytes, the text between lines
  awk -v size="$1" -v gap="$2" 'BEGIN {
    for (line = 1; written < size; line++) {
      text = "Line " line ": an ordinary line of a long note, with some words." gap
      printf "%s", text
      written += length(text)
    }
  }'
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
idle_of() { # what, note file
  local folder=$work/idle pid window before after
  rm -rf "$folder" && mkdir -p "$folder"
  cp "$build/bin/quillet" "$build/bin/tada.wav" "$folder/"
  cp "$2" "$folder/Notes.txt"
  "$folder/quillet" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for 30 xdotool search --onlyvisible --pid "$pid" || { echo "the window did not appear"; return 1; }
  window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  wait_until_quiet "$pid" || { echo "$1: never quiet"; return 1; }
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  sleep 1 # the activation's repaint is not idle
  before=$(cpu_ticks "$pid")
  sleep 10 # the measured interval
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null
  printf '%-36s %9.2f %% of one core\n' "Quillet idle, $1" \
    "$(awk -v used="$((after - before))" -v hz="$(getconf CLK_TCK)" 'BEGIN { print used * 100 / (hz * 10) }')"
}
printf 'A small note\nof two lines\n' >"$work/small.txt"
lines $((10 * 1024 * 1024)) '\n' >"$work/10mb.txt"
lines $((50 * 1024 * 1024)) '\n' >"$work/50mb.txt"
lines $((2 * 1024 * 1024)) '  ' >"$work/one-line.txt"
idle_of "small note" "$work/small.txt"
idle_of "10 MB of lines" "$work/10mb.txt"
idle_of "50 MB of lines" "$work/50mb.txt"
idle_of "2 MB on one line" "$work/one-line.txt"
