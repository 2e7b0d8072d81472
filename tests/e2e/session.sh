# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the desktop tests: a private X server with a cookie, openbox and a
# PulseAudio server whose output is recorded, all started here and stopped by their
# own process ids when the sourcing script exits; and helpers that act as a user.
#
# The sourcing script sets build (the build folder) and out (where screenshots and
# logs go) first.

: "${build:?the script that sources this one sets it}" "${out:?the script that sources this one sets it}"
quillet_binary=$build/bin/quillet
chime=$build/bin/tada.wav
sound_plugin=$build/bin/quillet_sound.so
rm -rf "$out" && mkdir -p "$out"
out=$(realpath "$out")

work=$(mktemp -d /tmp/quillet-e2e.XXXXXX)
chmod 755 "$work"
# Under the sanitizers, the leak checker's suppressions, readable by the other users
# the program is run as: the source tree may be closed to them.
if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
  suppressions=${LSAN_OPTIONS#*suppressions=}
  suppressions=${suppressions%%:*}
  cp "$suppressions" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/"$suppressions"/"$work/lsan.supp"}
  export LSAN_OPTIONS
fi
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
source "$(dirname "${BASH_SOURCE[0]}")/waitfor.sh"
# ImageMagick's import waits for a click when the window it is given goes away as it
# starts: bounded, so that a step retries or fails instead of hanging the test. Also
# for the shells that wait_for starts.
import() { timeout 10 env import "$@"; }
export -f import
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

export HOME=$work/home LANG=C.UTF-8 LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
       XDG_STATE_HOME=$work/home/state XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config \
       XDG_CACHE_HOME=$work/home/cache
unset QT_QPA_PLATFORM SESSION_MANAGER
mkdir -p "$HOME"

# --- X server with a cookie, and a window manager ------------------------------
# Without key repeat (-r): a key whose release found no window (a box that closed on
# its press) stays down in the server, and must not then repeat into the next window.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server-auth" add 2>/dev/null :0 MIT-MAGIC-COOKIE-1 "$cookie"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset -r -auth "$work/server-auth" \
  9>"$work/display" 2>"$out/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$work/display" || die "Xvfb did not start"
DISPLAY=:$(tr -d '\n' <"$work/display")
export DISPLAY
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
# The project's version, as the build was configured with it, and the title it gives.
quillet_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$quillet_version" ] || die "no project version in $build/CMakeCache.txt"
title="Quillet v$quillet_version By: Dravik"
# Client coordinates of the controls' centres and of a spot inside the text area.
# shellcheck disable=SC2034 # for the scripts that source this one
save_at=(353 365)
# shellcheck disable=SC2034 # for the scripts that source this one
clear_at=(253 365)
text_at=(200 150)
# A patch of the save button's face, clear of its caption and border.
# shellcheck disable=SC2034 # for the scripts that source this one
face_patch=12x6+296+356

program_pid=
window=

