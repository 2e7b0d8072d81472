#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Nothing a user typed or stored is lost, against the real program in a desktop
# session: unsaved text through every end of the program, two Quillets and another
# program on one note, things that are not a note, a note's mode and owner, a folder
# name that is not text, and the keys users expect.
#
#   keeping.sh BUILD_FOLDER OUTPUT_FOLDER [PART]
#
# PART, "ends" (unsaved text through every end of the program, odd folder names and
# characters) or "others" (two Quillets and another program, things that are not a
# note, mode and owner, keys), runs half of it, so that the halves run side by side.
set -uo pipefail

build=$(realpath "$1")
out=$2
part=${3:-all}
in_part() { [ "$part" == all ] || [ "$part" == "$1" ]; }
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

expect_no_box() { # what it is about
  if wait_for 2 has_message_box; then
    log "FAIL - $1: a message box appeared"
    failures=$((failures + 1))
    answer_message_box "unexpected-$RANDOM" >/dev/null
  else
    log "ok   - $1: no message box"
  fi
}
type_at_end() { xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- "$1"; }
# The program ends by itself within a few seconds; sets exit_status.
wait_for_end() {
  if wait_for 5 bash -c "! kill -0 $program_pid"; then
    wait "$program_pid"
    exit_status=$?
  else
    exit_status=running
  fi
}
# Makes the program with this PID and window the one the helpers act on, and gives
# its window the focus by a click, as a user would.
use_program() { # pid, window
  program_pid=$1 window=$2
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  click "${text_at[@]}"
  wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" == $window ]"
}
# Waits until the draft of a running program has caught up (half a second after the last key).
let_draft_catch_up() { sleep 1.5; } # the draft's delay is the point of this wait

if in_part ends; then
# --- unsaved text after closing the window, after SIGKILL, after SIGTERM --------
log "# typed text survives closing the window"
unsaved=$(new_program_folder unsaved)
printf 'saved line\n' >"$unsaved/Notes.txt"
start_program "$unsaved"
type_at_end "typed and not saved"
close_and_wait
check "closing asks nothing and ends with status 0" "0" "$exit_status"
start_program "$unsaved"
expect_box restore-after-close "the next start offers the unsaved text back"
check "Restore (the default) puts back exactly what was typed" "$(printf 'saved line\ntyped and not saved')" "$(read_text_area)"
check "the note itself is untouched until a save" "saved line" "$(cat "$unsaved/Notes.txt")"
shot restored
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null

log "# typed text survives SIGKILL"
start_program "$unsaved"
expect_box restore-after-restore-and-kill "the restored text, killed unsaved, is offered again"
check "it is the same text" "$(printf 'saved line\ntyped and not saved')" "$(read_text_area)"
type_at_end " and more"
let_draft_catch_up
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
start_program "$unsaved"
expect_box discard-after-kill "after SIGKILL the typed text is offered back" alt+d
check "Discard shows the note as saved" "saved line" "$(read_text_area)"
close_and_wait
start_program "$unsaved"
expect_no_box "a discarded draft is gone"
close_and_wait

log "# typed text survives SIGTERM at once"
start_program "$unsaved"
type_at_end "ended by SIGTERM"
kill -TERM "$program_pid"
wait_for_end
check "SIGTERM ends the program" "143" "$exit_status"
start_program "$unsaved"
expect_box restore-after-term "after SIGTERM the typed text is offered back"
check "with every key typed before the signal" "$(printf 'saved line\nended by SIGTERM')" "$(read_text_area)"
click "${save_at[@]}"
wait_for 5 grep -q SIGTERM "$unsaved/Notes.txt"
check "saved, it is the note" "$(printf 'saved line\nended by SIGTERM')" "$(cat "$unsaved/Notes.txt")"
close_and_wait
start_program "$unsaved"
expect_no_box "after a save there is nothing to offer"
close_and_wait

log "# typed text survives a broken X connection"
second_display_auth=$work/second-auth
xauth -q -f "$second_display_auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
Xvfb -displayfd 8 -screen 0 800x600x24 -nolisten tcp -noreset -r -auth "$second_display_auth" \
  8>"$work/second-display" 2>"$out/second-xvfb.log" &
