#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Quillet installed and used like a Linux desktop program, against the real program:
# the Debian package (lintian, AppStream, its content run as an ordinary user from
# its desktop entry), a per-user install from a build folder the user cannot write,
# the command line, the window as a screen reader sees it over AT-SPI, and the
# program under a headless Wayland compositor.
#
#   installed.sh BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail

build=$(realpath "$1")
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# An ordinary user's own home and XDG folders, and what it takes to run as them.
user_home=$work/user-home
mkdir -p "$user_home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$user_home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
user_env=(env HOME="$user_home" XDG_DATA_HOME="$user_home/.local/share" XDG_STATE_HOME="$user_home/.local/state"
  XDG_CONFIG_HOME="$user_home/.config" XDG_CACHE_HOME="$user_home/.cache" XDG_RUNTIME_DIR="$user_home")
user_note=$user_home/.local/share/quillet/Notes.txt
# Starts a program as the ordinary user and waits for its window.
start_as_user() { # program, then what else to put before it (env settings)
  local program=$1
  shift
  (cd "$work" && exec "${as_user[@]}" "${user_env[@]}" "$@" "$program") >"$out/quillet-user.log" 2>&1 &
  follow_program $! || { log "FAIL - the window of $program did not appear"; failures=$((failures + 1)); return 1; }
}

# --- the Debian package --------------------------------------------------------------
log "# the Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$out/cpack.log" 2>&1 || die "cpack failed"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/package/quillet_${version}_$(dpkg --print-architecture).deb
check "cpack -G DEB makes quillet_<version>_<arch>.deb" "present" "$([ -s "$deb" ] && echo present || echo "absent: $(ls "$work/package")")"
# With its notes (I:) too, which say what a binary lacks of the hardening.
lintian --no-tag-display-limit --display-info "$deb" >"$out/lintian.log" 2>&1
check "lintian reports no errors" "0 errors" "$(grep -c '^E:' "$out/lintian.log") errors"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
check_true "the maintainer field says the package is built locally" "$maintainer" grep -q 'built locally' <<<"$maintainer"
check "lintian has nothing to say of the maintainer, in the package or its changelog" "" \
  "$(grep -iE 'maintainer|contact|mail' "$out/lintian.log")"
log "     lintian's warnings: $(grep '^W:' "$out/lintian.log" | sed 's/^W: quillet: //' | tr '\n' ';')"
depends=$(dpkg-deb -f "$deb" Depends)
check_true "the dependencies come from the libraries it links" "$depends" grep -q 'libqt6widgets6' <<<"$depends"
check_true "and from those its sound plugin links" "$depends" grep -q 'libqt6multimedia6' <<<"$depends"
root=$work/root
dpkg-deb -x "$deb" "$root"
id=io.github.quillet.Quillet
for file in usr/lib/quillet/quillet usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/quillet.svg usr/share/man/man1/quillet.1.gz usr/share/doc/quillet/copyright; do
  check "the package holds /$file" "present" "$([ -s "$root/$file" ] && echo present || echo absent)"
done
check "the package has no maintainer scripts (ldconfig has nothing to do with a private plugin)" "control md5sums" \
  "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed -n 's|^\./||p' | grep . | sort | tr '\n' ' ' | sed 's/ $//')"
# The sanitizers' build leaves _FORTIFY_SOURCE out, which clashes with them.
sanitized=no
grep -qx 'QUILLET_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && sanitized=yes
unfortified=hardening-no-fortify-functions
[ "$sanitized" == yes ] || unfortified=none-left-out
check "lintian sees no ldconfig call and nothing missing of the hardening" "" \
  "$(grep -E 'maintscript-calls-ldconfig|hardening-' "$out/lintian.log" | grep -v -- "$unfortified")"
# What the flags leave in a binary, read off the packaged (stripped) files.
for file in usr/lib/quillet/quillet usr/lib/quillet/quillet_sound.so; do
  check "/$file: relocations read-only once loaded (GNU_RELRO, BIND_NOW)" "relro now" \
    "$(readelf -lW "$root/$file" | grep -q GNU_RELRO && printf relro) $(readelf -dW "$root/$file" | grep -q BIND_NOW && printf now)"
  check "/$file: the stack protector" "__stack_chk_fail" \
    "$(readelf -W --dyn-syms "$root/$file" | grep -o '__stack_chk_fail' | head -1)"
done
if [ "$sanitized" == no ]; then
  checked=$(readelf -W --dyn-syms "$root/usr/lib/quillet/quillet" | grep -oE '__[a-z_]+_chk\b' | sort -u | tr '\n' ' ')
  check_true "the program calls glibc's checked functions (_FORTIFY_SOURCE)" "$checked" grep -q _chk <<<"$checked"
