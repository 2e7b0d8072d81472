#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
#
# One note on two machines: two Syncthing instances on this machine, each with its
# own home, keys and copy of a shared folder, keep the folder in step over
# 127.0.0.1 only. A Quillet on each side opens the note through a link from its
# program folder into its copy. When both save while the engines are kept apart,
# the window whose save lost says so (read as a screen reader reads it), keeps its
# text whatever the engines then delete, and puts it back. Every wait is bounded;
# everything started is ended by its PID when the script ends.
#
# Usage: syncing.sh BUILD_DIR OUTPUT_DIR
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

free_port() { "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
sync_config=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/syncthing_config.py
declare -A listen_port gui_port api_key device_id

# --- two machines ------------------------------------------------------------------
for side in a b; do
  home=$work/machine-$side
  mkdir -p "$home/shared/.stfolder"
  HOME=$home syncthing generate --home="$home/config" --no-default-folder >"$out/syncthing-$side-generate.log" 2>&1 ||
    die "syncthing generate failed"
  device_id[$side]=$(HOME=$home syncthing serve --home="$home/config" --device-id)
  listen_port[$side]=$(free_port)
  gui_port[$side]=$(free_port)
  api_key[$side]=key-$side-$RANDOM$RANDOM
done
for side in a b; do
  other=$([ "$side" == a ] && echo b || echo a)
  "$python" "$sync_config" "$work/machine-$side/config" "${listen_port[$side]}" "${gui_port[$side]}" \
    "${api_key[$side]}" "$work/machine-$side/shared" "${device_id[$other]}" "${listen_port[$other]}" ||
    die "the Syncthing configuration could not be written"
done
for side in a b; do
  home=$work/machine-$side
  HOME=$home STNODEFAULTFOLDER=1 STNOUPGRADE=1 syncthing serve --home="$home/config" --no-browser --no-restart \
    --no-upgrade --logfile="$out/syncthing-$side.log" </dev/null >"$out/syncthing-$side.out" 2>&1 &
  pids+=($!)
done
rest() { # side, path
  curl -sf --max-time 5 -H "X-API-Key: ${api_key[$1]}" "http://127.0.0.1:${gui_port[$1]}/rest/$2"
}
connected() { rest "$1" system/connections | "$python" -c 'import json, sys
sys.exit(0 if any(c["connected"] for c in json.load(sys.stdin)["connections"].values()) else 1)'; }
log "# two Syncthing instances, on 127.0.0.1 only"
{ wait_for 60 connected a && wait_for 30 connected b; } || die "the two Syncthing instances did not connect"
check "A listens on 127.0.0.1 only" "tcp://127.0.0.1:${listen_port[a]}" \
  "$(rest a system/config | "$python" -c 'import json, sys; print(*json.load(sys.stdin)["options"]["listenAddresses"])')"

note_a=$work/machine-a/shared/Notes.txt note_b=$work/machine-b/shared/Notes.txt
printf 'Shopping list' >"$note_a"
wait_for 30 bash -c "[ \"\$(cat '$note_b' 2>/dev/null)\" == 'Shopping list' ]" || die "the note did not reach B"

# --- a Quillet on each side ---------------------------------------------------------
# Started on the accessibility bus, so that what a window says is read as a screen
# reader hears it.
start_accessibility_bus
declare -A win pid
for side in a b; do
  folder=$(new_program_folder "quillet-$side")
  ln -s "$work/machine-$side/shared/Notes.txt" "$folder/Notes.txt"
  start_program "$folder"
  win[$side]=$window pid[$side]=$program_pid
  xdotool windowmove "$window" "$([ "$side" == a ] && echo 0 || echo 512)" 0
done
use() { # side: the helpers act on its window
  window=${win[$1]} program_pid=${pid[$1]}
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
}
type_line() { # side, text: a line of it at the text's end
  use "$1"
  click "${text_at[@]}"
  xdotool key --window "$window" ctrl+End Return
  xdotool keyup Control_L
  xdotool type --window "$window" -- "$2"
}
# Ctrl+S, pressed again should the window not have taken it as its own yet (a window
# just activated may not know it is active), until the note is written or the
# window asks something.
save() { # side
  local try
  use "$1"
  touch "$work/before-save"
  for ((try = 0; try < 5; try++)); do
    xdotool key --window "$window" ctrl+s
    xdotool keyup Control_L
    wait_for 2 bash -c "[ '$work/machine-$1/shared/Notes.txt' -nt '$work/before-save' ]" && return 0
    has_message_box && return 0
  done
  log "FAIL - the window of $1 did not save"
  failures=$((failures + 1))
}
shows() { # side, text: the window shows exactly that
  use "$1"
  [ "$(read_text_area)" == "$2" ]
}
# What a screen reader reads of the window and its box, one accessible a line.
box_text() { timeout 60 "$python" "$atspi" "$program_pid" tree 2>>"$out/atspi.err"; }
# The versions the Quillets kept of what left their windows.
kept_versions=$XDG_DATA_HOME/quillet/history
in_kept_versions() { grep -rqF -- "$1" "$kept_versions" 2>/dev/null; } # text

log "# A saves; B's window, unedited, shows A's text"
text=$'Shopping list'
seconds=()
for round in 1 2 3; do
  type_line a "milk $round"
  text+=$'\n'"milk $round"
  save a
  start=$(date +%s.%N)
  if wait_for 30 shows b "$text"; then
    seconds+=("$(echo "$(date +%s.%N) - $start" | bc)")
  else
    seconds+=(timeout)
  fi
done
median=$(printf '%s\n' "${seconds[@]}" | sort -g | sed -n 2p)
log "# from A's save to B's window: ${seconds[*]} s, median $median s"
check "B's window shows A's text within 15 s (median)" "yes" \
  "$([ "$median" != timeout ] && (($(echo "$median <= 15" | bc))) && echo yes || echo "no: $median")"

log "# B has unsaved text when A's save arrives"
type_line b "B unsaved"
mine=$text$'\nB unsaved'
type_line a "A saved"
save a
theirs=$text$'\nA saved'
wait_for 30 bash -c "grep -q 'A saved' '$note_b'" || log "FAIL - A's save did not reach B"
use b
check_true "B is told, over its window" "a notice" wait_for 10 has_notice
check "B's text stays" "$mine" "$(read_text_area)"
save b
check_true "B's save asks; Load Theirs" "answered" answer_message_box b-asks alt+l
check "Load Theirs shows A's text" "$theirs" "$(read_text_area)"
click "${text_at[@]}"
xdotool key --window "$window" ctrl+z
xdotool keyup Control_L
check "Ctrl+Z gives B's text back" "$mine" "$(read_text_area)"

type_line a "A again"
save a
wait_for 30 bash -c "grep -q 'A again' '$note_b'" || log "FAIL - A's second save did not reach B"
wait_for 10 has_notice
save b
check_true "B's save asks again; Replace" "answered" answer_message_box b-replaces alt+r
check "B's note holds B's text" "$mine" "$(cat "$note_b")"
check_true "synced back, A's window shows B's text" "shown" wait_for 30 shows a "$mine"
# B's Replace dropped the lines A had saved: A's window says so, and keeps them.
use a
if wait_for 30 has_message_box; then
  told=$(box_text)
  check "A is told B's version replaced its save" "yes" \
    "$(grep -q "replaced by a version written outside Quillet" <<<"$told" && echo yes || echo "no: $told")"
  check_true "A's window says so" "closed" answer_message_box a-told-replaced Escape
else
  log "FAIL - A's window did not say its save was replaced"
  failures=$((failures + 1))
fi
check_true "A's save that B replaced is kept" "kept" in_kept_versions "A again"

log "# both save different texts at once"
# As two machines apart save before either save is carried across: the engines are
# kept apart while both save, until each has seen its own change.
post() { curl -sf --max-time 5 -X POST -H "X-API-Key: ${api_key[$1]}" "http://127.0.0.1:${gui_port[$1]}/rest/$2"; }
sequence() { rest "$1" "db/status?folder=notes" | "$python" -c 'import json, sys; print(json.load(sys.stdin)["sequence"])'; }
post a "system/pause?device=${device_id[b]}"
post b "system/pause?device=${device_id[a]}"
apart() { ! connected a && ! connected b; }
wait_for 15 apart || log "FAIL - the engines did not stop talking to each other"
declare -A before
for side in a b; do before[$side]=$(sequence "$side"); done
type_line a "A at once"
type_line b "B at once"
save a
save b
seen_since() { (($(sequence "$1") > $2)); } # side, sequence: the engine has scanned a change since
for side in a b; do
  wait_for 30 seen_since "$side" "${before[$side]}" || log "FAIL - the engine of $side did not see its save"
done
# One side at a time: two engines dialling each other at the same instant may both
# wait out their greeting and try again only minutes later.
post b "system/resume?device=${device_id[a]}"
sleep 2
post a "system/resume?device=${device_id[b]}"
{ wait_for 60 connected a && wait_for 30 connected b; } || log "FAIL - the engines did not talk to each other again"
conflicts="$work/machine-*/shared/Notes.sync-conflict-*"
wait_for 60 compgen -G "$conflicts" >/dev/null
found=$(cat "$work"/machine-*/shared/Notes*.txt)
use a
found+=$(read_text_area)
use b
found+=$(read_text_area)
# Which side keeps which version is the engine's to decide; what must hold is that
# no text is lost. The conflict copy is reported: in one run of several the engine
# kept none (the pause seemed not to hold), and both texts were found all the same.
log "# a conflict copy: $(compgen -G "$conflicts" >/dev/null && echo kept || echo 'none this time')"
check "A's text is on disk or in a window" "yes" "$(grep -q 'A at once' <<<"$found" && echo yes || echo no)"
check "B's text is on disk or in a window" "yes" "$(grep -q 'B at once' <<<"$found" && echo yes || echo no)"

log "# the window whose save lost says so, keeps it and puts it back"
# Once the engines agree, the note holds one side's line: the other side lost.
agreed() { [ -f "$note_a" ] && cmp -s "$note_a" "$note_b"; }
check_true "the two notes come to the same version" "agreed" wait_for 60 agreed
if grep -q 'A at once' "$note_a"; then loser=b lost='B at once'; else loser=a lost='A at once'; fi
log "# $loser lost"
use "$loser"
if wait_for 40 has_message_box; then
  told=$(box_text)
  printf '%s\n' "$told" >"$out/lost-save-told.txt"
  # The copy the engine kept of the lost save, on the loser's side, is named.
  copy=$(grep -lF -- "$lost" "$work/machine-$loser/shared/"Notes.sync-conflict-* 2>/dev/null | head -1)
  said="Another machine's save won"
  [ -n "$copy" ] || said="replaced by a version written outside Quillet"
  check "the losing window says another machine's save won" "yes" \
    "$(grep -qF "$said" <<<"$told" && grep -qF -- "$copy" <<<"$told" && echo yes || echo "no: $told")"
else
  log "FAIL - the losing window said nothing"
  failures=$((failures + 1))
fi
check_true "the lost save is in the window's kept versions" "kept" in_kept_versions "$lost"
# The engines delete conflict copies (beyond maxConflicts): deleted on both sides,
# each saved line is still somewhere.
rm -f "$work"/machine-*/shared/Notes.sync-conflict-*
for line in 'A at once' 'B at once'; do
  check "with every conflict copy deleted, \"$line\" is kept" "yes" \
    "$( (grep -qF "$line" "$note_a" || in_kept_versions "$line") && echo yes || echo no)"
done
check_true "Put Back" "answered" answer_message_box lost-save-put-back Return
use "$loser"
after=$(read_text_area)
check "Put Back adds the lost line to the note's end" "yes" \
  "$( [ "$(tail -n1 <<<"$after")" == "$lost" ] && [ "$(head -n -1 <<<"$after")" == "$(cat "$note_a")" ] && echo yes ||
    echo "no: $after")"
save "$loser"
check_true "saved, both notes hold both lines" "both" wait_for 30 bash -c \
  "grep -q 'A at once' '$note_a' && grep -q 'B at once' '$note_a' && cmp -s '$note_a' '$note_b'"
ls -l "$work"/machine-*/shared/ >"$out/shared-folders.txt"
cp "$work/machine-a/config/config.xml" "$out/syncthing-a-config.xml"

for side in a b; do
  use "$side"
  close_and_wait
done
log "# $failures failed"
[ "$failures" -eq 0 ]