second_x=$!
pids+=("$second_x")
if wait_for 10 test -s "$work/second-display"; then
  main_display=$DISPLAY
  DISPLAY=:$(tr -d '\n' <"$work/second-display")
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
  wait_for 10 xdpyinfo
  openbox --sm-disable >"$out/second-openbox.log" 2>&1 &
  pids+=($!)
  wait_for 10 bash -c 'wmctrl -m | grep -qi openbox'
  broken=$(new_program_folder broken-connection)
  start_program "$broken"
  xdotool type --window "$window" --delay 15 -- "typed before the X server died"
  let_draft_catch_up
  kill "$second_x"
  wait_for_end
  check "the program ends with its X server" "ended" "$([ "$exit_status" != running ] && echo ended || echo running)"
  DISPLAY=$main_display
  start_program "$broken"
  expect_box restore-after-broken-x "the next start offers the text back"
  check "the text is all there" "typed before the X server died" "$(read_text_area)"
  close_and_wait
else
  log "FAIL - a second X server did not start"
  failures=$((failures + 1))
fi

log "# a note in a folder whose name has a space"
spaced=$(new_program_folder "my notes")
printf 'saved line\n' >"$spaced/Notes.txt"
start_program "$spaced"
type_at_end "typed in my notes"
let_draft_catch_up
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
start_program "$spaced"
expect_box restore-spaced-folder "after SIGKILL the typed text is offered back"
check "with every key" "$(printf 'saved line\ntyped in my notes')" "$(read_text_area)"
close_and_wait

for signal in TERM HUP; do
  log "# SIG$signal while the restore question is open"
  asked=$(new_program_folder "asked-$signal")
  printf 'saved line\n' >"$asked/Notes.txt"
  start_program "$asked"
  type_at_end "typed before SIG$signal"
  let_draft_catch_up
  kill -KILL "$program_pid"
  wait "$program_pid" 2>/dev/null
  start_program "$asked"
  if wait_for 10 has_message_box; then
    import -window root "$out/question-before-$signal.png"
    kill -"$signal" "$program_pid"
    wait_for_end
    check "SIG$signal ends the program as it does without the question" "$((128 + $(kill -l "$signal")))" "$exit_status"
  else
    log "FAIL - SIG$signal: no restore question to end"
    failures=$((failures + 1))
  fi
  start_program "$asked"
  expect_box "restore-after-$signal" "the next start offers the text again"
  check "the text is all there" "$(printf 'saved line\ntyped before SIG%s' "$signal")" "$(read_text_area)"
  close_and_wait
done

log "# the note changed while Quillet was down"
down=$(new_program_folder changed-while-down)
printf 'before\n' >"$down/Notes.txt"
start_program "$down"
type_at_end "typed, then killed"
let_draft_catch_up
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
printf 'written while Quillet was down\n' >"$down/Notes.txt"
start_program "$down"
expect_box restore-over-a-change "the typed text is offered back"
check "Restore puts it back" "$(printf 'before\ntyped, then killed')" "$(read_text_area)"
key_opening_box ctrl+s
expect_box change-while-down "Ctrl+S asks before replacing the other program's change"
check "Cancel (the default) keeps it" "written while Quillet was down" "$(cat "$down/Notes.txt")"
close_and_wait

log "# characters the text area uses for its own separators"
separators=$(new_program_folder separators)
# U+2029, U+FDD0 and U+FDD1, and a U+2028, in a CR LF note.
printf 'paragraph\xe2\x80\xa9separator \xef\xb7\x90frame\xef\xb7\x91 and\xe2\x80\xa8line\r\nend\r\n' >"$separators/Notes.txt"
cp "$separators/Notes.txt" "$work/separators.expected"
start_program "$separators"
expect_no_box "a note holding them loads without a word"
shot separators
before_save=$(stat -c %y "$separators/Notes.txt")
xdotool key --window "$window" ctrl+s
wait_for 5 bash -c "[ \"\$(stat -c %y '$separators/Notes.txt')\" != '$before_save' ]"
check "saved unchanged, the note is the same byte for byte" "same" \
  "$(if cmp -s "$work/separators.expected" "$separators/Notes.txt"; then echo same; else od -c "$separators/Notes.txt"; fi)"

log "# Shift+Enter breaks the line as Enter does"
type_at_end "typed"
xdotool key --window "$window" shift+Return
xdotool keyup Shift_L
xdotool type --window "$window" -- "after Shift+Enter"
xdotool key --window "$window" ctrl+s
wait_for 5 grep -q 'after Shift' "$separators/Notes.txt"
printf 'end\r\ntyped\r\nafter Shift+Enter' >"$work/shift-enter.expected"
check "the line break takes the note's own form (CR LF)" "CR LF" \
  "$(if tail -c "$(stat -c %s "$work/shift-enter.expected")" "$separators/Notes.txt" \
         | cmp -s - "$work/shift-enter.expected"; then echo "CR LF"; else tail -c 40 "$separators/Notes.txt" | od -c; fi)"
