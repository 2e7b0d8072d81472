#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# The note's history against the real program: three saves and Clear All with a
# save, then History… (Ctrl+Shift+H) restores each earlier text exactly, one undo
# away; a save that replaces another program's version keeps that version too; a
# version put in place of a save, dropping its line, is told in a box that leaves
# the keyboard to the text area, and Put Back gives the line back.
#
#   history.sh BUILD_FOLDER OUTPUT_FOLDER
#
# OUTPUT_FOLDER gets a screenshot of the history box.
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

type_at_end() { xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- "$1"; }
# The text area's text; empty when it holds none (nothing then reaches the clipboard).
text_now() {
  local text
  text=$(read_text_area 2>/dev/null)
  [[ $text == clipboard-before-* ]] && text=
  printf '%s' "$text"
}
history_box() { xdotool search --all --onlyvisible --pid "$program_pid" --name '^History$' 2>/dev/null | head -1; }
# The versions kept, newest first (their names sort by the time they were replaced).
versions() { find "$XDG_DATA_HOME/quillet/history" -type f -name '*.txt' 2>/dev/null | sort -r; }
# Opens the history box by its key and gives it the focus; sets box.
open_history() {
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  xdotool key ctrl+shift+h
  wait_for 10 bash -c "[ -n \"\$(xdotool search --all --onlyvisible --pid $program_pid --name '^History\$' 2>/dev/null)\" ]" ||
    return 1
  box=$(history_box)
  timeout 5 xdotool windowactivate --sync "$box" >/dev/null 2>&1
  wait_for 5 bash -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" == $box ]"
}

folder=$(new_program_folder notes)
printf 'caf\xe9\r\nzero' >"$folder/Notes.txt" # Windows-1252, CR LF
cp "$folder/Notes.txt" "$work/first"
start_program "$folder"
for word in one two three; do
  type_at_end " $word"
  xdotool key --window "$window" ctrl+s
  wait_for 5 grep -q "$word" "$folder/Notes.txt"
done
# What the text area held before each save, newest first.
texts=("$(printf 'café\nzero one two three')" "$(printf 'café\nzero one two')" "$(printf 'café\nzero one')"
       "$(printf 'café\nzero')")
click "${clear_at[@]}"
xdotool key --window "$window" ctrl+s
wait_for 5 bash -c "[ ! -s '$folder/Notes.txt' ]"
check "Clear All and a save empty the note" 0 "$(stat -c %s "$folder/Notes.txt")"
wait_for 5 bash -c "[ \$(find '$XDG_DATA_HOME/quillet/history' -type f -name '*.txt' | wc -l) -ge 4 ]"
mapfile -t kept < <(versions)
check "each save kept the version it replaced" 4 "${#kept[@]}"
check_true "the first version kept byte for byte" "${kept[3]:-none}" cmp -s "$work/first" "${kept[3]:-/nonexistent}"
check "versions are the user's alone" "700 600" \
  "$(stat -c %a "$(dirname "${kept[0]:-/}")") $(stat -c %a "${kept[0]:-/}")"

for row in 0 1 2 3; do
  if ! open_history; then
    log "FAIL - History… opens no box"
    failures=$((failures + 1))
    continue
  fi
  [ "$row" -eq 0 ] && import -window root "$out/history-box.png"
  for ((down = 0; down < row; down++)); do xdotool key Down; done
  xdotool key alt+r
  wait_for 5 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable"
  xdotool keyup Alt_L Alt_R 2>/dev/null
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  check "version $((row + 1)) restored exactly" "${texts[row]}" "$(text_now)"
  xdotool key ctrl+z
  check "the restore is one undo away" "" "$(text_now)"
done
check "restoring saves nothing" 0 "$(stat -c %s "$folder/Notes.txt")"

log "# a save that replaces another program's version keeps it"
printf 'their version\n' >"$work/theirs" && mv "$work/theirs" "$folder/Notes.txt"
type_at_end "ours"
click "${save_at[@]}"
expect_box replace-question "the save asks first" alt+r
wait_for 5 grep -q ours "$folder/Notes.txt"
check "Replace saves" "ours" "$(cat "$folder/Notes.txt")"
wait_for 5 bash -c "[ \$(find '$XDG_DATA_HOME/quillet/history' -type f -name '*.txt' | wc -l) -ge 5 ]"
check "their version is kept in the history" "their version" "$(cat "$(versions | head -1)")"

log "# a save that another version replaced is told without taking the keys"
# As a sync engine does: their version, lacking the line saved, put in by a rename.
printf 'another\n' >"$work/theirs" && mv "$work/theirs" "$folder/Notes.txt"
for ((try = 0; try < 20; try++)); do
  [ "$(text_now)" == another ] && break
  sleep 0.5
done
check "the unedited window follows their version" "another" "$(text_now)"
# The box comes after its wait for a conflict copy, while the user types letters of
# its buttons.
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --window "$window" ctrl+End
typed='' after=-1
for ((round = 0; round < 60 && after < 5; round++)); do
  xdotool type --delay 40 -- "cap pen "
  typed+="cap pen "
  ((after >= 0)) && after=$((after + 1))
  ((after < 0)) && has_message_box && after=0
done
check "the box came while typing, and typing went on" 5 "$after"
check "the window kept the keyboard" "$window" "$(xdotool getactivewindow 2>/dev/null)"
check_true "Put Back, by Alt+P in the box" "answered" answer_message_box lost-save-box alt+p
check "every letter typed is in the text area, and Put Back adds the line saved, once" "$(printf 'another\n%s\nours' "$typed")" "$(text_now)"
close_and_wait

[ "$failures" -eq 0 ] || exit 1
log "all passed"
