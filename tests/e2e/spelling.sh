#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Spelling checked as a user meets it, with the desktop's own dictionaries (Debian's
# hunspell-en-us and hunspell-de-de), under an English and a German locale: a line
# with misspelt words shows the wavy underline on the screen and a correct line
# none, and the context menu over a misspelt word offers the right word first, which
# replaces it.
#
#   spelling.sh BUILD_FOLDER OUTPUT_FOLDER
#
# OUTPUT_FOLDER gets the window and its context menu in each language.
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

for dictionary in en_US de_DE; do
  [ -f "/usr/share/hunspell/$dictionary.dic" ] || die "Debian's hunspell dictionary $dictionary is not installed"
done

# The text area's place in the window's client area (its controls are placed in
# twips, 15 to a pixel), inside its frame.
area=(20 28 400 330)

# Where the lines of text and the marks are on screenshot SHOT: for each line of
# text, "top bottom red-pixels first-red-x", top to bottom.
lines_of() { # shot
  "$python" - "$out/$1.png" "${area[@]}" <<'PY'
import subprocess, sys
path, left, top, right, bottom = sys.argv[1], *map(int, sys.argv[2:])
ppm = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout
# P6 header: magic, width, height, maximum, then the pixels.
parts = ppm.split(maxsplit=4)
width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
def rgb(x, y):
    at = 3 * (y * width + x)
    return pixels[at], pixels[at + 1], pixels[at + 2]
def dark(p): return max(p) < 110
def red(p): return p[0] > p[1] + 60 and p[0] > p[2] + 60
rows = [y for y in range(top, min(bottom, height)) if any(dark(rgb(x, y)) for x in range(left, right))]
bands = []
for y in rows:
    if bands and y - bands[-1][1] <= 2:
        bands[-1][1] = y
    else:
        bands.append([y, y])
for first, last in bands:
    # The marks lie under the glyphs, down to the next line's top.
    reds = [x for y in range(first, last + 6) for x in range(left, right) if red(rgb(x, y))]
    print(first, last, len(reds), min(reds) if reds else -1)
PY
}
# The program in FOLDER under LOCALE, which only the program gets.
in_locale() { # folder, locale
  # shellcheck disable=SC2016 # expanded by the wrapper, when it runs
  printf '#!/bin/sh\nLANG=%s LC_ALL=%s LANGUAGE= exec "$(dirname "$0")/quillet" "$@"\n' "$2" "$2" >"$1/in-locale"
  chmod +x "$1/in-locale"
  echo "$1/in-locale"
}

run_language() { # name, locale, correct line, misspelt line, misspelt word, its correction
  local name=$1 locale=$2 correct=$3 misspelt=$4 word=$5 right=$6 folder program marks
  log "# $name ($locale)"
  folder=$(new_program_folder "spelling-$name")
  printf '%s\n%s\n' "$correct" "$misspelt" >"$folder/Notes.txt"
  program=$(in_locale "$folder" "$locale")
  start_program "$program"
  # The marks come once the text has been still a moment.
  local tries=0
  while ((tries++ < 40)); do
    shot "window-$name"
    marks=$(lines_of "window-$name")
    [ "$(awk 'NR == 2 {print $3}' <<<"$marks")" -gt 0 ] 2>/dev/null && break
    sleep 0.25
  done
  log "lines (top bottom red first-red-x):"
  log "$marks"
  check "$name: two lines of text on the screen" 2 "$(wc -l <<<"$marks")"
  check "$name: the correct line has no mark" 0 "$(awk 'NR == 1 {print $3}' <<<"$marks")"
  check_true "$name: the misspelt line is marked" "$(awk 'NR == 2 {print $3}' <<<"$marks") red pixels" \
    test "$(awk 'NR == 2 {print $3}' <<<"$marks")" -gt 10

  # The first mark of the second line is under the first misspelt word.
  local x y
  x=$(awk 'NR == 2 {print $4 + 6}' <<<"$marks")
  y=$(awk 'NR == 2 {print int(($1 + $2) / 2)}' <<<"$marks")
  xdotool mousemove --window "$window" "$x" "$y" click 3
  wait_for 5 bash -c "xdotool search --onlyvisible --pid $program_pid | grep -vqx $window" \
    || die "$name: no context menu"
  local menu
  menu=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window" | head -1)
  wait_for 5 bash -c "xwininfo -id $menu 2>/dev/null | grep -q IsViewable"
  import -window root "$out/menu-$name.png"
  # The first entry is the dictionary's first suggestion: take it.
  xdotool key Down Return
  wait_for 5 bash -c "! xdotool search --onlyvisible --pid $program_pid | grep -vqx $window"
  local text
  text=$(read_text_area)
  check "$name: the first suggestion replaced \"$word\"" "${misspelt/$word/$right}" "$(sed -n 2p <<<"$text")"
  check "$name: the correct line is as it was" "$correct" "$(sed -n 1p <<<"$text")"
  close_and_wait
}

run_language English en_US.UTF-8 "The house is on the hill." "The hosue is on teh hill." hosue house
run_language German de_DE.UTF-8 "Die Katze sitzt auf dem Dach." "Die Katzze sitzt auf dme Dach." Katzze Katze

log "# $failures failed"
[ "$failures" -eq 0 ]