close_and_wait

fi

if in_part others; then
# --- two Quillets, and another program, on one note ------------------------------
log "# two Quillets on one note"
shared=$(new_program_folder shared)
printf 'shared\n' >"$shared/Notes.txt"
start_program "$shared"
first_pid=$program_pid first_window=$window
xdotool windowmove --sync "$window" 0 0
start_program "$shared"
second_pid=$program_pid second_window=$window
xdotool windowmove --sync "$window" 520 0 # side by side, as a user would set them
type_at_end "from the second"
use_program "$first_pid" "$first_window"
type_at_end "from the first"
click "${save_at[@]}"
expect_no_box "the first save asks nothing"
wait_for 5 grep -q first "$shared/Notes.txt"
use_program "$second_pid" "$second_window"
click "${save_at[@]}"
expect_box replace-cancel "the second save asks before replacing the first's"
check "Cancel (the default) keeps the other version" "$(printf 'shared\nfrom the first')" "$(cat "$shared/Notes.txt")"
check "and this window's text" "$(printf 'shared\nfrom the second')" "$(read_text_area)"
click "${save_at[@]}"
expect_box replace-replace "asked again" alt+r
wait_for 5 grep -q second "$shared/Notes.txt"
check "Replace saves this window's text" "$(printf 'shared\nfrom the second')" "$(cat "$shared/Notes.txt")"
close_and_wait
use_program "$first_pid" "$first_window"
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
start_program "$shared"
expect_no_box "the first's text was saved: nothing to offer"
close_and_wait

log "# another program edits the note"
outside=$(new_program_folder outside)
printf 'before\n' >"$outside/Notes.txt"
start_program "$outside"
type_at_end "in Quillet"
printf 'written by another program\n' >"$outside/Notes.txt"
click "${save_at[@]}"
expect_box outside-cancel "the save asks first"
check "Cancel keeps the other program's text" "written by another program" "$(cat "$outside/Notes.txt")"
click "${save_at[@]}"
expect_box outside-replace "asked again" alt+r
wait_for 5 grep -q Quillet "$outside/Notes.txt"
check "Replace saves" "$(printf 'before\nin Quillet')" "$(cat "$outside/Notes.txt")"
touch "$outside/Notes.txt"
type_at_end "!"
click "${save_at[@]}"
expect_no_box "a touch alone is no change"
wait_for 5 grep -q '!' "$outside/Notes.txt"
close_and_wait

# --- only a regular note is replaced --------------------------------------------
for kind in fifo device; do
  log "# a $kind in place of the note"
  folder=$(new_program_folder "$kind-note")
  if [ "$kind" == fifo ]; then
    mkfifo "$folder/Notes.txt"
  elif [ "$(id -u)" -eq 0 ]; then
    mknod "$folder/Notes.txt" c 1 5 # our own node, with the numbers of the zero device
  else
    log "     (not root: no device node can be made)"
    continue
  fi
  start_program "$folder"
  expect_box "$kind-at-start" "start-up says the note cannot be read, without hanging"
  xdotool type --window "$window" --delay 15 -- "typed"
  click "${save_at[@]}"
  expect_box "$kind-save" "the save refuses"
  check "the $kind is still there" "$kind" \
    "$([ -p "$folder/Notes.txt" ] && echo fifo; [ -c "$folder/Notes.txt" ] && echo device)"
  check "the text is kept" "typed" "$(read_text_area)"
  close_and_wait
done

# --- mode, owner and group --------------------------------------------------------
log "# a note's mode and owner survive a save"
owned=$(new_program_folder owned)
printf 'read only\n' >"$owned/Notes.txt"
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$owned/Notes.txt"
  expected_owner=nobody:nogroup
else
  expected_owner=$(stat -c %U:%G "$owned/Notes.txt")
fi
chmod 444 "$owned/Notes.txt"
start_program "$owned"
type_at_end "saved by $(id -un)"
click "${save_at[@]}"
wait_for 5 grep -q saved "$owned/Notes.txt"
check "the text is saved" "$(printf 'read only\nsaved by %s' "$(id -un)")" "$(cat "$owned/Notes.txt")"
check "mode, owner and group are kept" "444 $expected_owner" "$(stat -c '%a %U:%G' "$owned/Notes.txt")"
close_and_wait

