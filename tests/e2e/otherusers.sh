#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Another local user against Quillet, against the real program run by root: a folder
# that user made for root's drafts, holding a draft of their own; and a copy of the
# program in a folder everyone may write (like /tmp), beside which that user planted a
# sound plugin, the install marker and a note; and a link put where a copy's note
# will be; a history folder that user made for root's note, and a shared note of theirs
# root saves. The other user is made here and
# removed at the end, with their files.
#
#   otherusers.sh BUILD_FOLDER OUTPUT_FOLDER
#
# Exits with 77 (skipped) when not run as root, who alone can make a user.
set -uo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP - making a second user and acting as them needs root"
  exit 77
fi
build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

other=qlt-other-$$-$RANDOM
useradd --no-create-home --no-user-group --gid nogroup --shell /usr/sbin/nologin "$other" \
  || die "could not make the user $other"
# Their files all lie in the work folder, which cleanup removes.
trap 'cleanup; userdel "$other"' EXIT
other_home=$work/other-home
mkdir -p "$other_home" "$work/elsewhere" && chown "$other" "$other_home" && chmod 700 "$other_home" && chmod 777 "$work/elsewhere"
as_other=(setpriv --reuid="$other" --regid=nogroup --clear-groups
  env HOME="$other_home" XDG_RUNTIME_DIR="$other_home" XDG_DATA_HOME="$other_home/data"
  XDG_CONFIG_HOME="$other_home/config")

# A plugin that leaves a file, saying who loaded it, the moment it is loaded.
proof=$work/plugin-was-loaded
printf '%s\n' '#include <stdio.h>' '#include <unistd.h>' \
  '__attribute__((constructor)) static void loaded(void) {' \
  "  FILE *f = fopen(\"$proof\", \"w\");" \
  '  if (f) { fprintf(f, "%d\n", (int)geteuid()); fclose(f); }' '}' >"$work/plugin.c"
cc -shared -fPIC -o "$work/planted.so" "$work/plugin.c" || die "the planted plugin did not build"
chmod 755 "$work/planted.so"

# --- a folder for root's drafts, made by the other user ---------------------------
log "# a draft folder another user made, holding their draft of root's note"
copy=$(new_program_folder victim-copy)
printf 'root note\n' >"$copy/Notes.txt"
shared_state=$work/shared-state
mkdir -p "$shared_state" && chmod 1777 "$shared_state"
# The other user runs root's copy with the same state folder, so that their draft
# names root's note, and leaves it unsaved.
(cd "$work/elsewhere" && exec "${as_other[@]}" XDG_STATE_HOME="$shared_state" "$copy/quillet") \
  >"$out/quillet-other.log" 2>&1 &
follow_program $! || die "the other user's window did not appear"
xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- "planted text"
sleep 1.5 # the draft's delay is the point of this wait
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
chmod 777 "$shared_state/quillet"
check "the other user's draft is in place" "1 $other" \
  "$(find "$shared_state/quillet" -name '*.draft' | wc -l) $(stat -c %U "$shared_state/quillet")"

export XDG_STATE_HOME=$shared_state
start_program "$copy"
expect_box drafts-not-kept "root is told that no drafts are kept"
check "the other user's text is not offered as root's" "root note" "$(read_text_area)"
if wait_for 2 has_message_box; then
  log "FAIL - a second message box appeared"
  failures=$((failures + 1))
  answer_message_box unexpected-box >/dev/null
fi
xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- "unsaved"
sleep 1.5 # the draft's delay is the point of this wait
check "no draft of root's lands in the other user's folder, and theirs stays" "0 of root's, 1 of theirs" \
  "$(find "$shared_state/quillet" -name '*.draft' -user root | wc -l) of root's, $(find "$shared_state/quillet" -name '*.draft' -user "$other" | wc -l) of theirs"
close_and_wait
export XDG_STATE_HOME=$work/home/state

# --- a copy in a folder everyone may write ----------------------------------------
log "# a copy in a sticky folder open to everyone, with the other user's plugin, marker and note"
shared=$work/shared
mkdir -p "$shared" && chmod 1777 "$shared"
cp "$quillet_binary" "$chime" "$shared/"
"${as_other[@]}" bash -c "cp '$work/planted.so' '$shared/quillet_sound.so' && : >'$shared/installed-copy' \
  && printf 'the other user'\''s note\n' >'$shared/Notes.txt'" || die "the other user could not plant their files"
start_program "$shared"
check "the note beside the program is shown" "the other user's note" "$(read_text_area)"
xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- "by root"
click "${save_at[@]}"
wait_for 10 grep -q '^quillet\.sound: No sound' "$out/quillet-shared.log"
check "the first save's sound does not load the planted plugin" "not loaded" \
  "$([ -e "$proof" ] && echo "loaded by uid $(cat "$proof")" || echo 'not loaded')"
check "and says so once on standard error" "1" "$(grep -c '^quillet\.sound: No sound' "$out/quillet-shared.log")"
check "the marker is not believed: the save goes beside the program" "by root" "$(grep -o 'by root' "$shared/Notes.txt")"
check "and the other user's note is not brought into root's data folder" "absent" \
  "$([ -e "$XDG_DATA_HOME/quillet/Notes.txt" ] && echo present || echo absent)"
