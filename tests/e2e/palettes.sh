#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Every text in the window reads on its background under a light, a dark and a
# high-contrast palette: the real program in the Fusion style, the palette set through
# qt6ct's platform theme (none for the light one: Qt's own palette, as a desktop
# without a theme has it). The contrast is measured on the screenshots' pixels.
#
#   palettes.sh BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
contrast=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/contrast.py

# qt6ct's own dark scheme, and a high-contrast one: white on black, black on light
# tool tips (the text area's background). Colours in the order of QPalette's roles.
dark_scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$dark_scheme" ] || die "qt6ct's dark scheme $dark_scheme is missing: install qt6ct"
mkdir -p "$XDG_CONFIG_HOME/qt6ct/colors"
high_contrast=$XDG_CONFIG_HOME/qt6ct/colors/high-contrast.conf
hc='#ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ff808080, #ff808080, #ffffffff, #ffffff00, #ffffffff, #ff000000, #ff000000, #ffffffff, #ff1aebff, #ff000000, #ffffff00, #ffff80ff, #ff1a1a1a, #ff000000, #ffffffe1, #ff000000, #ffc0c0c0'
printf '[ColorScheme]\nactive_colors=%s\ninactive_colors=%s\ndisabled_colors=%s\n' "$hc" "$hc" "$hc" >"$high_contrast"

# Where each text lies in the window's client area (its controls have fixed places);
# the text area's stops short of the end of the typed line, where the cursor is.
texts=(
  caption=26x12+13+1
  clock=60x13+15+358
  "clear-caption=47x13+230+359"
  "save-caption=90x13+308+359"
  text-area=100x14+19+26
)

measure() { # screenshot name
  convert "$out/$1.png" "$work/$1.ppm"
  log "# $1"
  if python3 "$contrast" "$work/$1.ppm" "${texts[@]}" >"$work/measured" 2>&1; then
    cat "$work/measured"
  else
    cat "$work/measured"
    log "FAIL - a text in $1 reads below 4.5:1"
    failures=$((failures + 1))
  fi
}

run_palette() { # name, window colour as "r g b", then the scheme file (none: Qt's own palette)
  local name=$1 window_colour=$2 scheme=${3:-} folder colour
  log "# $name palette"
  if [ -n "$scheme" ]; then
    # The font Qt picks without a theme, so that the texts lie where they do in the
    # light run; qt6ct's own is larger.
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n[Fonts]\ngeneral="%s"\n' \
      "$scheme" "Sans Serif,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct
  else
    unset QT_QPA_PLATFORMTHEME
  fi
  folder=$(new_program_folder "$name")
  printf '' >"$folder/Notes.txt"
  start_program "$folder"
  xdotool type --window "$window" --delay 15 -- "Buy bread, call Ana"
  # The typed text has been drawn: the end of the line is no longer plain.
  wait_for 5 bash -c "import -window $window '$out/$name.png' && \
    [ \"\$(convert '$out/$name.png' -crop 30x14+95+26 +repage -format %k info:)\" -gt 1 ]"

  # The palette did apply: the window's background is the palette's.
  colour=$(patch_colour "$name" 60x10+120+360)
  check "the window's background under the $name palette" "$window_colour" "$colour"
  measure "$name"

  # Tab gives the save button the focus: green, "Saved!!".
  xdotool key --window "$window" Tab
  wait_for 5 bash -c "shot() { import -window $window '$out/$name-saved.png'; }; shot; \
    [ \"\$(convert '$out/$name-saved.png' -crop $face_patch +repage -scale '1x1!' -format '%[fx:int(255*g)]' info:)\" -gt 150 ]"
  shot "$name-saved"
  colour=$(patch_colour "$name-saved" "$face_patch")
  check_true "the save button is green while it holds the focus" "$colour" is_green "$colour"
  measure "$name-saved"
  close_and_wait
}

run_palette light "239 239 239"
run_palette dark "34 32 32" "$dark_scheme"
run_palette high-contrast "0 0 0" "$high_contrast"

((failures == 0)) || { log "$failures check(s) failed"; exit 1; }
log "all checks passed"