# --- a folder name that is not valid UTF-8 ------------------------------------------
log "# a program folder whose name is not valid UTF-8"
odd=$work/$'caf\xe9'
mkdir -p "$odd"
cp "$quillet_binary" "$chime" "$sound_plugin" "$odd/"
printf 'the note in the odd folder\n' >"$odd/Notes.txt"
root_note_before=$([ -e /Notes.txt ] && sha256sum </Notes.txt || echo absent)
start_program "$odd"
expect_box odd-folder-at-start "start-up says the folder cannot be used"
xdotool type --window "$window" --delay 15 -- "x"
check "no other file's text is shown" "x" "$(read_text_area)"
click "${save_at[@]}"
expect_box odd-folder-save "the save refuses"
check "the note in the folder is untouched" "the note in the odd folder" "$(cat "$odd/Notes.txt")"
check "nothing is written at the root of the disk" "$root_note_before" \
  "$([ -e /Notes.txt ] && sha256sum </Notes.txt || echo absent)"
close_and_wait

# --- keys ---------------------------------------------------------------------------
log "# Clear All is undone by Ctrl+Z"
keys=$(new_program_folder keys)
printf 'keep me\n' >"$keys/Notes.txt"
start_program "$keys"
click "${clear_at[@]}"
# The focus is on the button just clicked.
xdotool key --window "$window" ctrl+z
check "Ctrl+Z brings the text back" "keep me" "$(read_text_area)"

log "# Ctrl+S saves like the button"
type_at_end "by Ctrl+S"
before=$(audio_size)
xdotool key --window "$window" ctrl+s
wait_for 5 grep -q Ctrl "$keys/Notes.txt"
check "the file is saved" "$(printf 'keep me\nby Ctrl+S')" "$(cat "$keys/Notes.txt")"
shot ctrl-s
colour=$(patch_colour ctrl-s "$face_patch")
check_true "the save button keeps its look (the focus stayed in the text area)" "$colour" is_grey "$colour"
wait_for 8 bash -c "[ \$(stat -c %s '$work/audio.raw') -gt $((before + 44100 * 2 * 2)) ]"
loudest=$(loudest_since "$before")
check_true "the chime is heard" "maximum amplitude $loudest" awk -v a="$loudest" 'BEGIN { exit !(a > 0.1) }'

log "# Enter on each button"
# Keys as a keyboard sends them (XTEST) to the window that has the focus.
type_at_end " and Enter"
xdotool key --clearmodifiers Tab
# As a user would, Enter comes once the button shows that it has the focus.
wait_for 5 bash -c "import -window $window '$work/tab.png' && read -r r g b < <(convert '$work/tab.png' \
  -crop $face_patch +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:) \
  && ((g > r + 60))"
xdotool key --clearmodifiers Return
wait_for 5 grep -q Enter "$keys/Notes.txt"
shot enter-on-save
check "Enter on Save Changes saves" "$(printf 'keep me\nby Ctrl+S and Enter')" "$(cat "$keys/Notes.txt")"
xdotool key --clearmodifiers Tab Return
click "${text_at[@]}"
xdotool type --window "$window" -- "y"
check "Enter on Clear All clears" "y" "$(read_text_area)"
xdotool key --window "$window" ctrl+End Return
xdotool type --window "$window" -- "z"
check "Enter in the text area breaks the line" "$(printf 'y\nz')" "$(read_text_area)"
close_and_wait

# --- killed just after Load Theirs -------------------------------------------------
log "# the text Load Theirs set aside survives SIGKILL, once"
aside=$(new_program_folder load-theirs-killed)
printf 'saved line\n' >"$aside/Notes.txt"
start_program "$aside"
type_at_end "typed before Load Theirs"
let_draft_catch_up
printf 'written by another program\n' >"$aside/Notes.txt"
key_opening_box ctrl+s
expect_box load-theirs "the save asks first" alt+l
# At once, while the window's own draft may still hold the same text.
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
start_program "$aside"
expect_box restore-set-aside "the next start offers the text set aside"
check "Restore puts it back once" "$(printf 'saved line\ntyped before Load Theirs')" "$(read_text_area)"
click "${save_at[@]}" # a click, which no slow window loses as it may a key
expect_box set-aside-save "its save asks before replacing the other version" alt+r
wait_for 5 grep -q typed "$aside/Notes.txt"
check "Replace saves it, once" "$(printf 'saved line\ntyped before Load Theirs')" "$(cat "$aside/Notes.txt")"
close_and_wait
start_program "$aside"
expect_no_box "nothing is left to offer"
close_and_wait

fi

log "# $failures failed"
[ "$failures" -eq 0 ]