fi
check "/usr/bin/quillet leads to the program" "$root/usr/lib/quillet/quillet" "$(readlink -f "$root/usr/bin/quillet")"
check "the AppStream metainfo is valid" "valid" \
  "$(if appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$out/appstream.log" 2>&1; then
       echo valid; else cat "$out/appstream.log"; fi)"
check "the desktop entry is valid" "valid" \
  "$(if desktop-file-validate "$root/usr/share/applications/$id.desktop" >"$out/desktop-file.log" 2>&1; then
       echo valid; else cat "$out/desktop-file.log"; fi)"
check "the man page reads" "present" "$(zcat "$root/usr/share/man/man1/quillet.1.gz" | grep -q 'keep one plain-text note' && echo present || echo absent)"

log "# the package's program, started from its desktop entry by an ordinary user"
exec_path=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$root/usr/share/applications/$id.desktop")
check "the entry runs /usr/bin/quillet" "/usr/bin/quillet" "$exec_path"
printf 'an older install kept me here\n' >"$root/usr/lib/quillet/Notes.txt"
start_as_user "$root$exec_path"
check "a note beside the program is brought into the user's data folder" "an older install kept me here" "$(read_text_area)"
xdotool key --window "$window" ctrl+End
xdotool type --window "$window" --delay 15 -- "by the user"
click "${save_at[@]}"
wait_for 5 grep -q user "$user_note"
check "the save writes the user's own note" "$(printf 'an older install kept me here\nby the user')" "$(cat "$user_note" 2>/dev/null)"
check "the note beside the program is left as it was" "an older install kept me here" "$(cat "$root/usr/lib/quillet/Notes.txt")"
close_and_wait
check "closing ends the program with status 0" "0" "$exit_status"
rm -rf "$user_home/.local/share/quillet"

