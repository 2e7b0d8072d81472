#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Quillet as a user meets it: the real executable in a real X server with a window
# manager and a sound server, driven only from outside with xdotool.
#
#   desktop_session.sh BUILD_FOLDER OUTPUT_FOLDER
#
# Screenshots and logs are kept in OUTPUT_FOLDER so that a failure can be looked at;
# quillet-window.png there is the picture the README shows.
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# --- first start: a note beside the program, run from another folder -----------
log "# first start: an existing note"
first=$(new_program_folder first)
printf 'Shopping:\r\n- milk & <eggs>\r\n' >"$first/Notes.txt"
start_program "$first"

check "title" "$title" "$(xdotool getwindowname "$window")"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
check "cannot be resized (minimum size = maximum size)" "438 by 414 = 438 by 414" "$min = $max"
# The window asks for a close box and no minimise or maximise (the window manager
# may still offer minimising on its own).
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //')
functions=$(cut -d, -f2 <<<"$motif" | tr -d ' ')
check "window functions: close, no minimise, no maximise" "close yes, minimise no, maximise no" \
  "close $( ((functions & 0x20)) && echo yes || echo no), minimise $( ((functions & 0x08)) && echo yes || echo no), maximise $( ((functions & 0x10)) && echo yes || echo no)"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
check_true "no maximise among the allowed actions" "$actions" \
  bash -c "! grep -q MAXIMIZE <<<'$actions'"

shot start
import -frame -window "$window" "$out/quillet-window.png"
check "the text area shows the note" "$(printf 'Shopping:\n- milk & <eggs>\n')" "$(read_text_area)"

xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 15 -- "- bread"
before=$(audio_size)
click "${save_at[@]}"
wait_for 5 bash -c "grep -q bread '$first/Notes.txt'"
check "the file beside the program after a save" \
  "$(printf 'Shopping:\r\n- milk & <eggs>\r\n- bread' | od -An -c)" "$(od -An -c "$first/Notes.txt")"
check "no note appeared in the current folder" "absent" \
  "$([ -e "$work/elsewhere/Notes.txt" ] && echo present || echo absent)"

shot focused
colour=$(patch_colour focused "$face_patch")
check_true "the save button is green while it holds the focus" "$colour" is_green "$colour"

wait_for 8 bash -c "[ \$(stat -c %s '$work/audio.raw') -gt $((before + 44100 * 2 * 2)) ]"
loudest=$(loudest_since "$before")
check_true "the chime reached the sound server" "maximum amplitude $loudest" \
  awk -v a="$loudest" 'BEGIN { exit !(a > 0.1) }'

click "${text_at[@]}"
wait_for 3 bash -c "shot() { import -window $window '$out/unfocused.png'; }; shot; \
  [ \"\$(convert '$out/unfocused.png' -crop $face_patch +repage -scale '1x1!' -format '%[fx:int(255*g)]' info:)\" -lt 230 ]"
shot unfocused
colour=$(patch_colour unfocused "$face_patch")
check_true "the button returns to its face colour when the focus leaves" "$colour" is_grey "$colour"

saved=$(od -An -c "$first/Notes.txt")
click "${clear_at[@]}"
click "${text_at[@]}"
xdotool type --window "$window" -- "x"
check "Clear All empties the text area" "x" "$(read_text_area)"
check "Clear All leaves the file alone" "$saved" "$(od -An -c "$first/Notes.txt")"

close_and_wait
check "closing the window ends the program at once with status 0" "0" "$exit_status"
check "closing does not save" "$saved" "$(od -An -c "$first/Notes.txt")"

# --- second start: no note yet --------------------------------------------------
log "# second start: no note yet"
second=$(new_program_folder second)
start_program "$second"
xdotool type --window "$window" -- "x"
check "the text area starts empty" "x" "$(read_text_area)"
xdotool key --window "$window" ctrl+a BackSpace
xdotool type --window "$window" --delay 15 -- "first note"
click "${save_at[@]}"
wait_for 5 test -s "$second/Notes.txt"
check "a save creates the note" "first note" "$(cat "$second/Notes.txt" 2>/dev/null)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"

