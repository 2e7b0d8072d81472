#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# One window a note, over a private session bus: a second start on a note brings its
# window forward and ends; another note gets a window of its own; two starts at once
# make one window; a closed or killed window leaves its note to the next start; a bus
# stopped while the note's window runs holds neither a second start nor the window's
# close; a name held by another program of the user's gets no request, and the start
# its own window; the window of a program an upgrade replaced still comes forward;
# and without a bus every start opens its own window, as it always did.
#
#   onewindow.sh BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus" || die "dbus-daemon did not start"
pids+=("$(sed -n 2p "$work/bus")")
bus=$(sed -n 1p "$work/bus")
no_bus=$DBUS_SESSION_BUS_ADDRESS

# The program's windows for the note (its title), of the given processes.
windows_of() { # pid...
  local pid
  for pid in "$@"; do xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null; done | wc -l
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]; }
# Starts the program in FOLDER in the background, as start_program does, without
# waiting for a window; sets started to its PID.
start_in_background() { # folder, log name
  (cd "$work/elsewhere" && exec "$1/quillet") >"$out/$2.log" 2>&1 &
  started=$!
  pids+=("$started")
}
# Waits for the process to end, at most SECONDS; sets status to its exit status, or
# to "running".
status_within() { # seconds, pid
  if wait_for "$1" bash -c "! kill -0 $2"; then
    wait "$2"
    status=$?
  else
    status=running
  fi
}

one=$(new_program_folder one)
other=$(new_program_folder other)
printf 'the first note\n' >"$one/Notes.txt"
printf 'another note\n' >"$other/Notes.txt"
mkdir -p "$work/elsewhere" && chmod 777 "$work/elsewhere"

log "# a second start on the same note, over the session bus"
export DBUS_SESSION_BUS_ADDRESS=$bus
start_program "$one"
first_window=$window first_pid=$program_pid
help=$("$one/quillet" --help 2>&1)
help_status=$?
check "--help while the note's window is open prints and exits" "0 usage" \
  "$help_status $(grep -qi usage <<<"$help" && echo usage || echo "[$help]")"
check "--version while the note's window is open" "Quillet $quillet_version" "$("$one/quillet" --version 2>&1)"

start_program "$other"
other_window=$window other_pid=$program_pid
check "another note gets a window of its own" "2" "$(windows_of "$first_pid" "$other_pid")"
check_true "the other note's window is the active one" "$(xdotool getactivewindow)" active_is "$other_window"

start_in_background "$one" second-start
status_within 10 "$started"
check "a second start on the note ends, with status 0" "0" "$status"
check "and opens no window" "2" "$(windows_of "$first_pid" "$other_pid")"
check_true "the note's window comes forward, active" "$(xdotool getactivewindow 2>/dev/null)" \
  wait_for 5 active_is "$first_window"
shot brought-forward
# The keys go to it: what is typed now lands in its note.
xdotool type --delay 15 -- "typed "
xdotool key ctrl+s
xdotool keyup Control_L
wait_for 5 grep -q typed "$one/Notes.txt"
check "typing reaches the window brought forward" "typed the first note" "$(cat "$one/Notes.txt")"

log "# Ctrl+Q ends the window, and the next start on the note opens its own"
window=$first_window program_pid=$first_pid
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key ctrl+q
xdotool keyup Control_L
status_within 5 "$first_pid"
check "Ctrl+Q ends the program with status 0" "0" "$status"
start_program "$one"
check "a start after the window closed opens a window" "1" "$(windows_of "$program_pid")"

log "# a window killed leaves no name behind"
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null
start_program "$one"
check "a start after the window was killed opens a window" "1" "$(windows_of "$program_pid")"
close_and_wait

log "# two starts at once on one note"
race=$(new_program_folder race)
printf 'raced\n' >"$race/Notes.txt"
start_in_background "$race" race-1
racer1=$started
start_in_background "$race" race-2
racer2=$started
wait_for 15 bash -c "! kill -0 $racer1 || ! kill -0 $racer2"
if kill -0 "$racer1" 2>/dev/null; then shown=$racer1 ended=$racer2; else shown=$racer2 ended=$racer1; fi
status_within 5 "$ended"
check "one of them ends, with status 0" "0" "$status"
check_true "the other shows the note's window" "$(windows_of "$shown") window" \
  wait_for 15 bash -c "[ \$(xdotool search --all --onlyvisible --pid $shown --name '^$title\$' | wc -l) == 1 ]"