# Starts FOLDER/quillet (or the program at PATH) from another folder and waits for its
# window. With file_size_limit set (in KiB), the program runs under that limit.
start_program() { # folder or program path, then an optional "as-nobody"
  local folder=$1 mode=${2:-} program=$1/quillet
  [ -f "$1" ] && program=$1 && folder=$(dirname "$1")
  mkdir -p "$work/elsewhere"
  chmod 777 "$work/elsewhere"
  if [ "$mode" == as-nobody ] && [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$work/nobody-home" && chown nobody "$work/nobody-home"
    (cd "$work/elsewhere" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
      env HOME="$work/nobody-home" XDG_RUNTIME_DIR="$work/nobody-home" \
        XDG_STATE_HOME="$work/nobody-home/state" "$program") \
      >"$out/quillet-$(basename "$folder").log" 2>&1 &
  else
    (cd "$work/elsewhere" && { [ -z "${file_size_limit:-}" ] || ulimit -f "$file_size_limit"; } \
      && exec "$program") >"$out/quillet-$(basename "$folder").log" 2>&1 &
  fi
  follow_program $! || die "the window of $folder did not appear"
}
# Makes the program just started with this PID the one the helpers act on: waits for
# its window and gives it the focus. Fails when no window appears.
follow_program() { # pid
  program_pid=$1
  pids+=("$program_pid")
  wait_for 15 xdotool search --all --onlyvisible --pid "$program_pid" --name "^$title\$" || return 1
  window=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$title\$" | head -1)
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" == $window ]"
  return 0
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# What the clipboard holds once KEYS are pressed in the window, as a user copies: a
# marker put there first tells the copy from what was there before.
copied_by() { # keys...
  local marker="clipboard-before-$RANDOM"
  printf '%s' "$marker" | xclip -selection clipboard -loops 1 &
  local owner=$!
  wait_for 5 bash -c "[ \"\$(xclip -o -selection clipboard)\" == $marker ]"
  wait "$owner"
  xdotool key --window "$window" "$@"
  xdotool keyup Control_L Shift_L
  wait_for 5 bash -c "c=\$(xclip -o -selection clipboard 2>/dev/null) && [ -n \"\$c\" ] && [ \"\$c\" != $marker ]"
  xclip -o -selection clipboard
}
# The whole text area, read through the clipboard.
read_text_area() {
  click "${text_at[@]}"
  copied_by ctrl+a ctrl+c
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
# shellcheck disable=SC2034 # exit_status is for the scripts that source this one
close_and_wait() { # sets exit_status to the program's, or to "running"
  wmctrl -i -c "$window"
  if wait_for 3 bash -c "! kill -0 $program_pid"; then
    wait "$program_pid"
    exit_status=$?
  else
    exit_status=running
  fi
}

# A fresh folder holding the program, its chime and its sound plugin, as an install
# would.
new_program_folder() {
  local folder=$work/$1
  mkdir -p "$folder"
  cp "$quillet_binary" "$chime" "$sound_plugin" "$folder/"
  echo "$folder"
}
# The program's visible windows other than its main window, as "ID TYPE" lines, the
# type from _NET_WM_WINDOW_TYPE (a window gone meanwhile is left out).
other_windows() {
  local id type
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window"); do
    type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
    type=${type#*= } # the first type named is the one meant; the others are fallbacks
    echo "$id ${type%%,*}"
  done
}
# Its message box or dialog; a notice shown as a tip is not one, and may stand over it.
message_box() { other_windows | awk '$2 != "_NET_WM_WINDOW_TYPE_TOOLTIP" { print $1; exit }'; }
has_message_box() { [ -n "$(message_box)" ]; }
# A notice the program shows as a tip over its window.
has_notice() { other_windows | grep -q ' _NET_WM_WINDOW_TYPE_TOOLTIP$'; }
# Presses KEY in the program's window until it shows a message box, at most five
# times: a key can be lost while the window gets the focus back. Fails when none comes.
# Presses KEY, as xdotool names it (ctrl+s), for a key that opens a box: through
# XTEST alone with the window active, and every key of it let go after, so that no
# press stays down in the X server once the box has the focus (a Ctrl left down
# makes the box's Alt+L a Ctrl+Alt+L).
key_opening_box() { # key
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  xdotool key "$1"
  xdotool keyup Control_L Control_R Alt_L Alt_R Shift_L Shift_R "${1##*+}" 2>/dev/null
}
press_until_box() { # key
  local try
  for ((try = 0; try < 5; try++)); do
    xdotool key --window "$window" "$1"
    xdotool keyup Control_L Alt_L Shift_L
    wait_for 3 has_message_box && return 0
  done
  return 1
}
# Waits for the program's message box, keeps a picture of the screen with it as
# NAME.png, and dismisses it. Fails when no box appears or it does not go.
answer_message_box() { # name, then the key that answers (Return: the default button)
  local name=$1 key=${2:-Return} box try
  wait_for 10 has_message_box || return 1
  box=$(message_box)
  wait_for 5 bash -c "xwininfo -id $box 2>/dev/null | grep -q IsViewable"
  timeout 5 xdotool windowactivate --sync "$box" >/dev/null 2>&1
  wait_for 5 bash -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" == $box ]"
  wait_for 5 bash -c "import -window root '$out/$name.png' && \
    [ \"\$(import -window $box -format '%[fx:int(1000*mean)]' info: 2>/dev/null)\" -gt 100 ]"
  # A key that arrives before the box has the focus is lost, so press until it goes.
  for ((try = 0; try < 5; try++)); do
    [ "$(xdotool getactivewindow 2>/dev/null)" == "$box" ] && xdotool key --window "$box" "$key" 2>/dev/null
    wait_for 2 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" && break
  done
  # A key that closes its window may leave its modifier pressed in the X server (its
  # release has no window left to go to); let every modifier go.
  xdotool keyup Alt_L Alt_R Control_L Control_R Shift_L Shift_R Return "$key" 2>/dev/null
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  ! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable
}
# Shows a message box, answered with KEY (Return: the default button), or counts a failure.
expect_box() { # name, what it is about, key
  if answer_message_box "$1" "${3:-Return}"; then
    log "ok   - $2: a message box (see $1.png)"
  else
    log "FAIL - $2: no message box"
    failures=$((failures + 1))
  fi
}
# Waits until the program has used no more than a tick of the processor in half a
# second: a large note is all in the text area, which shows its first lines earlier.
wait_until_quiet() { # seconds
  local deadline=$((SECONDS + $1)) before after
  while ((SECONDS < deadline)); do
    before=$(awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null) || return 1
    sleep 0.5 # the span over which the processor's use is counted
    after=$(awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null) || return 1
    ((after - before <= 1)) && return 0
  done
  return 1
}
still_running() { kill -0 "$program_pid" 2>/dev/null && echo running || echo ended; }

# A private session bus with the accessibility bus behind it, for what only a screen
# reader's view shows; programs started after it join it.
# shellcheck disable=SC2034 # used by the scripts that source this one
atspi=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/atspi.py
# shellcheck disable=SC2034
python=/usr/bin/python3
start_accessibility_bus() {
  local launcher
  launcher=$(dpkg -L at-spi2-core | grep '/at-spi-bus-launcher$' | head -1)
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
  pids+=("$(sed -n 2p "$work/bus")")
  "$launcher" --launch-immediately >"$out/at-spi.log" 2>&1 &
  pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
