#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# The real program in a real X server (Xvfb with openbox): start-up time and memory
# against a bare Qt Widgets window of the same size started the same way; idle CPU;
# memory after loading large notes and at the peak of the load, against plain Qt
# showing the same file in a stock text area (and Mousepad, where it is installed);
# the benchmark's keystrokes in a real window.
#
#   bench/startup.sh BUILD_FOLDER [RUNS]
#
# Time: from the start of the process until its window is mapped (for Quillet, with
# a small note, which shows within the same moment). Memory: the resident set then.
set -uo pipefail

build=$(realpath "$1")
runs=${2:-15}
source "$(dirname "${BASH_SOURCE[0]}")/realwindow.sh"
start_x_session || exit 1

mkdir -p "$work/quillet" "$work/bare"
cp "$build/bin/quillet" "$build/bin/tada.wav" "$work/quillet/"
note small "$work/quillet/Notes.txt"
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
  local mapped
  mapped=$(date +%s%N)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "$(((mapped - started) / 1000000)) $rss"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
mb() { awk -v kb="$1" 'BEGIN { print kb / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }

# Quillet with its spell check on and off (the dictionary of the C locale's English),
# and the bare window, each started once a round, the rounds interleaved so that
# the machine's load falls on all alike: "milliseconds kilobytes", the medians.
settings_on=$'[Spelling]\nCheck=true\nLanguage=en_US\n'
settings_off=$'[Spelling]\nCheck=false\n'
quillet_with() { # settings
  rm -rf "$work/quillet/config" "$work/quillet/state"
  mkdir -p "$work/quillet/config/quillet"
  printf '%s' "$1" >"$work/quillet/config/quillet/quillet.conf"
  measure env XDG_CONFIG_HOME="$work/quillet/config" XDG_STATE_HOME="$work/quillet/state" "$work/quillet/quillet"
}
start_up_rounds() { # prefix of the result files
  local i
  quillet_with "$settings_on" >/dev/null # warm the caches
  measure "$work/bare/bare_window" >/dev/null
  : >"$work/$1.on" && : >"$work/$1.off" && : >"$work/$1.bare" && : >"$work/$1.text"
  for ((i = 0; i < runs; i++)); do
    quillet_with "$settings_on" >>"$work/$1.on"
    measure "$work/bare/bare_window" >>"$work/$1.bare"
    quillet_with "$settings_off" >>"$work/$1.off"
    measure "$work/bare/bare_window" --text >>"$work/$1.text"
  done
}
medians() { echo "$(cut -d' ' -f1 "$1" | median) $(cut -d' ' -f2 "$1" | median)"; }
start_up_table() { # prefix, heading
  local on_ms on_kb off_ms off_kb b_ms b_kb t_ms t_kb
  read -r on_ms on_kb < <(medians "$work/$1.on")
  read -r off_ms off_kb < <(medians "$work/$1.off")
  read -r b_ms b_kb < <(medians "$work/$1.bare")
  read -r t_ms t_kb < <(medians "$work/$1.text")
  [ -n "$on_ms" ] && [ -n "$off_ms" ] && [ -n "$b_ms" ] && [ -n "$t_ms" ] || exit 1
  printf '\n%-44s %10s %12s\n' "$2" "to window" "resident"
  printf '%-44s %7d ms %9.1f MB\n' "Quillet, spelling on" "$on_ms" "$(mb "$on_kb")"
  printf '%-44s %7d ms %9.1f MB\n' "Quillet, spelling off" "$off_ms" "$(mb "$off_kb")"
  printf '%-44s %7d ms %9.1f MB\n' "bare Qt Widgets window" "$b_ms" "$(mb "$b_kb")"
  printf '%-44s %7d ms %9.1f MB\n' "bare window with one line of text" "$t_ms" "$(mb "$t_kb")"
  printf '%-44s %9.2fx %11.2fx   (goal: at most 1.10x each)\n' "Quillet, spelling on / bare window" \
    "$(ratio "$on_ms" "$b_ms")" "$(ratio "$on_kb" "$b_kb")"
  printf '%-44s %9.2fx %11.2fx   (goal: at most 1.10x each)\n' "Quillet, spelling off / bare window" \
    "$(ratio "$off_ms" "$b_ms")" "$(ratio "$off_kb" "$b_kb")"
  printf '%-44s %9.2fx %11.2fx\n' "Quillet, spelling on / bare window with text" \
    "$(ratio "$on_ms" "$t_ms")" "$(ratio "$on_kb" "$t_kb")"
}

# Without a session bus (the address leads nowhere), then with one of its own.
start_up_rounds nobus
start_up_table nobus "start-up, no session bus"
dbus-daemon --session --address="unix:path=$work/bus" --nofork --nopidfile >/dev/null 2>&1 &
pids+=($!)
wait_for 10 test -S "$work/bus" || { echo "the session bus did not start"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus start_up_rounds bus
start_up_table bus "start-up, with a session bus"
[ "${STARTUP_ONLY:-}" = 1 ] && exit 0

# Idle: the share of one core the program uses over ten seconds, its window active
# (the text cursor blinks) and the clock ticking, for notes of four shapes.
idle_of() { # what, note file
  local window before after
  start_with_note "$2" || return 1
  window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  sleep 1 # the activation's repaint is not idle
  before=$(cpu_ticks "$pid")
  sleep 10 # the measured interval
  after=$(cpu_ticks "$pid")
  stop
  printf '%-36s %9.2f %% of one core\n' "Quillet idle, $1" \
    "$(awk -v used="$((after - before))" -v hz="$(getconf CLK_TCK)" 'BEGIN { print used * 100 / (hz * 10) }')"
}
note small "$work/small.txt"
note lines 10 "$work/10mb.txt"
note lines 50 "$work/50mb.txt"
note one-line "$work/one-line.txt"
idle_of "small note" "$work/small.txt"
idle_of "10 MB of lines" "$work/10mb.txt"
idle_of "50 MB of lines" "$work/50mb.txt"
idle_of "2 MB on one line" "$work/one-line.txt"

# Memory once the note is loaded and the program quiet, and the most it held during
# the load, in kilobytes: "after peak".
memory() { awk '/VmRSS/ {after = $2} /VmHWM/ {peak = $2} END {print after, peak}' "/proc/$pid/status"; }
note lines 200 "$work/200mb.txt"
printf '\n%-36s %10s %10s %12s\n' "memory" "after" "peak" "peak/after"
memory_row() { # what, after, peak
  printf '%-36s %7.0f MB %7.0f MB %11.2fx\n' "$1" "$(mb "$2")" "$(mb "$3")" "$(ratio "$3" "$2")"
}
for size in 10 50 200; do
  note=$work/${size}mb.txt
  start_with_note "$note" || exit 1
  read -r q_after q_peak < <(memory)
  stop
  start_and_wait "$build/bench/bare_window" --note "$note" || exit 1
  read -r p_after p_peak < <(memory)
  stop
  memory_row "Quillet, $size MB of lines" "$q_after" "$q_peak"
  memory_row "plain Qt, the same" "$p_after" "$p_peak"
  printf '%-36s %9.2fx %9.2fx\n' "Quillet / plain Qt" "$(ratio "$q_after" "$p_after")" "$(ratio "$q_peak" "$p_peak")"
  if command -v mousepad >/dev/null; then
    start_and_wait mousepad "$note" || exit 1
    read -r m_after m_peak < <(memory)
    stop
    memory_row "Mousepad, the same" "$m_after" "$m_peak"
    printf '%-36s %9.2fx %9.2fx\n' "Quillet / Mousepad" "$(ratio "$q_after" "$m_after")" "$(ratio "$q_peak" "$m_peak")"
  fi
done

# The benchmark's keystrokes, here in a real window.
printf '\nin a real window:\n'
"$build/bench/quillet_bench" typing
