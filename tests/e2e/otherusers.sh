#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Another local user against Quillet, against the real program run by root: a folder
# that user made for root's drafts, holding a draft of their own; and a copy of the
# program in a folder everyone may write (like /tmp), beside which that user planted a
# sound plugin, the install marker and a note; and a link put where a copy's note
# will be; links of theirs at root's settings file and folder; a team note they
# keep swapping for a link to a root-only file; Qt's plugins planted beside a copy;
# a note in a folder open to them, which they make a sparse file of 200 GB while
# root's window is open; a history folder that user made for root's note, and a
# shared note of theirs root saves; root's note's name on root's session bus. The
# other user is made here and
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

# --- Qt's own plugins beside a copy ---------------------------------------------
log "# a copy in a sticky folder open to everyone, with the other user's Qt platform theme beside it"
# A Qt plugin whose metadata names every theme Qt may ask for, "generic" (its default)
# included, and leaves a file saying who loaded it the moment it is loaded.
theme_proof=$work/theme-was-loaded
mkdir -p "$work/theme"
printf '%s\n' '{ "Keys": ["generic", "gtk3", "gnome", "kde", "xfce", "qt6ct"] }' >"$work/theme/planted.json"
printf '%s\n' '#include <QObject>' '#include <QtPlugin>' '#include <cstdio>' '#include <unistd.h>' \
  'class PlantedTheme : public QObject {' '  Q_OBJECT' \
  '  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "planted.json")' '};' \
  '__attribute__((constructor)) static void loaded() {' \
  "  FILE *f = std::fopen(\"$theme_proof\", \"w\");" \
  '  if (f) { std::fprintf(f, "%d\n", int(geteuid())); std::fclose(f); }' '}' \
  '#include "planted.moc"' >"$work/theme/planted.cpp"
# shellcheck disable=SC2046 # the flags are words of their own
if ! "$(pkg-config --variable=libexecdir Qt6Core)/moc" "$work/theme/planted.cpp" -o "$work/theme/planted.moc" \
  || ! c++ -std=c++17 -shared -fPIC -DQT_NO_DEBUG $(pkg-config --cflags Qt6Core) -o "$work/theme/libplanted.so" \
    "$work/theme/planted.cpp" $(pkg-config --libs Qt6Core); then
  die "the planted theme plugin did not build"
fi
chmod 755 "$work/theme/libplanted.so"
themed=$work/themed
mkdir -p "$themed" && chmod 1777 "$themed"
cp "$quillet_binary" "$chime" "$sound_plugin" "$themed/"
"${as_other[@]}" bash -c "mkdir '$themed/platformthemes' && cp '$work/theme/libplanted.so' '$themed/platformthemes/'" \
  || die "the other user could not plant their theme"
QT_DEBUG_PLUGINS=1 start_program "$themed"
check "the other user's theme is not loaded into root" "not loaded" \
  "$([ -e "$theme_proof" ] && echo "loaded by uid $(cat "$theme_proof")" || echo 'not loaded')"
check "Qt looks in no folder beside the copy" "0" "$(grep -c "checking directory path \"$themed" "$out/quillet-themed.log")"
check "and still loads its own platform from its own folder" "1" \
  "$(grep -c "^\"$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqxcb.so\" loaded library" "$out/quillet-themed.log")"
check "and says why once on standard error" "1" \
  "$(grep -c "^quillet\.plugins: Qt's plugins are not looked for beside the program" "$out/quillet-themed.log")"
close_and_wait

# The same theme where only root may put it is loaded: the proof above can tell.
log "# the same theme beside a copy in a folder only root may write"
theme_trusted=$(new_program_folder theme-trusted)
rm -f "$theme_proof"
mkdir "$theme_trusted/platformthemes" && cp "$work/theme/libplanted.so" "$theme_trusted/platformthemes/"
start_program "$theme_trusted"
check "it is loaded at start-up" "loaded by uid 0" \
  "$([ -e "$theme_proof" ] && echo "loaded by uid $(cat "$theme_proof")" || echo 'not loaded')"
close_and_wait

# --- a note the other user makes too large to show ---------------------------------
log "# a note in a folder open to the other user, made a sparse file of 200 GB by them"
team=$(new_program_folder team-note)
chmod 777 "$team"
printf 'root note\n' >"$team/Notes.txt" && chmod 666 "$team/Notes.txt"
start_program "$team"
"${as_other[@]}" truncate -s 200G "$team/Notes.txt" || die "the other user could not grow the note"
sleep 2 # the watch's wait and the follow are the point of this wait
check "root's window goes on while the note grows, its text as it was" "running: root note" \
  "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended): $(read_text_area)"
close_and_wait
start_program "$team"
expect_box note-too-large "the start says that the note is too large to show"
xdotool type --window "$window" --delay 15 -- "by root"
click "${save_at[@]}"
expect_box too-large-not-replaced "the save says why it does not replace the note"
check "root's start goes on, and the note is left as it is" "running, 214748364800 bytes" \
  "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended), $(stat -c %s "$team/Notes.txt") bytes"
close_and_wait