# --- per-user install ---------------------------------------------------------------
log "# a per-user install from a build folder the user cannot write"
# The user installs from a build folder they can read. A checkout under a folder
# that only its owner may enter (root's own home) is out of their reach: the user
# then gets a build of the program of their own, from a copy of the sources in a
# folder everyone may enter, made by root as the checkout's build was.
install_build=$build
if [ "$(id -u)" -eq 0 ] && ! "${as_user[@]}" test -r "$build/cmake_install.cmake"; then
  log "     (the build folder is out of the user's reach: building a copy they can read)"
  sources=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
  mkdir -p "$work/sources"
  tar -C "$sources" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/sources" -xf -
  install_build=$work/user-build
  { cmake -S "$work/sources" -B "$install_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      && cmake --build "$install_build" -j"$(nproc)"; } >"$out/user-build.log" 2>&1 || die "the copy did not build"
  chmod -R a+rX "$work/sources" "$install_build"
fi
if [ "$(id -u)" -eq 0 ]; then
  check "the build folder is not the user's to write" "not writable" \
    "$("${as_user[@]}" test -w "$install_build" && echo writable || echo 'not writable')"
fi
manifest_before=$(stat -c %Y "$install_build/install_manifest.txt" 2>/dev/null || echo none)
# The script is copied where the user may read it, since the checkout may be closed
# to them.
cp "$(dirname "${BASH_SOURCE[0]}")/../../scripts/install.sh" "$work/install.sh"
chmod 644 "$work/install.sh"
# Under a umask of 002, as pam's user groups give: the folders the install makes must
# still be the user's alone, or the program would not count its install marker.
(cd "$work" && umask 002 && "${as_user[@]}" "${user_env[@]}" bash "$work/install.sh" "$install_build") \
  >"$out/user-install.log" 2>&1
check "install.sh into ~/.local succeeds" "0" "$?"
if [ "$(id -u)" -eq 0 ]; then
  check "nothing is written into the build folder" "$manifest_before" \
    "$(stat -c %Y "$install_build/install_manifest.txt" 2>/dev/null || echo none)"
  # Its owner's cmake --install, for whom nothing changes.
  cmake --install "$install_build" --prefix "$work/owner-prefix" >"$out/owner-install.log" 2>&1
  check "the build folder's owner installs with cmake --install, which lists what it put in there" "0 listed" \
    "$? $(grep -q "^$work/owner-prefix/.*/quillet/quillet\$" "$install_build/install_manifest.txt" && echo listed)"
fi
on_path=$("${as_user[@]}" env PATH="$user_home/.local/bin:/usr/bin:/bin" bash -c 'command -v quillet')
check "quillet is on PATH" "$user_home/.local/bin/quillet" "$on_path"
start_as_user quillet env PATH="$user_home/.local/bin:/usr/bin:/bin"
xdotool type --window "$window" --delay 15 -- "per-user"
click "${save_at[@]}"
wait_for 5 test -s "$user_note"
check "the per-user install saves to the user's data folder" "per-user" "$(cat "$user_note" 2>/dev/null)"
close_and_wait

log "# start.sh's install, from a build folder of the user's own whose copy kept a note"
# The folder stands for the user's own build, as start.sh's is: cmake --install runs
# its cmake_install.cmake, which installs what the build's folders do (the build's
# own would end by writing its list into the build, which the user may not write).
own_build=$work/own-build
mkdir -p "$own_build/bin"
printf 'include("%s/install-folders.cmake")\n' "$install_build" >"$own_build/cmake_install.cmake"
printf 'kept beside the build copy\n' >"$own_build/bin/Notes.txt"
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$own_build"
install_script() { # log name
  (cd "$work" && "${as_user[@]}" "${user_env[@]}" bash "$work/install.sh" "$own_build") >"$out/$1.log" 2>&1
}
rm -f "$user_note"
install_script own-install
check "install.sh succeeds" "0" "$?"
check "the build copy's note becomes the user's, who had none" "kept beside the build copy" "$(cat "$user_note" 2>/dev/null)"
check "the build copy's note stays" "kept beside the build copy" "$(cat "$own_build/bin/Notes.txt")"
start_as_user "$user_home/.local/bin/quillet"
check "the installed copy shows it" "kept beside the build copy" "$(read_text_area)"
close_and_wait
printf 'changed beside the build copy\n' >"$own_build/bin/Notes.txt"
install_script own-install-again
check "a note of the user's own is left as it is" "kept beside the build copy" "$(cat "$user_note" 2>/dev/null)"
if [ "$(id -u)" -eq 0 ]; then
  rm -f "$user_note"
  chown root:root "$own_build/bin/Notes.txt"
  install_script own-install-not-theirs
  check "a note in the build folder that is not the user's is not taken over" "none" \
    "$(cat "$user_note" 2>/dev/null || echo none)"
  printf "the user's own\n" >"$user_note"
  chown nobody:nogroup "$user_note"
fi

log "# uninstalling as the README says"
# The manifest a build folder of the user's own gets: each file the install logged.
sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$out/own-install.log" >"$own_build/install_manifest.txt"
# The README's lines, in the user's own shell, which expands their ~.
# shellcheck disable=SC2016
(cd "$work" && "${as_user[@]}" "${user_env[@]}" bash -c \
  'xargs rm -f < "$1" && rmdir ~/.local/lib/quillet ~/.local/share/doc/quillet' - "$own_build/install_manifest.txt") \
  >"$out/uninstall.log" 2>&1
check "the README's uninstall succeeds" "0" "$?"
check "it leaves nothing of Quillet's, not even an empty folder, but the user's note, history and drafts" "" \
  "$(find "$user_home/.local" \( -path "$user_home/.local/share/quillet" -o -path "$user_home/.local/state/quillet" \) \
    -prune -o -iname '*quillet*' -print)"
check_true "the user's note stays" "$(cat "$user_note" 2>/dev/null)" test -s "$user_note"

# --- the command line -------------------------------------------------------------------
log "# the command line"
program=$build/bin/quillet
help=$("$program" --help 2>&1)
check "--help exits 0" "0" "$?"
check_true "--help shows the usage" "$(head -1 <<<"$help")" grep -q '^Usage: quillet' <<<"$help"
check "--version prints the version and exits 0" "Quillet $version 0" "$("$program" --version 2>&1) $?"
# Every option --help names prints and exits; none starts the window.
mapfile -t named < <(grep -oE '^ +(-[a-z], )?--[a-z-]+' <<<"$help" | grep -oE -- '--?[a-z-]+')
for option in "${named[@]}"; do
  timeout 10 "$program" "$option" >"$out/option$option.txt" 2>&1
  check "$option exits 0 without a window" "0" "$?"
done
check_true "--help-all lists Qt's options too" "$(grep -c -- '--platform' "$out/option--help-all.txt")" \
  grep -q -- '--platform <value>' "$out/option--help-all.txt"
unknown=$("$program" --no-such-option 2>&1)
status=$?
check "an unknown option is one line and a non-zero status" "1 line, failed" \
  "$(wc -l <<<"$unknown") line, $([ $status -ne 0 ] && echo failed || echo succeeded)"
no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>&1)
check "without a display: status 1" "1" "$?"
check "one line saying a graphical session is needed" "1 line, says so" \
  "$(wc -l <<<"$no_display") line, $(grep -q 'graphical session is needed' <<<"$no_display" && echo says so || echo "$no_display")"
refused=$(DISPLAY=:199 "$program" 2>&1)
status=$?
check "a display that refuses the connection: status 1, no core dump" "1" "$status"
check "and one line" "1 line" "$(wc -l <<<"$refused") line"
# Qt's own options are Qt's: -display names the display when DISPLAY is not set.
display_option=$(new_program_folder display-option)
(cd "$work" && exec env -u DISPLAY "$display_option/quillet" -display "$DISPLAY") \
  >"$out/quillet-display-option.log" 2>&1 &
