#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# The checks CI runs besides the tests, to run before committing: the C++ code is
# formatted as .clang-format says, every shell script passes shellcheck, and the
# program's code has no clang-tidy findings (.clang-tidy). clang-tidy reads the
# compile commands of a configured build folder, build/ unless QUILLET_BUILD says.
#
#   check.sh            all three
#   check.sh --quick    formatting and shellcheck only, in seconds
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUILLET_BUILD:-$root/build}
cd "$root"

status=0
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)

echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}" || status=1
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck "${scripts[@]}" || status=1

if [ "${1:-}" != --quick ]; then
  [ -f "$build/compile_commands.json" ] || cmake -S "$root" -B "$build" >/dev/null
  echo "clang-tidy: the program's code, with $build/compile_commands.json"
  # The generated headers (moc, version.h) must exist before clang-tidy reads the code.
  cmake --build "$build" -j"$(nproc)" >/dev/null
  run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$root/(app|notes|feedback|controls|sound|files|history|drafts|spelling|find|document|conventions)(/ui)?/[^/]+\\.cpp\$" \
    >"$build/clang-tidy.log" 2>&1 || { sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E 'warning:|error:|note:'; status=1; }
fi
[ "$status" -eq 0 ] && echo "all checks passed"
exit "$status"
