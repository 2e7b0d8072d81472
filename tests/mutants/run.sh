#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Breaks each promise in mutants.tsv in turn, in a scratch copy of the tree, and
# runs the unit tests: a mutant that no test catches survives, and is listed. A
# survivor kept on purpose says why in the table's fifth field.
#
#   run.sh [PATTERN]    only the mutants whose promise matches PATTERN, a regular
#                       expression
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
pattern=${1:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillet-mutants.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$scratch" -xf -
echo "building a scratch copy in $scratch"
if ! { cmake -S "$scratch" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  && cmake --build "$scratch/build" -j"$(nproc)"; } >"$scratch/build.log" 2>&1; then
  cat "$scratch/build.log"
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

survivors=0 caught=0 stale=0
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \#* ]] && continue
  # Split at tabs without merging them: an empty replacement is a field too.
  IFS=$'\x1f' read -r file from to promise kept <<<"${line//$'\t'/$'\x1f'}"
  [[ -n "$pattern" && ! "$promise" =~ $pattern ]] && continue
  cp "$scratch/$file" "$scratch/original"
  if ! apply "$scratch/$file" "$from" "$to"; then
    echo "STALE    $file: the text to change is no longer there ($promise)"
    stale=$((stale + 1))
    continue
  fi
  if ! cmake --build "$scratch/build" -j"$(nproc)" >"$scratch/mutant.log" 2>&1; then
    result=caught # a mutant that does not build breaks nothing a user could meet
  elif ctest --test-dir "$scratch/build" -E 'desktop_session|faults|keeping|installed' -j"$(nproc)" \
      --timeout 300 >"$scratch/mutant.log" 2>&1; then
    result=survived
  else
    result=caught
  fi
  cp "$scratch/original" "$scratch/$file"
  if [ "$result" == caught ]; then
    echo "caught   $promise"
    caught=$((caught + 1))
  elif [ -n "$kept" ]; then
    echo "kept     $promise: $kept"
  else
    echo "SURVIVED $promise ($file)"
    survivors=$((survivors + 1))
  fi
done <"$here/mutants.tsv"
cmake --build "$scratch/build" -j"$(nproc)" >/dev/null 2>&1
echo "$caught caught, $survivors survived, $stale stale"
[ "$survivors" -eq 0 ] && [ "$stale" -eq 0 ]