# --- started through a symbolic link to the program -----------------------------
log "# started through a symbolic link in another folder"
linked=$(new_program_folder linked)
printf 'beside the real program\n' >"$linked/Notes.txt"
mkdir -p "$work/links"
ln -s "$linked/quillet" "$work/links/quillet"
start_program "$work/links/quillet"
check "the note beside the real program shows" "beside the real program" "$(read_text_area)"
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 15 -- "and saved"
click "${save_at[@]}"
wait_for 5 grep -q saved "$linked/Notes.txt"
check "the save goes beside the real program" "$(printf 'beside the real program\nand saved')" "$(cat "$linked/Notes.txt")"
check "no note appeared beside the link" "absent" "$([ -e "$work/links/Notes.txt" ] && echo present || echo absent)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"

# --- third start: the program's folder is not writable --------------------------
log "# third start: a folder the user cannot write"
third=$(new_program_folder third)
printf 'keep this\n' >"$third/Notes.txt"
chmod 555 "$third"
chmod 444 "$third/Notes.txt"
start_program "$third" as-nobody
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 15 -- " and this"
click "${save_at[@]}"
check "a failed save shows a message box" "shown" "$(answer_message_box save-failed && echo shown || echo none)"
check "the window stays" "running" "$(still_running)"
check "the text is kept" "$(printf 'keep this\n and this')" "$(read_text_area)"
check "the old note is untouched" "keep this" "$(cat "$third/Notes.txt")"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"
chmod 755 "$third"

# --- installed, and started the way a desktop's menu starts it -----------------
log "# installed into a prefix, started from its desktop entry"
prefix="$work/local prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log" 2>&1 || die "cmake --install failed"
entry=$prefix/share/applications/io.github.quillet.Quillet.desktop
check "the desktop entry is valid" "valid" "$(if desktop-file-validate "$entry" >"$out/desktop-file-validate.log" 2>&1; then echo valid; else cat "$out/desktop-file-validate.log"; fi)"
check "the icon is installed in the icon theme" "present" \
  "$([ -s "$prefix/share/icons/hicolor/scalable/apps/quillet.svg" ] && echo present || echo absent)"
check "the chime and the sound plugin are installed beside the program" "present" \
  "$([ -s "$prefix/lib/quillet/tada.wav" ] && [ -s "$prefix/lib/quillet/quillet_sound.so" ] && echo present || echo absent)"
# Exec holds one quoted argument, the program's full path.
exec_path=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry" | sed 's/\\\\\(.\)/\1/g')
check "the desktop entry runs the installed program" "$prefix/bin/quillet" "$exec_path"
check "which leads to the program in its own folder" "$prefix/lib/quillet/quillet" "$(readlink -f "$exec_path")"
# An older install kept the note beside the program; this one brings it to the user's data folder.
printf 'from the menu\n' >"$prefix/lib/quillet/Notes.txt"
start_program "$exec_path"
check "the installed program shows its note" "from the menu" "$(read_text_area)"
check "now from the user's data folder" "from the menu" "$(cat "$XDG_DATA_HOME/quillet/Notes.txt" 2>/dev/null)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"

# --- zoom ------------------------------------------------------------------------
log "# zoom: Ctrl+plus twice, kept for the next start; the keypad's keys type nothing"
# "same" when a patch of two screenshots has the same pixels, else how many differ.
same_patch() { # picture, picture, patch geometry
  convert "$out/$1.png" -crop "$3" +repage "$work/patch-a.png"
  convert "$out/$2.png" -crop "$3" +repage "$work/patch-b.png"
  local differing
  differing=$(compare -metric AE "$work/patch-a.png" "$work/patch-b.png" null: 2>&1)
  if [ "$differing" == 0 ]; then echo same; else echo "$differing pixels differ"; fi
}
zoom=$(new_program_folder zoom)
printf 'Zoomed text, a few words long\n' >"$zoom/Notes.txt"
start_program "$zoom"
shot zoom-before
xdotool key --window "$window" ctrl+plus ctrl+plus
xdotool keyup Control_L
shot zoom-twice
# The first line of text, clear of the cursor at its start, and the buttons.
text_patch=300x40+40+25 buttons_patch=200x30+215+350
check_true "the text is drawn larger" "$(same_patch zoom-before zoom-twice "$text_patch")" \
  test "$(same_patch zoom-before zoom-twice "$text_patch")" != same