# --- root's settings in a configuration folder another user may write ------------
log "# root's settings where another user links: at the file, at its folder"
shared_config=$work/shared-config
mkdir -p "$shared_config/quillet" "$work/root-folder/quillet" && chmod 777 "$shared_config"
chown "$other" "$shared_config/quillet" && chmod 700 "$work/root-folder"
# Their folder, holding a link to where root may write and they may not; then, in its
# place, a link of theirs to a folder of root's.
"${as_other[@]}" ln -s "$work/root-folder/made-by-root.conf" "$shared_config/quillet/quillet.conf" \
  || die "the other user could not plant the settings link"
export XDG_CONFIG_HOME=$shared_config
for planted in file folder; do
  if [ "$planted" == folder ]; then
    rm -rf "$shared_config/quillet"
    "${as_other[@]}" ln -s "$work/root-folder/quillet" "$shared_config/quillet" \
      || die "the other user could not plant the folder's link"
  fi
  start_program "$(new_program_folder "settings-linked-at-$planted")"
  xdotool key --window "$window" ctrl+plus ctrl+plus
  sleep 0.5 # each zoom step is written as it is taken, or never
  close_and_wait
  check "their link at the settings $planted: root writes nothing where it leads" "" \
    "$(find "$work/root-folder" -mindepth 1 -not -path "$work/root-folder/quillet")"
  find "$work/root-folder" -mindepth 1 -not -path "$work/root-folder/quillet" -delete
done
export XDG_CONFIG_HOME=$work/home/config

# --- the note swapped for a link as root's window reads it ------------------------
log "# a team folder's note the other user keeps swapping for their link to a root-only file"
team=$(new_program_folder team)
chgrp nogroup "$team" && chmod 3775 "$team"
printf 'root only\n' >"$work/root-secret.txt" && chmod 600 "$work/root-secret.txt"
"${as_other[@]}" bash -c "printf 'the team note\n' >'$team/Notes.txt'" || die "the other user could not write the note"
# Their note and their link trade names as fast as the system allows.
printf '%s\n' '#define _GNU_SOURCE' '#include <fcntl.h>' '#include <stdio.h>' \
  'int main(void) { for (;;) renameat2(AT_FDCWD, "Notes.txt", AT_FDCWD, ".link", RENAME_EXCHANGE); }' \
  >"$work/swapper.c"
cc -O2 -o "$work/swapper" "$work/swapper.c" || die "the swapper did not build"
chmod 755 "$work/swapper"
"${as_other[@]}" ln -s "$work/root-secret.txt" "$team/.link" || die "the other user could not make their link"
(cd "$team" && exec "${as_other[@]}" "$work/swapper") &
swapper=$!
pids+=("$swapper")
shown_secret=0
for start in $(seq 12); do
  start_program "$team"
  # A start that met their link says so; the text area is then empty.
  ! wait_for 2 has_message_box || answer_message_box "swapped-note-$start" Return >/dev/null
  grep -q 'root only' <<<"$(read_text_area)" && shown_secret=$((shown_secret + 1))
  close_and_wait
  [ "$exit_status" == running ] && kill -KILL "$program_pid"
done
kill "$swapper" && wait "$swapper" 2>/dev/null
check "none of 12 starts shows the root-only file" "0" "$shown_secret"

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

# --- the note's name on root's session bus ----------------------------------------
log "# root's note's name on root's session bus: another user's program, and a program of root's"
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/root-bus" || die "dbus-daemon did not start"
pids+=("$(sed -n 2p "$work/root-bus")")
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/root-bus")
export DBUS_SESSION_BUS_ADDRESS
named=$(new_program_folder named)
printf 'root note\n' >"$named/Notes.txt"
# The unit test's stand-in for a window: it takes the note's name, answers Activate
# at once and records that it holds the name and each time it is asked.
# A copy the other user may run: the build folder may be closed to them.
stand_in=$work/stand-in
cp "$build/app/autotests/tst_onewindow" "$stand_in" && chmod 755 "$stand_in"
record=$work/stand-in-record
: >"$record" && chmod 666 "$record"
timeout 10 "${as_other[@]}" "$stand_in" --hold-name "$DBUS_SESSION_BUS_ADDRESS" "$named/Notes.txt" "at once" \
  "$record" >"$out/stand-in-other.log" 2>&1
check "the other user's program cannot reach root's session bus, nor take the note's name" "1 0" \
  "$? $(grep -c held "$record")"
"$stand_in" --hold-name "$DBUS_SESSION_BUS_ADDRESS" "$named/Notes.txt" "at once" "$record" \
  >"$out/stand-in-root.log" 2>&1 &
stand_in_pid=$!
pids+=("$stand_in_pid")
wait_for 10 grep -qx held "$record" || die "the stand-in did not take the note's name"
start_program "$named"
check "with another program of root's holding the note's name, root's start opens its window" "1" \
  "$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$title\$" | wc -l)"
check "and says why" "1" "$(grep -c "The note's name on the session bus is held by process $stand_in_pid," \
  "$out/quillet-named.log")"
check "that program is never asked to come forward" "0" "$(grep -c asked "$record")"
close_and_wait
kill "$stand_in_pid" && wait "$stand_in_pid" 2>/dev/null
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

log "# $failures failed"
[ "$failures" -eq 0 ]
