#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Faults a user's note must survive, against the real program in a desktop session:
# a folder in place of the note, a note the user may not read, a full disk, and the
# program killed in the middle of saving a large note.
#
#   faults.sh BUILD_FOLDER OUTPUT_FOLDER [KILL_ROUNDS]
set -uo pipefail

build=$(realpath "$1")
out=$2
kill_rounds=${3:-10}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

as_user=
[ "$(id -u)" -eq 0 ] && as_user=as-nobody
user_owns() { [ -z "$as_user" ] || chown nobody "$@"; }
# The text area's first lines hold both its light background and dark text.
text_area_shows_text() {
  local range
  import -window "$window" "$work/probe.png" 2>/dev/null || return 1
  range=$(convert "$work/probe.png" -crop 300x30+24+28 +repage -colorspace gray \
    -format '%[fx:int(1000*minima)] %[fx:int(1000*maxima)]' info:)
  read -r darkest lightest <<<"$range"
  ((darkest < 400 && lightest > 900))
}

# --- a folder where the note should be -----------------------------------------
log "# a folder in place of Notes.txt"
folder=$(new_program_folder folder-for-note)
mkdir "$folder/Notes.txt"
start_program "$folder"
expect_box folder-at-start "start-up says the note cannot be read"
xdotool type --window "$window" --delay 15 -- "typed"
click "${save_at[@]}"
expect_box folder-save "the save says the note was not saved"
check "the program goes on" "running" "$(still_running)"
check "the text is kept" "typed" "$(read_text_area)"
check "the folder is still there" "folder" "$([ -d "$folder/Notes.txt" ] && echo folder || echo gone)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"

# --- a note the user may not read -------------------------------------------------
log "# a note the user may not read"
unreadable=$(new_program_folder unreadable-note)
printf 'written by someone else\n' >"$unreadable/Notes.txt"
user_owns "$unreadable" "$unreadable/Notes.txt"
chmod 200 "$unreadable/Notes.txt"
start_program "$unreadable" $as_user
expect_box unreadable-at-start "start-up says the note cannot be read"
xdotool type --window "$window" --delay 15 -- "an empty area typed over"
click "${save_at[@]}"
expect_box unreadable-save "the save says the note was not saved"
chmod 600 "$unreadable/Notes.txt"
check "the unreadable note is not replaced" "written by someone else" "$(cat "$unreadable/Notes.txt")"
check "the program goes on" "running" "$(still_running)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"

# --- a full disk, made by a file-size limit ------------------------------------
log "# the disk fills up during a save"
full=$(new_program_folder disk-full)
head -c 6000 /dev/zero | tr '\0' 'n' >"$full/Notes.txt"
printf '\n' >>"$full/Notes.txt"
old_sum=$(sha256sum <"$full/Notes.txt")
file_size_limit=8 start_program "$full" # 8 KiB: the note loads, a longer one cannot be written
wait_for 10 text_area_shows_text
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 2 -- "$(head -c 3000 /dev/zero | tr '\0' 'm')"
click "${save_at[@]}"
expect_box disk-full "the save says the note was not saved"
check "the old note is whole" "$old_sum" "$(sha256sum <"$full/Notes.txt")"
check "no partial file is left beside it" "Notes.txt quillet quillet_sound.so tada.wav" "$(find "$full" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ' | sed 's/ $//')"
check "the program goes on" "running" "$(still_running)"
check "the text is kept" "9001" "$(read_text_area | wc -c | tr -d ' ')"
kill "$program_pid"

