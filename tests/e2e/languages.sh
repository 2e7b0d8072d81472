#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Quillet in each language it speaks, as a user whose locale is set to it meets it:
# the window's captions and names as a screen reader reads them, the text area's
# context menu (Qt's own entries among them), --help, and the restore question at
# start-up, which opens over the window. Under C everything is as it has always
# been, in English. Then each language again under a desktop font of 9, 12 and 16
# points: every caption whole.
#
#   languages.sh BUILD_FOLDER OUTPUT_FOLDER
#
# OUTPUT_FOLDER gets a screenshot of the window and of its context menu per language,
# and of the screen per language and font size.
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
translations=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../translations")
start_accessibility_bus

# What the program says for SOURCE (in CONTEXT) in LANGUAGE, as its translation file
# has it; the English itself for C. Key letters ("&") are left out, as a screen
# reader reads the name.
translated() { # language, context, source
  "$python" - "$translations/quillet_$1.ts" "$2" "$3" <<'EOF'
import re, sys
import xml.etree.ElementTree as tree
path, context, source = sys.argv[1:]
text = source
try:
    for c in tree.parse(path).getroot().iter("context"):
        if c.findtext("name") == context:
            for m in c.iter("message"):
                if m.findtext("source") == source:
                    text = m.findtext("translation")
except FileNotFoundError:
    pass
print(re.sub(r"&(?!&)", "", text))
EOF
}
tree_line() { # role, name
  "$python" "$atspi" "$program_pid" tree >"$work/tree.txt" && grep -qP "^$1\t\Q$2\E\t" "$work/tree.txt"
}
# The program in FOLDER under LOCALE, which only the program gets: the test's own
# shell keeps C, whose number format its timing relies on.
in_locale() { # folder, locale
  # shellcheck disable=SC2016 # expanded by the wrapper, when it runs
  printf '#!/bin/sh\nLANG=%s LC_ALL=%s LANGUAGE= exec "$(dirname "$0")/quillet" "$@"\n' "$2" "$2" >"$1/in-locale"
  chmod +x "$1/in-locale"
  echo "$1/in-locale"
}
present() { "$@" && echo present || echo absent; }

for language in C de fr es; do
  case $language in
    C) locale=C.UTF-8 ;;
    *) locale=$(locale -a | grep -i "^${language}_" | grep -i 'utf-\?8' | head -1) ;;
  esac
  [ -n "$locale" ] || die "no UTF-8 locale for $language is installed"
  log "# $language ($locale)"
  folder=$(new_program_folder "in-$language")
  program=$(in_locale "$folder" "$locale")
  printf 'Shopping:\n- milk\n' >"$folder/Notes.txt"

  check "$language: --help says what the program does in the language" "present" \
    "$(present grep -qF "$(translated "$language" CommandLine 'Keeps one plain-text note.')" \
      <("$program" --help))"

  start_program "$program"
  check "$language: the title stays as it is" "$title" "$(xdotool getwindowname "$window")"
  for name in "Save Changes" "Clear All"; do
    check "$language: the button for \"$name\"" "present" \
      "$(present tree_line 'push button' "$(translated "$language" MainWindow "$name")")"
  done
  check "$language: the frame's caption" "present" \
    "$(present tree_line panel "$(translated "$language" MainWindow Notes)")"
  shot "window-$language"

  xdotool mousemove --window "$window" "${text_at[@]}" click 3
  # Qt keeps its menus off the accessibility tree; the picture shows Qt's own
  # entries in the language too.
  wait_for 5 bash -c "xdotool search --onlyvisible --pid $program_pid | grep -vqx $window"
  import -window root "$out/menu-$language.png"
  xdotool key Escape
  close_and_wait
done

# A box at start-up opens over the window, not in a corner of the screen.
log "# the restore question opens over the window"
folder=$(new_program_folder restore)
program=$(in_locale "$folder" "$(locale -a | grep -i '^fr_FR.utf-\?8' | head -1)")
printf 'Shopping:\n' >"$folder/Notes.txt"
start_program "$program"
click "${text_at[@]}"
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 15 -- "- bread"
sleep 1.5 # the draft's delay: the draft holds the text only after it
kill -KILL "$program_pid"
wait_for 5 bash -c "! kill -0 $program_pid 2>/dev/null"
(cd "$work/elsewhere" && exec "$program") >"$out/quillet-restore-again.log" 2>&1 &
follow_program $! || die "the window did not appear again"
wait_for 10 has_message_box || die "no restore question"
box=$(message_box)
# Both as "x y width height" on the screen.
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
read -r wx wy ww wh <<<"$(geometry "$window")"
read -r bx by bw bh <<<"$(geometry "$box")"
cx=$((bx + bw / 2)) cy=$((by + bh / 2))
check_true "the box's centre ($cx, $cy) lies on the window ($wx, $wy, ${ww}x$wh)" "$cx $cy" \
  test $((cx >= wx && cx < wx + ww && cy >= wy && cy < wy + wh)) -eq 1