check "the rest of the window keeps its look" "same" "$(same_patch zoom-before zoom-twice "$buttons_patch")"
xdotool key --window "$window" ctrl+KP_Add ctrl+KP_Subtract
xdotool keyup Control_L
check "Ctrl with the keypad's plus and minus types nothing" "Zoomed text, a few words long" "$(read_text_area)"
close_and_wait
start_program "$zoom"
shot zoom-after-restart
check "the next start shows the text at the size chosen" "same" \
  "$(same_patch zoom-twice zoom-after-restart "$text_patch")"
xdotool key --window "$window" ctrl+0
xdotool keyup Control_L
close_and_wait

# --- the place kept ----------------------------------------------------------------
log "# the place in a long note: kept when the window closes, or at SIGTERM, for the next start"
placed=$(new_program_folder placed)
for i in $(seq 1 300); do printf 'Line %d of a long note\n' "$i"; done >"$placed/Notes.txt"
# The line the cursor is on, from the cursor to the line's end, copied as a user would
# (Left then leaves the cursor where it was).
cursor_line() {
  copied_by shift+End ctrl+c
  xdotool key --window "$window" Left
}
# The line at the top of the view: a click on it puts the cursor there.
top_line() { click 60 34 && xdotool key --window "$window" Home && cursor_line; }
# Waits until the cursor's line, or the top one, is LINE: the place comes back once
# the note is in, which may be just after the window shows.
shows_line() { [ "$("$1")" == "$2" ]; }
start_program "$placed"
click "${text_at[@]}"
xdotool key --window "$window" Page_Down Page_Down Page_Down Page_Down Page_Down
at_top=$(top_line)
xdotool key --window "$window" Down Down Down Home
at_cursor=$(cursor_line)
check_true "paged down, the view shows a line past the first screen" "$at_top, the cursor on $at_cursor" \
  test "$at_top" != "Line 1 of a long note" -a "$at_cursor" != "$at_top"
close_and_wait
start_program "$placed"
check_true "the next start puts the cursor back on its line" "$at_cursor" wait_for 5 shows_line cursor_line "$at_cursor"
check_true "and the same line at the top" "$at_top" wait_for 5 shows_line top_line "$at_top"
xdotool key --window "$window" Page_Down Page_Down
at_top=$(top_line)
kill -TERM "$program_pid"
wait_for 5 bash -c "! kill -0 $program_pid"
start_program "$placed"
check_true "ended by SIGTERM, the place is kept too" "$at_top" wait_for 5 shows_line top_line "$at_top"
close_and_wait
printf 'Line 301, added by another program\n' >>"$placed/Notes.txt"
start_program "$placed"
check "a note changed meanwhile starts at the top" "Line 1 of a long note" "$(top_line)"
close_and_wait