# --- killed while saving a 50 MB note -----------------------------------------------
log "# killed at random moments while saving a 50 MB note, $kill_rounds times"
killed=$(new_program_folder killed)
awk 'BEGIN {
  for (line = 1; size < 50 * 1024 * 1024; line++) {
    text = "Line " line ": an ordinary line of a long note, with a few words on it.\r\n"
    printf "%s", text
    size += length(text)
  }
}' >"$killed/Notes.txt"
cp "$killed/Notes.txt" "$work/old-note"
# Starts the program on the note, types KEYS at its end and presses Save.
start_typing_and_saving() {
  rm -rf "${XDG_STATE_HOME:?}/quillet" # a kill leaves a draft, which is not what this test is about
  start_program "$killed"
  wait_for 60 text_area_shows_text || return 1
  wait_until_quiet 60 || return 1 # the text area takes no keys until the note is all in
  xdotool key --window "$window" ctrl+End
  xdotool type --window "$window" -- "$1"
  click "${save_at[@]}"
}
# A first save, not killed, gives the time a whole save takes on this machine.
start_typing_and_saving k0 || die "the 50 MB note did not show"
started=$(date +%s%N)
wait_for 120 bash -c "! cmp -s '$killed/Notes.txt' '$work/old-note'" || die "the 50 MB note was not saved"
save_ms=$((($(date +%s%N) - started) / 1000000))
close_and_wait
cp "$killed/Notes.txt" "$work/old-note"
log "     a whole save takes about $save_ms ms; kills come at random within $((save_ms * 3 / 2)) ms of the click"
torn=0
outcomes=
for ((round = 1; round <= kill_rounds; round++)); do
  cp "$work/old-note" "$work/new-note" && printf 'k%d' "$round" >>"$work/new-note"
  start_typing_and_saving "k$round" || { log "FAIL - the 50 MB note did not show"; failures=$((failures + 1)); break; }
  delay=$((RANDOM * save_ms * 3 / 2 / 32768))
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))" # the random moment is the point of this wait
  kill -KILL "$program_pid"
  wait "$program_pid" 2>/dev/null
  if cmp -s "$killed/Notes.txt" "$work/old-note"; then
    outcome=old
  elif cmp -s "$killed/Notes.txt" "$work/new-note"; then
    outcome=new
    cp "$work/new-note" "$work/old-note"
  else
    outcome=torn
    torn=$((torn + 1))
    cp "$killed/Notes.txt" "$out/torn-note-$round"
  fi
  outcomes+=" $outcome"
  log "     round $round: killed ${delay} ms after the click, the file holds the $outcome note"
done
check "after every kill the file is exactly the old or the new note" "0 torn" "$torn torn"
# Which note a kill leaves depends on where in the save it fell; both should occur
# over the rounds, but a run where chance gives only one is not a fault.
log "     outcomes: $(grep -o old <<<"$outcomes" | wc -l) old, $(grep -o new <<<"$outcomes" | wc -l) new"
left=$(find "$killed" -name 'Notes.txt.*' | wc -l)
# On Linux the new note is written to an unnamed file (O_TMPFILE) that the kernel
# drops when the process dies; elsewhere a Notes.txt.XXXXXX may stay behind.
log "     temporary files left beside the note by the kills: $left"

# --- another version renamed over the note while it is saved -----------------------
log "# another program renames its version over the 50 MB note while Quillet saves it"
rm -f "$killed"/Notes.txt.*
cp "$killed/Notes.txt" "$work/old-note"
cp "$work/old-note" "$work/their-note" && printf 'theirs\n' >>"$work/their-note"
cp "$work/their-note" "$killed/.incoming"
# The new note is being written while the program holds its unnamed file open
# (shown as the folder's "#inode (deleted)").
writing_note() {
  local fd
  for fd in "/proc/$program_pid/fd/"*; do
    [[ "$(readlink "$fd")" == "$killed/#"* ]] && return 0
  done
  return 1
}
start_typing_and_saving ours || die "the 50 MB note did not show"
wait_for 30 writing_note || log "FAIL - the save was not seen writing the new note"
mv "$killed/.incoming" "$killed/Notes.txt"
# Asked about (Cancel is the default), or, had the rename come at the commit's last
# instant, saved with their version kept beside the note; or, on a machine so busy that
# the rename came after the commit, their version followed and the save told as lost
# once the wait for a conflict copy is over: never silently replaced.
wait_for 15 has_message_box
expect_box renamed-over-during-save "the save asks, or says where their version is"
kept=$(find "$killed" -name 'Notes.txt.conflict-*' | head -1)
if [ -n "$kept" ]; then
  check "their version is kept beside the note" "theirs" "$(tail -c 7 "$kept" | tr -d '\n')"
else
  check "Cancel keeps their version in the file" "same" "$(cmp -s "$killed/Notes.txt" "$work/their-note" && echo same)"
fi
check "the program goes on" "running" "$(still_running)"
kill "$program_pid"

log "# $failures failed"
[ "$failures" -eq 0 ]