answer_message_box restore-over-window || die "the restore question did not go"
close_and_wait

# Under a larger desktop font, set in qt6ct as a user would: at 9 points, Qt's own
# size without a theme, the window is as drawn; larger, the window and its controls
# grow in proportion and stay fixed, and every caption is read whole off the screen
# (tesseract) within its control's place as a screen reader reports it.
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
export QT_QPA_PLATFORMTHEME=qt6ct
# Letters and digits only, in lower case and without accents: what OCR is sure of.
folded() { "$python" -c 'import sys, unicodedata
print("".join(c for c in unicodedata.normalize("NFKD", sys.argv[1]) if c.isalnum()).lower())' "$1"; }
# The text read off SHOT within "x y width height" on the screen, INSET pixels
# inside those edges (a button's border is no letter), folded.
read_off() { # shot, inset, x, y, width, height
  convert "$out/$1.png" -crop "$(($5 - 2 * $2))x$(($6 - 2 * $2))+$(($3 + $2))+$(($4 + $2))" +repage \
    -colorspace Gray -resize 300% -threshold 55% "$work/crop.png"
  folded "$(tesseract "$work/crop.png" - --psm 7 2>/dev/null)"
}
extents() { # role, name: "x y width height" on the screen
  "$python" "$atspi" "$program_pid" extents | awk -F '\t' -v role="$1" -v name="$2" \
    '$1 == role && $2 == name {print $3, $4, $5, $6; exit}'
}
fits_whole() { # what, shot, expected text, inset, x y width height
  local expected
  expected=$(folded "$3")
  check "$1 is read whole at $7x$8+$5+$6" "${expected:-(a text)}" "$(read_off "$2" "${@:4}")"
}
previous_width=0
for points in 9 12 16; do
  printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="Sans Serif,%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' "$points" \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
  for language in C de fr es; do
    case $language in
      C) locale=C.UTF-8 ;;
      *) locale=$(locale -a | grep -i "^${language}_" | grep -i 'utf-\?8' | head -1) ;;
    esac
    log "# $language at $points points"
    folder=$(new_program_folder "$language-$points")
    printf '' >"$folder/Notes.txt"
    start_program "$(in_locale "$folder" "$locale")"
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')
    width=${size%x*} height=${size#*x}
    if [ "$points" -eq 9 ]; then
      check "$language, $points pt: the window as drawn" 438x414 "$size"
    else
      check_true "$language, $points pt: the window larger than at the smaller font, in proportion" "$size" \
        test $((width > previous_width && height * 438 / 414 - width <= 2 && width - height * 438 / 414 <= 2)) -eq 1
    fi
    check "$language, $points pt: the window's size is fixed" "$width by $height, $width by $height" \
      "$(xprop -id "$window" WM_NORMAL_HINTS | awk -F'size: ' '/minimum size|maximum size/ {printf "%s%s", sep, $2; sep=", "}')"
    # The clock's time, as a screen reader has it, when the picture was taken; the
    # picture again until the window has been painted and the time held still (a
    # slow, sanitized run may need many tries to land within one second).
    clock=$(translated "$language" MainWindow Clock)
    shot=font-$points-$language
    for ((try = 0; try < 20; try++)); do
      before=$("$python" "$atspi" "$program_pid" tree | awk -F '\t' -v clock="$clock" '$2 == clock {print $3}')
      import -window root "$out/$shot.png"
      after=$("$python" "$atspi" "$program_pid" tree | awk -F '\t' -v clock="$clock" '$2 == clock {print $3}')
      read -r x y w h <<<"$(extents label "$clock")"
      [ -n "$after" ] && [ "$before" == "$after" ] && [ "$(read_off "$shot" 0 "$x" "$y" "$w" "$h")" == "$(folded "$after")" ] \
        && break
    done
    for name in "Save Changes" "Clear All"; do
      caption=$(translated "$language" MainWindow "$name")
      read -r x y w h <<<"$(extents 'push button' "$caption")"
      fits_whole "$language, $points pt: \"$caption\"" "$shot" "$caption" 2 "$x" "$y" "$w" "$h"
    done
    caption=$(translated "$language" MainWindow Notes)
    read -r x y w h <<<"$(extents panel "$caption")"
    # The frame's caption stands in its top edge, as high as the clock's line.
    read -r _ _ _ line <<<"$(extents label "$clock")"
    fits_whole "$language, $points pt: the frame's \"$caption\"" "$shot" "$caption" 2 "$x" "$y" "$((w / 2))" "$((line + 4))"
    # A label's text starts at its very edge.
    read -r x y w h <<<"$(extents label "$clock")"
    fits_whole "$language, $points pt: the clock's \"$after\"" "$shot" "$after" 0 "$x" "$y" "$w" "$h"
    close_and_wait
  done
  previous_width=$width
done

log "# $failures failed"
[ "$failures" -eq 0 ]