# --- find and replace ----------------------------------------------------------------
log "# find and replace from the keyboard"
# The find box (--all: its title and the program's process both, not either), once
# its field NAME holds the focus, as a screen reader is told: only then do keys
# typed reach the field.
find_box() { xdotool search --all --onlyvisible --pid "$program_pid" --name '^(Find|Replace)$' 2>/dev/null | head -1; }
focus_find_box() { # field
  local box
  wait_for 10 bash -c "[ -n \"\$(xdotool search --all --onlyvisible --pid $program_pid --name '^(Find|Replace)\$' 2>/dev/null)\" ]" ||
    return 1
  box=$(find_box)
  timeout 5 xdotool windowactivate --sync "$box" >/dev/null 2>&1
  "$python" "$atspi" "$program_pid" focused "$1" 2>>"$out/atspi.err" || return 1
  echo "$box"
}
# Types TEXT into the box's field that has the focus, and copies it back out until
# the field holds exactly TEXT: a key that comes before the box has the focus is lost.
type_into_box() { # text
  local try
  for ((try = 0; try < 5; try++)); do
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 -- "$1"
    printf 'none' | xclip -selection clipboard -loops 1 &
    wait_for 5 bash -c "[ \"\$(xclip -o -selection clipboard)\" == none ]"
    wait $!
    xdotool key ctrl+a ctrl+c
    xdotool keyup Control_L
    wait_for 3 bash -c "[ \"\$(xclip -o -selection clipboard 2>/dev/null)\" == '$1' ]" && return 0
  done
  return 1
}
# Closes the box with Escape, pressed until it goes.
close_find_box() { # box
  local try
  for ((try = 0; try < 5; try++)); do
    xdotool key Escape
    xdotool keyup Escape
    wait_for 2 bash -c "! xwininfo -id $1 2>/dev/null | grep -q IsViewable" && break
  done
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
}
start_accessibility_bus
finding=$(new_program_folder finding)
printf 'one apple\ntwo apples\nthree pears\n' >"$finding/Notes.txt"
start_program "$finding"
xdotool key ctrl+f
xdotool keyup Control_L
if box=$(focus_find_box "Find what") && type_into_box apples; then
  xdotool key Return
  import -window root "$out/find-box.png"
  close_find_box "$box"
  # What Enter selected is what typing replaces.
  xdotool type --window "$window" -- "PLUMS"
  check "Ctrl+F, a word and Enter select the occurrence" "$(printf 'one apple\ntwo PLUMS\nthree pears')" "$(read_text_area)"
else
  log "FAIL - Ctrl+F: no find box, or it took no typing"
  failures=$((failures + 1))
fi
click "${text_at[@]}"
xdotool key ctrl+h
xdotool keyup Control_L
if box=$(focus_find_box "Find what") && type_into_box e && xdotool key Tab &&
  "$python" "$atspi" "$program_pid" focused "Replace with" 2>>"$out/atspi.err" && type_into_box E; then
  xdotool key alt+a
  xdotool keyup Alt_L
  import -window root "$out/replace-all.png"
  close_find_box "$box"
  check "Replace All replaces every one" "$(printf 'onE applE\ntwo PLUMS\nthrEE pEars')" "$(read_text_area)"
  click "${text_at[@]}"
  xdotool key --window "$window" ctrl+z
  xdotool keyup Control_L
  check "Ctrl+Z takes Replace All back whole" "$(printf 'one apple\ntwo PLUMS\nthree pears')" "$(read_text_area)"
else
  log "FAIL - Ctrl+H: no replace box, or it took no typing"
  failures=$((failures + 1))
fi
close_and_wait

# --- changes made by another program --------------------------------------------------
log "# another program changes the note while the window is open"
outside=$(new_program_folder outside)
printf 'mine' >"$outside/Notes.txt"
start_program "$outside"
printf 'theirs' >"$work/theirs.tmp" && mv "$work/theirs.tmp" "$outside/Notes.txt"
shows() { [ "$(read_text_area)" == "$1" ]; }
check_true "unedited, the window shows their save" "shown" wait_for 10 shows theirs
click "${text_at[@]}"
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" -- " and mine"
printf 'theirs again' >"$outside/Notes.txt"
check_true "edited, the window is told" "a notice" wait_for 10 has_notice
check "edited, the text stays" "theirs and mine" "$(read_text_area)"
press_until_box ctrl+s
check_true "Ctrl+S asks; Cancel" "answered" answer_message_box outside-cancel Escape
check "Cancel keeps their file" "theirs again" "$(cat "$outside/Notes.txt")"
check "and the text in the window" "theirs and mine" "$(read_text_area)"
rm "$outside/Notes.txt"
check_true "deleted elsewhere, the window is told" "a notice" wait_for 10 has_notice
press_until_box ctrl+s
check_true "deleted elsewhere, Ctrl+S asks; Replace" "answered" answer_message_box outside-deleted alt+r
check "the note is written again" "theirs and mine" "$(cat "$outside/Notes.txt")"
close_and_wait

log "# $failures failed"
[ "$failures" -eq 0 ]
