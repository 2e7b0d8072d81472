#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# What a screen reader says of the real program: Orca, unattended, on a private
# session bus with AT-SPI, speaking through speech-dispatcher into a log instead of
# a sound card. After each step the words Orca gained are checked: the window, Tab
# through the controls, a save, a find that finds nothing, F3 with nothing found, a
# change made elsewhere to edited text, the save's question and the restore question;
# and that the clock, which changes every second, is never spoken.
#
#   speech.sh BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

start_accessibility_bus
wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
  die "the accessibility bus does not answer"

# --- speech-dispatcher, writing what it would say to a log ---------------------------
speechd=$work/speechd
spoken=$work/spoken.log
mkdir -p "$speechd/modules" "$speechd/logs"
: >"$spoken"
# Each line of the log: a timestamp, then the words of one utterance on one line.
cat >"$speechd/say" <<EOF
#!/bin/sh
printf '%s %s\n' "\$(date +%s.%N)" "\$(printf '%s' "\$1" | tr '\n' ' ')" >>'$spoken'
EOF
chmod 755 "$speechd/say"
cat >"$speechd/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
DefaultLanguage "en"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
EOF
cat >"$speechd/modules/log.conf" <<EOF
GenericExecuteSynth "$speechd/say \'\$DATA\' \$VOICE"
GenericCmdDependency "espeak-ng"
GenericLanguage "en" "en-us" "utf-8"
AddVoice "en" "MALE1" "en-us"
EOF
printf 'default_driver=null\n' >"$HOME/.libao"
speech-dispatcher -s -t 0 -C "$speechd" -c unix_socket -S "$speechd/socket" -L "$speechd/logs" \
  >"$out/speech-dispatcher.log" 2>&1 &
pids+=($!)
wait_for 10 test -S "$speechd/socket" || die "speech-dispatcher did not start"

# --- Orca ------------------------------------------------------------------------------
SPEECHD_ADDRESS=unix_socket:$speechd/socket orca --debug-file "$out/orca-debug.log" >"$out/orca.log" 2>&1 &
orca_pid=$!
disown "$orca_pid" # it ends itself with SIGKILL once it has shut down: no notice of that
pids+=("$orca_pid")
wait_for 30 grep -q 'Screen reader on' "$spoken" || die "Orca did not start (see orca.log)"

# The words Orca gained since the log had the given number of lines: waits for a
# first one (at most 10 s), then until the log has been quiet for 1.5 s (at most 20 s).
lines_now() { wc -l <"$spoken"; }
now_us() { echo "${EPOCHREALTIME/./}"; }
words_since() { # line count
  local size last_size=-1 last_change deadline=$((SECONDS + 20))
  wait_for 10 bash -c "((\$(wc -l <'$spoken') > $1))"
  last_change=$(now_us)
  while ((SECONDS < deadline)); do
    size=$(stat -c %s "$spoken")
    [ "$size" != "$last_size" ] && last_size=$size && last_change=$(now_us)
    (($(now_us) - last_change >= 1500000)) && break
    sleep 0.1
  done
  tail -n +$(($1 + 1)) "$spoken" | cut -d' ' -f2- | tr '\n' ' ' | sed 's/ *$//'
}
# Runs the command given, then checks the words Orca said: each of the phrases,
# separated by "|", and none of those written with a leading "!". Orca reads
# punctuation out ("Notes dot txt").
expect_said() { # name, phrases, command...
  local name=$1 from heard phrase wrong=() phrases
  IFS='|' read -ra phrases <<<"$2"
  shift 2
  from=$(lines_now)
  "$@"
  heard=$(words_since "$from")
  printf '%s\n  %s\n' "$name" "$heard" >>"$out/heard.txt"
  for phrase in "${phrases[@]}"; do
    if [ "${phrase:0:1}" == "!" ]; then
      grep -qiF -- "${phrase:1}" <<<"$heard" && wrong+=("$phrase")
    else
      grep -qiF -- "$phrase" <<<"$heard" || wrong+=("$phrase")
    fi
  done
  if [ ${#wrong[@]} -eq 0 ]; then
    log "ok   - $name: Orca said [$heard]"
  else
    log "FAIL - $name: Orca was to say [${phrases[*]}]; it said [$heard]"
    failures=$((failures + 1))
  fi
}
key() { xdotool key --clearmodifiers "$@"; }
# Opens the find box and waits for its field to hold the focus.
open_find() {
  key ctrl+f
  "$python" "$atspi" "$program_pid" focused "Find what" 2>>"$out/atspi.err"
}
# Types into the focused field of the find box, over what it held, and presses Enter.
find_typed() { # words
  key ctrl+a BackSpace
  xdotool type --delay 30 -- "$1"
  key Return
}
close_find() {
  key Escape
  "$python" "$atspi" "$program_pid" focused "Notes.txt" 2>>"$out/atspi.err"
}

# --- the window, its controls, a save ----------------------------------------------
folder=$(new_program_folder speaking)
printf 'one apple\ntwo apples\n' >"$folder/Notes.txt"
expect_said "the window appearing" "Quillet|Dravik|Notes dot txt text|one apple" start_program "$folder"
expect_said "Tab to Save Changes" "Save Changes push button" key Tab
expect_said "Tab to Clear All" "Clear All push button" key Tab
expect_said "Tab back to the text area" "Notes dot txt text" key Tab
expect_said "a save says Saved, not the bar's percentages" "Saved|!percent" key ctrl+s

log "# find"
expect_said "the find box opens" "Find what" open_find
expect_said "a find that finds nothing" "Cannot find|zzz" find_typed zzz
expect_said "the find box closes" "Notes dot txt" close_find
expect_said "F3 with nothing found" "Cannot find|zzz" key F3
key ctrl+End
open_find
expect_said "a find past the note's end" "Passed the end of the note|found again from its start" find_typed one
close_find
key ctrl+End
expect_said "F3 past the note's end" "Passed the end of the note|found again from its start" key F3

log "# changes made elsewhere"
their_version() { printf 'their version\n' >"$folder/Notes.txt"; }
key ctrl+End
xdotool type --delay 30 -- " three"
expect_said "an outside change to edited text" "was changed by another program|Save Changes asks which to keep" their_version
expect_said "the save's question" "changed outside Quillet|Replace|Load Theirs|Cancel" key ctrl+s
answer_message_box save-question Escape || die "the save's question did not go"
clock_words=$(cat "$spoken")

log "# the restore question"
xdotool type --delay 30 -- " four"
wait_for 5 bash -c "ls '$HOME'/state/quillet/* >/dev/null 2>&1"
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null
expect_said "the restore question after a killed run" "were not saved before Quillet ended|Restore|Discard" start_program "$folder"
answer_message_box restore-question Return || die "the restore question did not go"
close_and_wait

# The clock changed every second of the run, unspoken (Orca reads "03:08:12" as "03
# colon 08 colon 12", as in the restore question's time).
clock_pattern='[0-9]{1,2}( colon |:)[0-9]{2}( colon |:)[0-9]{2}'
check "the clock unspoken" "" "$(grep -oE "$clock_pattern" <<<"$clock_words" | head -3 | tr '\n' ' ')"
check_true "a time said would be caught" "$(tail -1 "$out/heard.txt" | grep -oE "$clock_pattern")" \
  grep -qE "$clock_pattern" "$out/heard.txt"

# Orca takes a while to end; the buses and speech-dispatcher go with the cleanup.
kill "$orca_pid"
wait_for 20 bash -c "! kill -0 $orca_pid" || log "     Orca did not end on SIGTERM; it is killed"

log "# $failures failed"
[ "$failures" -eq 0 ]