close_and_wait

# --- a link put where the note will be --------------------------------------------
log "# a link the other user puts at the missing Notes.txt of a copy in a folder they may write"
linked=$(new_program_folder link-planted)
chmod 777 "$linked" # open to them, and not sticky: the kernel follows their links here
printf 'root only\n' >"$work/root-only.txt" && chmod 600 "$work/root-only.txt"
start_program "$linked"
"${as_other[@]}" ln -s "$work/root-only.txt" "$linked/Notes.txt" || die "the other user could not plant the link"
xdotool type --window "$window" --delay 15 -- "by root"
click "${save_at[@]}"
expect_box link-not-followed "the save says why it does not write"
check "root's file behind the link is untouched" "root only" "$(cat "$work/root-only.txt")"
check "the link stays theirs" "$other" "$(stat -c %U "$linked/Notes.txt")"
close_and_wait

# The same plugin where only root may put it is loaded: the proof above can tell.
log "# the same plugin in a folder only root may write"
trusted=$(new_program_folder trusted)
cp "$work/planted.so" "$trusted/quillet_sound.so"
start_program "$trusted"
xdotool type --window "$window" --delay 15 -- "x"
click "${save_at[@]}"
wait_for 10 test -s "$proof"
check "it is loaded at the first save" "loaded by uid 0" \
  "$([ -e "$proof" ] && echo "loaded by uid $(cat "$proof")" || echo 'not loaded')"
close_and_wait

# --- the history of root's note --------------------------------------------------
log "# a history folder the other user made beforehand for root's note, in a data folder open to them"
shared_data=$work/shared-data
mkdir -p "$shared_data" && chmod 1777 "$shared_data"
planted=$(new_program_folder history-planted)
printf 'root note\n' >"$planted/Notes.txt"
their_history=$shared_data/quillet/history/$(printf '%s' "$planted/Notes.txt" | sha256sum | cut -c1-32)
"${as_other[@]}" bash -c "mkdir -p '$their_history' && chmod 755 '$shared_data/quillet' '$shared_data/quillet/history' \
  '$their_history' && printf 'planted version\n' >'$their_history/20260101-000000-000.txt'" \
  || die "the other user could not make the history folder"
export XDG_DATA_HOME=$shared_data
start_program "$planted"
xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- " by root"
click "${save_at[@]}"
expect_box history-not-kept "root is told that versions are not being kept"
wait_for 5 grep -q "by root" "$planted/Notes.txt"
check "root writes nothing in the data folder they made" "0" "$(find "$shared_data" -mindepth 1 -user root | wc -l)"
# Listed, their version would be the newest, selected, and Restore would put it in.
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key ctrl+shift+h
wait_for 10 xdotool search --all --onlyvisible --pid "$program_pid" --name '^History$' \
  || log "FAIL - History… opens no box"
xdotool key alt+r && sleep 0.5 && xdotool key Escape
wait_for 5 bash -c "! xdotool search --all --onlyvisible --pid $program_pid --name '^History\$'"
check "their version is not listed for root to restore" "$(printf 'root note\n by root')" "$(read_text_area)"
close_and_wait
export XDG_DATA_HOME=$work/home/data

log "# a shared note of theirs (0666, in a folder open to them) saved by root, its owner holding it open"
shared_note=$(new_program_folder shared-note)
chmod 1777 "$shared_note"
"${as_other[@]}" bash -c "printf 'their shared note\n' >'$shared_note/Notes.txt' && chmod 666 '$shared_note/Notes.txt'" \
  || die "the other user could not write their note"
go=$work/elsewhere/rewrite-now
"${as_other[@]}" bash -c "exec 3<>'$shared_note/Notes.txt'; for ((i = 0; i < 300; i++)); do [ -e '$go' ] && break; \
  sleep 0.1; done; printf 'REWRITTEN' >&3" &
holder=$!
pids+=("$holder")
start_program "$shared_note"
xdotool key --window "$window" ctrl+End && xdotool type --window "$window" --delay 15 -- "by root"
click "${save_at[@]}"
wait_for 5 grep -q "by root" "$shared_note/Notes.txt"
check "root saves their note" "by root" "$(grep -o 'by root' "$shared_note/Notes.txt")"
root_history=$XDG_DATA_HOME/quillet/history/$(printf '%s' "$shared_note/Notes.txt" | sha256sum | cut -c1-32)
wait_for 5 bash -c "[ -n \"\$(find '$root_history' -type f -name '*.txt' 2>/dev/null)\" ]"
: >"$go"
wait "$holder"
kept=$(find "$root_history" -type f -name '*.txt' | head -1)
check "the version root keeps is a copy of root's own" "1 root 600" \
  "$(find "$root_history" -type f -name '*.txt' | wc -l) $(stat -c '%U %a' "${kept:-/nonexistent}")"
check "and their rewrite through the file they held open does not reach it" "their shared note" "$(cat "${kept:-/dev/null}")"
close_and_wait

log "# $failures failed"
[ "$failures" -eq 0 ]
