#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Breaks each promise in mutants.tsv in turn, in a scratch copy of the tree, and
# runs the unit tests (every test named tst_*; the desktop tests and the fuzz target
# are left out): a mutant that no test catches survives, and is listed. A survivor
# kept on purpose says why in the table's fifth field. A row whose text to change is
# no longer in the code is STALE, and one whose change does not build is BROKEN:
# neither tells anything about the tests, and either fails the run until the row is
# put right.
#
#   run.sh [-j JOBS] [PATTERN]   JOBS builds and tests at a time (the number of
#                                processors unless told); only the mutants whose
#                                promise matches PATTERN, a regular expression
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
jobs=$(nproc)
case ${1:-} in
-j) jobs=$2 && shift 2 ;;
-j*) jobs=${1#-j} && shift ;;
esac
pattern=${1:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillet-mutants.XXXXXX")
# The tests' temporary files, which a test ended early leaves behind; open to all,
# for the tests that act as another user.
temporary=$(mktemp -d "${TMPDIR:-/tmp}/quillet-mutant-tests.XXXXXX")
chmod 755 "$temporary"
running= # the unit tests' process group while they run
trap '[ -z "$running" ] || kill -- -"$running" 2>/dev/null; rm -rf "$scratch" "$temporary"' EXIT

# Ninja, where it is installed, rebuilds a mutant in a fraction of make's time.
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$scratch" -xf -
echo "building a scratch copy in $scratch"
# Runs the unit tests into tests.log; with "--first", ends them all as soon as one
# fails, since a failing test may take minutes more to run to its end.
unit_tests() {
  TMPDIR=$temporary setsid ctest --test-dir "$scratch/build" -R '^tst_' -j"$jobs" --timeout 300 >"$scratch/tests.log" 2>&1 &
  running=$!
  if [ "${1:-}" == --first ]; then
    while kill -0 "$running" 2>/dev/null; do
      if grep -q '^ *[0-9]*/[0-9]* Test *#[0-9]*: .*\*\*\*' "$scratch/tests.log"; then
        kill -- -"$running" 2>/dev/null
        wait "$running"
        running=
        find "$temporary" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
        return 1
      fi
      sleep 0.2
    done
  fi
  wait "$running"
  local status=$?
  running=
  return $status
}
if ! { cmake -S "$scratch" -B "$scratch/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  && cmake --build "$scratch/build" -j"$jobs"; } >"$scratch/build.log" 2>&1; then
  cat "$scratch/build.log"
  exit 2
fi
# Unless the unit tests pass on the code as it is, every mutant would look caught.
if ! unit_tests; then
  cat "$scratch/tests.log"
  echo "the unit tests fail without a mutant"
  exit 2
fi

# Replaces the first FROM in FILE by TO; fails when FROM is not there.
apply() { # file, from, to
  python3 - "$@" <<'PY'
import sys
path, old, new = sys.argv[1:4]
import re
unescape = lambda s: re.sub(r'\\([\\nt])', lambda m: {'\\': '\\', 'n': '\n', 't': '\t'}[m.group(1)], s)
old, new = unescape(old), unescape(new)
text = open(path).read()
if old not in text:
    sys.exit(1)
open(path, 'w').write(text.replace(old, new, 1))
PY
}

survivors=0 kept=0 caught=0 stale=0 broken=0
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \#* ]] && continue
  # Split at tabs without merging them: an empty replacement is a field too.
  IFS=$'\x1f' read -r file from to promise why <<<"${line//$'\t'/$'\x1f'}"
  [[ -n "$pattern" && ! "$promise" =~ $pattern ]] && continue
  if [ ! -f "$scratch/$file" ] || ! cp "$scratch/$file" "$scratch/original" || ! apply "$scratch/$file" "$from" "$to"; then
    echo "STALE    $file: the text to change is no longer there ($promise)"
    stale=$((stale + 1))
    continue
  fi
  if ! cmake --build "$scratch/build" -j"$jobs" >"$scratch/mutant.log" 2>&1; then
    result=broken
  elif unit_tests --first; then
    result=survived
  else
    result=caught
  fi
  cp "$scratch/original" "$scratch/$file"
  case $result in
  broken)
    echo "BROKEN   $file: the change does not build ($promise)"
    grep -m1 'error:' "$scratch/mutant.log" | sed 's/^/         /'
    broken=$((broken + 1))
    ;;
  caught)
    echo "caught   $promise ($(grep -m1 -oE 'tst_[a-z_]+ \.*\*\*\*' "$scratch/tests.log" | cut -d' ' -f1))"
    caught=$((caught + 1))
    ;;
  *)
    if [ -n "$why" ]; then
      echo "kept     $promise: $why"
      kept=$((kept + 1))
    else
      echo "SURVIVED $promise ($file)"
      survivors=$((survivors + 1))
    fi
    ;;
  esac
done <"$scratch/tests/mutants/mutants.tsv" # the table as the run began
echo "$caught caught, $kept kept, $survivors survived, $stale stale, $broken broken"
[ "$survivors" -eq 0 ] && [ "$stale" -eq 0 ] && [ "$broken" -eq 0 ]
