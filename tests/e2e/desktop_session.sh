#!/usr/bin/env bash
# Quillet as a user meets it: the real executable in a real X server with a window
# manager and a sound server, driven only from outside with xdotool.
#
#   desktop_session.sh BUILD_FOLDER OUTPUT_FOLDER
#
# Screenshots and logs are kept in OUTPUT_FOLDER so that a failure can be looked at;
# quillet-window.png there is the picture the README shows.
set -uo pipefail

build=$(realpath "$1")
quillet_binary=$build/bin/quillet
chime=$build/bin/tada.wav
out=$2
rm -rf "$out" && mkdir -p "$out"
out=$(realpath "$out")

work=$(mktemp -d /tmp/quillet-e2e.XXXXXX)
chmod 755 "$work"
pids=()
failures=0

log() { printf '%s\n' "$*"; }
check() { # name, expected, found
  if [ "$2" == "$3" ]; then
    log "ok   - $1: $3"
  else
    log "FAIL - $1: expected [$2], found [$3]"
    failures=$((failures + 1))
  fi
}
check_true() { # name, what was found, command...
  local name=$1 found=$2
  shift 2
  if "$@"; then log "ok   - $name: $found"; else log "FAIL - $name: $found"; failures=$((failures + 1)); fi
}
# Runs the command until it succeeds, for at most the given seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null && wait_for 5 bash -c "! kill -0 $pid"
    kill -9 "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
die() { log "FAIL - $*"; exit 1; }

export HOME=$work/home LANG=C.UTF-8 LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORM SESSION_MANAGER
mkdir -p "$HOME"

# --- X server with a cookie, and a window manager ------------------------------
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server-auth" add 2>/dev/null :0 MIT-MAGIC-COOKIE-1 "$cookie"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$work/server-auth" \
  9>"$work/display" 2>"$out/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$work/display" || die "Xvfb did not start"
export DISPLAY=:$(tr -d '\n' <"$work/display")
export XAUTHORITY=$work/client-auth
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
chmod 644 "$XAUTHORITY"
wait_for 10 xdpyinfo || die "the X server does not answer"

openbox --sm-disable >"$out/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 bash -c 'wmctrl -m | grep -qi openbox' || die "openbox did not start"

# --- a private sound server whose output is recorded ---------------------------
pulse=$work/pulse
mkdir -p "$pulse/run" "$pulse/sock"
chmod 700 "$pulse/run"
printf 'autospawn = no\n' >"$pulse/client.conf"
export XDG_RUNTIME_DIR=$pulse/run PULSE_RUNTIME_PATH=$pulse/run PULSE_STATE_PATH=$pulse/run/state \
       PULSE_CLIENTCONFIG=$pulse/client.conf PULSE_SERVER=unix:$pulse/sock/native
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
  --load="module-null-sink sink_name=nul" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse/sock/native" \
  >"$out/pulseaudio.log" 2>&1 &
pids+=($!)
wait_for 15 pactl info || die "the sound server did not start"
parec -d nul.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=50 \
  >"$work/audio.raw" 2>"$out/parec.log" &
pids+=($!)
wait_for 10 test -s "$work/audio.raw" || die "nothing is recorded from the sound server"

# --- helpers that act as a user -------------------------------------------------
title='Quillet v1.0 By: Dravik'
# Client coordinates of the controls' centres and of a spot inside the text area.
save_at=(353 365)
clear_at=(253 365)
text_at=(200 150)
# A patch of the save button's face, clear of its caption and border.
face_patch=12x6+296+356

program_pid=
window=