check "one window in all" "1" "$(windows_of "$racer1" "$racer2")"
kill "$shown"
wait "$shown" 2>/dev/null

log "# a session bus stopped (SIGSTOP) while the note's window runs"
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/stopped-bus" || die "dbus-daemon did not start"
stopped_bus=$(sed -n 2p "$work/stopped-bus")
pids+=("$stopped_bus")
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/stopped-bus")
start_program "$one"
held_window=$window held_pid=$program_pid
kill -STOP "$stopped_bus"
# Each would wait for the bus 25 s or without end: the bounds are a few times its second.
start_in_background "$one" stopped-bus
beside=$started
wait_for 8 bash -c "[ \$(xdotool search --all --onlyvisible --pid $beside --name '^$title\$' | wc -l) == 1 ]"
check "a second start shows a window of its own" "1" "$(windows_of "$beside")"
check "and says why" "1" "$(grep -c 'quillet.onewindow: The session bus did not answer' "$out/stopped-bus.log")"
window=$held_window program_pid=$held_pid
close_and_wait
check "the first window, closed, ends at once, with status 0" "0" "$exit_status"
window=$(xdotool search --all --onlyvisible --pid "$beside" --name "^$title\$" | head -1) program_pid=$beside
close_and_wait
check "and so does the second" "0" "$exit_status"
kill -CONT "$stopped_bus"

log "# the note's name held by another program of the user's"
# The unit test's own stand-in for a window: it holds the name and answers Activate
# at once, never, or saying it cannot now, and records each time it is asked.
export DBUS_SESSION_BUS_ADDRESS=$bus
record=$work/fake-window
for answer in "at once" never busy; do
  : >"$record"
  "$build/app/autotests/tst_onewindow" --hold-name "$bus" "$(realpath "$one")/Notes.txt" "$answer" "$record" \
    >"$out/fake-window-${answer// /-}.log" 2>&1 &
  fake=$!
  pids+=("$fake")
  wait_for 10 grep -qx held "$record" || die "the stand-in did not take the note's name"
  began=$(date +%s%N)
  start_program "$one"
  log "  (its window shown after $((($(date +%s%N) - began) / 1000000)) ms)"
  check "a start with the name held by another program ($answer) opens its own window" "1" \
    "$(windows_of "$program_pid")"
  check "and says why" "1" \
    "$(grep -c "quillet.onewindow: The note's name on the session bus is held by process $fake," "$out/quillet-one.log")"
  check "the other program is not asked" "0" "$(grep -c asked "$record")"
  close_and_wait
  kill "$fake"
  wait "$fake" 2>/dev/null
done

log "# the program replaced by an upgrade while its window runs"
start_program "$one"
old_window=$window old_pid=$program_pid
cp "$one/quillet" "$one/quillet.new" && mv "$one/quillet.new" "$one/quillet"
check "the window's program file is gone" "$one/quillet (deleted)" "$(readlink "/proc/$old_pid/exe")"
timeout 5 xdotool windowactivate --sync "$other_window" >/dev/null 2>&1
start_in_background "$one" upgraded
status_within 10 "$started"
check "a start of the new program ends, with status 0" "0" "$status"
check "and opens no window" "1" "$(windows_of "$old_pid" "$started")"
check_true "the window of the program before the upgrade comes forward" "$(xdotool getactivewindow 2>/dev/null)" \
  wait_for 5 active_is "$old_window"
close_and_wait

log "# without a session bus, each start runs on its own"
export DBUS_SESSION_BUS_ADDRESS=$no_bus
start_program "$one"
alone_pid=$program_pid
start_program "$one"
check "two starts on one note make two windows" "2" "$(windows_of "$alone_pid" "$program_pid")"
close_and_wait
window=$(xdotool search --all --onlyvisible --pid "$alone_pid" --name "^$title\$" | head -1) program_pid=$alone_pid
close_and_wait
kill "$other_pid"

log "# $failures failed"
[ "$failures" -eq 0 ]
