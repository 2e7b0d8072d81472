#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# A note of 200 MB against the real program in a desktop session: its first line is
# painted about as soon as a 1 KB note's, the close box ends the program during the
# load without touching the note or leaving a draft, Ctrl+S during the load
# writes nothing, and Ctrl+Z after Load Theirs gives the edited note back.
#
#   bignote.sh BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# The text area's first lines hold both its light background and dark text: not a
# black or unpainted window.
text_area_shows_text() {
  local range
  import -window "$window" "$work/probe.png" 2>/dev/null || return 1
  range=$(convert "$work/probe.png" -crop 300x30+24+28 +repage -colorspace gray \
    -format '%[fx:int(1000*minima)] %[fx:int(1000*maxima)]' info: 2>/dev/null) || return 1
  read -r darkest lightest <<<"$range"
  ((darkest < 400 && lightest > 900))
}
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# Starts the program on FOLDER and sets ms to how many milliseconds went from the
# start to the first screenshot of its window with the note's first line on it.
first_line_ms() { # folder
  local started
  started=$(now_ms)
  start_program "$1"
  ms=never
  wait_for 30 text_area_shows_text && ms=$(($(now_ms) - started))
}
drafts_in() { find "$XDG_STATE_HOME/quillet" -type f 2>/dev/null | wc -l | tr -d ' '; }

small=$(new_program_folder small-note)
printf 'First line of a small note\nand a second one\n' >"$small/Notes.txt"
large=$(new_program_folder large-note)
python3 - "$large/Notes.txt" <<'PYTHON'
import sys
line = b"An ordinary line of a long note, with a few words on it, again and again.\r\n"
block = line * 4096
with open(sys.argv[1], "wb") as note:
    note.write(b"First line of a large note\r\n")
    for _ in range(200 * 1024 * 1024 // len(block)):
        note.write(block)
PYTHON
large_sum=$(sha256sum <"$large/Notes.txt")
large_time=$(stat -c %y "$large/Notes.txt")

log "# the first line of a 200 MB note is painted about as soon as a 1 KB note's"
# The best of two starts of each, side by side, so that a busy machine weighs on both.
best_small='' best_large=''
for round in 1 2; do
  for which in small large; do
    folder=$small && [ "$which" == large ] && folder=$large
    first_line_ms "$folder"
    [ "$round" == 1 ] && shot "first-line-$which"
    log "     $which note: first line after $ms ms"
    kill "$program_pid" && wait "$program_pid" 2>/dev/null
    [ "$ms" == never ] && continue
    if [ "$which" == small ]; then
      ((best_small == 0 || ms < best_small)) && best_small=$ms
    else
      ((best_large == 0 || ms < best_large)) && best_large=$ms
    fi
  done
done
rm -rf "${XDG_STATE_HOME:?}/quillet"
check_true "the 200 MB note's first line within twice the 1 KB note's time" \
  "${best_large:-never} ms against ${best_small:-never} ms (see first-line-large.png)" \
  test -n "$best_small" -a -n "$best_large" -a "${best_large:-0}" -le $((2 * ${best_small:-0}))

log "# the close box during the load"
start_program "$large"
wait_for 30 text_area_shows_text
shot loading
closed=$(now_ms)
wmctrl -i -c "$window"
wait_for 5 bash -c "! kill -0 $program_pid"
ended=$(now_ms)
wait "$program_pid"
check "the program ends with status 0" "0" "$?"
check_true "it ends within a second" "$((ended - closed)) ms" test $((ended - closed)) -le 1000
check "the note is untouched" "$large_sum $large_time" "$(sha256sum <"$large/Notes.txt") $(stat -c %y "$large/Notes.txt")"
check "no draft is left" "0" "$(drafts_in)"

log "# Ctrl+S during the load"
start_program "$large"
wait_for 30 text_area_shows_text
xdotool key --window "$window" ctrl+s
shot save-while-loading
wait_until_quiet 120
check "the program goes on" "running" "$(still_running)"
check "the note is untouched" "$large_sum $large_time" "$(sha256sum <"$large/Notes.txt") $(stat -c %y "$large/Notes.txt")"
check "no file is left beside it" "Notes.txt quillet quillet_sound.so tada.wav" \
  "$(find "$large" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ' | sed 's/ $//')"
close_and_wait
check "closing after the load ends the program with status 0" "0" "$exit_status"
check "and leaves no draft" "0" "$(drafts_in)"

log "# Load Theirs of the 200 MB note, edited, and Ctrl+Z"
start_program "$large"
wait_until_quiet 120
edited_sum=$({ printf 'Edited: '; cat "$large/Notes.txt"; } | sha256sum)
click "${text_at[@]}"
xdotool key --window "$window" ctrl+Home
xdotool keyup Control_L
xdotool type --window "$window" -- "Edited: "
printf 'their version\n' >"$work/theirs.tmp" && mv "$work/theirs.tmp" "$large/Notes.txt"
wait_for 10 has_notice
press_until_box ctrl+s
check_true "Ctrl+S asks; Load Theirs" "answered" answer_message_box large-load-theirs alt+l
wait_until_quiet 60
check "their version shows" "their version" "$(read_text_area)"
in_drafts() { grep -lF -- "$1" "$XDG_STATE_HOME/quillet/"*.draft 2>/dev/null | wc -l | tr -d ' '; }
check "the edited text is kept in a draft" "1" "$(in_drafts 'Edited: First line of a large note')"
click "${text_at[@]}"
xdotool key --window "$window" ctrl+z
xdotool keyup Control_L
wait_until_quiet 120
shot large-undone
# A save while the text still goes back in writes nothing, and says so: pressed again.
for ((try = 0; try < 6; try++)); do
  xdotool key --window "$window" ctrl+s
  xdotool keyup Control_L
  wait_for 10 bash -c "[ \"\$(sha256sum <'$large/Notes.txt')\" == '$edited_sum' ]" && break
done
check "Ctrl+Z gives the edited text back, which Ctrl+S saves" "$edited_sum" "$(sha256sum <"$large/Notes.txt")"
check "without a question" "none" "$(has_message_box && echo asked || echo none)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"
check "and leaves no draft" "0" "$(drafts_in)"

log "# $failures failed"
[ "$failures" -eq 0 ]