start_program() { # folder, then an optional "as-nobody"
  local folder=$1 mode=${2:-}
  mkdir -p "$work/elsewhere"
  chmod 777 "$work/elsewhere"
  if [ "$mode" == as-nobody ] && [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$work/nobody-home" && chown nobody "$work/nobody-home"
    (cd "$work/elsewhere" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
      env HOME="$work/nobody-home" XDG_RUNTIME_DIR="$work/nobody-home" "$folder/quillet") \
      >"$out/quillet-$(basename "$folder").log" 2>&1 &
  else
    (cd "$work/elsewhere" && exec "$folder/quillet") >"$out/quillet-$(basename "$folder").log" 2>&1 &
  fi
  program_pid=$!
  pids+=("$program_pid")
  wait_for 15 xdotool search --onlyvisible --pid "$program_pid" --name "^$title\$" \
    || die "the window of $folder did not appear"
  window=$(xdotool search --onlyvisible --pid "$program_pid" --name "^$title\$" | head -1)
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" == $window ]"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The whole text area, read through the clipboard as a user would copy it.
read_text_area() {
  local marker="clipboard-before-$RANDOM"
  printf '%s' "$marker" | xclip -selection clipboard -loops 1 &
  wait_for 5 bash -c "[ \"\$(xclip -o -selection clipboard)\" == $marker ]"
  wait
  click "${text_at[@]}"
  xdotool key --window "$window" ctrl+a ctrl+c
  wait_for 5 bash -c "c=\$(xclip -o -selection clipboard 2>/dev/null) && [ -n \"\$c\" ] && [ \"\$c\" != $marker ]"
  xclip -o -selection clipboard
}
shot() { import -window "$window" "$out/$1.png"; }
# The mean colour of a patch of a screenshot, as "r g b".
patch_colour() {
  convert "$out/$1.png" -crop "$2" +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
is_green() { read -r r g b <<<"$1"; ((g > r + 60 && g > b + 60)); }
is_grey() { read -r r g b <<<"$1"; ((r - g < 20 && g - r < 20 && g - b < 20 && b - g < 20 && r > 150)); }
audio_size() { stat -c %s "$work/audio.raw"; }
loudest_since() { # byte offset into the recording
  tail -c +$(($1 + 1)) "$work/audio.raw" >"$work/part.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/part.raw" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'
}
close_and_wait() { # sets exit_status to the program's, or to "running"
  wmctrl -i -c "$window"
  if wait_for 3 bash -c "! kill -0 $program_pid"; then
    wait "$program_pid"
    exit_status=$?
  else
    exit_status=running
  fi
}

# --- first start: a note beside the program, run from another folder -----------
log "# first start: an existing note"
first=$work/first
mkdir -p "$first"
cp "$quillet_binary" "$chime" "$first/"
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
second=$work/second
mkdir -p "$second"
cp "$quillet_binary" "$chime" "$second/"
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

# --- third start: the program's folder is not writable --------------------------
log "# third start: a folder the user cannot write"
third=$work/third
mkdir -p "$third"
cp "$quillet_binary" "$chime" "$third/"
printf 'keep this\n' >"$third/Notes.txt"
chmod 555 "$third"
chmod 444 "$third/Notes.txt"
start_program "$third" as-nobody
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 15 -- " and this"
click "${save_at[@]}"
if wait_for 10 xdotool search --onlyvisible --pid "$program_pid" --name '^Quillet$'; then
  box=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Quillet$' | head -1)
  # Keep a picture of the screen once the box has been drawn.
  wait_for 5 bash -c "import -window root '$out/save-failed.png' && \
    [ \"\$(import -window $box -format '%[fx:int(1000*mean)]' info: 2>/dev/null)\" -gt 100 ]"
  log "ok   - a failed save shows a message box"
  xdotool windowactivate --sync "$box" key Return
  wait_for 5 bash -c "! xdotool search --onlyvisible --pid $program_pid --name '^Quillet\$'"
else
  log "FAIL - a failed save shows a message box: none appeared"
  failures=$((failures + 1))
fi
check "the window stays" "running" "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended)"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
check "the text is kept" "$(printf 'keep this\n and this')" "$(read_text_area)"
check "the old note is untouched" "keep this" "$(cat "$third/Notes.txt")"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"
chmod 755 "$third"

# --- installed, and started the way a desktop's menu starts it -----------------
log "# installed into a prefix, started from its desktop entry"
prefix="$work/local prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log" 2>&1 || die "cmake --install failed"
entry=$prefix/share/applications/quillet.desktop
check "the desktop entry is valid" "valid" "$(desktop-file-validate "$entry" >"$out/desktop-file-validate.log" 2>&1 && echo valid || cat "$out/desktop-file-validate.log")"
check "the icon is installed in the icon theme" "present" \
  "$([ -s "$prefix/share/icons/hicolor/scalable/apps/quillet.svg" ] && echo present || echo absent)"
check "the chime is installed beside the program" "present" \
  "$([ -s "$prefix/lib/quillet/tada.wav" ] && echo present || echo absent)"
# Exec holds one quoted argument, the program's full path.
exec_path=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry" | sed 's/\\\\\(.\)/\1/g')
check "the desktop entry runs the installed program" "$prefix/lib/quillet/quillet" "$exec_path"
printf 'from the menu\n' >"$prefix/lib/quillet/Notes.txt"
start_program "$(dirname "$exec_path")"
check "the installed program shows its note" "from the menu" "$(read_text_area)"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"

log "# $failures failed"
[ "$failures" -eq 0 ]