if follow_program $!; then
  log "ok   - -display without DISPLAY opens the window there"
  close_and_wait
else
  log "FAIL - -display without DISPLAY: no window ($(head -1 "$out/quillet-display-option.log"))"
  failures=$((failures + 1))
fi

# --- a screen reader's view over AT-SPI -------------------------------------------------
tree_has() { grep -qxF "$2" "$1"; } # tree file, line
log "# the window over AT-SPI"
start_accessibility_bus
reader=$(new_program_folder reader)
printf 'read aloud\n' >"$reader/Notes.txt"
start_program "$reader"
xdotool key --window "$window" Tab # the save button takes the focus and reads "Saved!!"
wait_for 3 bash -c "import -window $window '$out/reader.png' && [ \"\$(convert '$out/reader.png' -crop $face_patch +repage \
  -scale '1x1!' -format '%[fx:int(255*g)-int(255*r)]' info:)\" -gt 60 ]"
shot reader
colour=$(patch_colour reader "$face_patch")
check_true "the save button shows its focus look" "$colour" is_green "$colour"
"$python" "$atspi" "$program_pid" tree >"$out/atspi-tree.txt" 2>"$out/atspi.err"
check "the text area is named after the note and holds it" "present" \
  "$(tree_has "$out/atspi-tree.txt" "$(printf 'text\tNotes.txt\t\tread aloud\\n')" && echo present || echo absent)"
check "the save button keeps its name while it reads Saved!!" "present" \
  "$(grep -qP '^push button\tSave Changes\t' "$out/atspi-tree.txt" && echo present || echo absent)"
check "the clear button" "present" "$(grep -qP '^push button\tClear All\t' "$out/atspi-tree.txt" && echo present || echo absent)"
check "the progress bar" "present" "$(grep -qP '^progress bar\tSave progress\t' "$out/atspi-tree.txt" && echo present || echo absent)"
check "the clock: its name, and the time as its description" "present" \
  "$(grep -qP '^label\tClock\t\d\d:\d\d:\d\d\t' "$out/atspi-tree.txt" && echo present || echo absent)"
"$python" "$atspi" "$program_pid" press "Save Changes" 2>>"$out/atspi.err"
wait_for 5 bash -c "[ -n \"\$(find '$reader/Notes.txt' -newer '$out/atspi-tree.txt')\" ]"
check "Save Changes pressed over AT-SPI saves" "saved" \
  "$([ -n "$(find "$reader/Notes.txt" -newer "$out/atspi-tree.txt")" ] && echo saved || echo 'not saved')"
close_and_wait

# --- Wayland ------------------------------------------------------------------------------
log "# under a headless Wayland compositor"
wayland_runtime=$work/wayland
mkdir -p "$wayland_runtime" && chmod 700 "$wayland_runtime"
XDG_RUNTIME_DIR=$wayland_runtime weston --backend=headless-backend.so --socket=wl-test --idle-time=0 \
  >"$out/weston.log" 2>&1 &
pids+=($!)
if wait_for 15 test -S "$wayland_runtime/wl-test"; then
  wayland=$(new_program_folder wayland)
  printf 'under Wayland\n' >"$wayland/Notes.txt"
  (cd "$work" && exec env -u DISPLAY XDG_RUNTIME_DIR="$wayland_runtime" WAYLAND_DISPLAY=wl-test \
    "$wayland/quillet") >"$out/quillet-wayland.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  "$python" "$atspi" "$program_pid" tree >"$out/atspi-wayland.txt" 2>>"$out/atspi.err"
  check "the text area shows the note under Wayland" "present" \
    "$(tree_has "$out/atspi-wayland.txt" "$(printf 'text\tNotes.txt\t\tunder Wayland\\n')" && echo present || echo absent)"
  "$python" "$atspi" "$program_pid" press "Save Changes" 2>>"$out/atspi.err"
  wait_for 5 bash -c "[ -n \"\$(find '$wayland/Notes.txt' -newer '$out/atspi-wayland.txt')\" ]"
  check "Save Changes pressed over AT-SPI saves under Wayland" "saved" \
    "$([ -n "$(find "$wayland/Notes.txt" -newer "$out/atspi-wayland.txt")" ] && echo saved || echo 'not saved')"
  check "the file holds the note" "under Wayland" "$(cat "$wayland/Notes.txt")"
  kill "$program_pid"
  check "without DISPLAY it ran on Wayland" "wayland" "$(grep -qi 'xcb' "$out/quillet-wayland.log" && echo xcb || echo wayland)"
else
  log "FAIL - weston did not start (see weston.log)"
  failures=$((failures + 1))
fi

log "# $failures failed"
[ "$failures" -eq 0 ]
