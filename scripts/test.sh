#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds Quillet and runs the whole test suite, the
# end-to-end tests in a real desktop session included; then builds it all again with
# clang's AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer on), runs
# the suite once more, and fuzzes the loading of a note for a minute. The checks of
# scripts/check.sh (formatting, shellcheck, clang-tidy) run first; both builds are
# strict, a compiler warning failing them.
set -euo pipefail
QUILLET_SETUP=all source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
QUILLET_BUILD=$QUILLET_BUILD bash "$QUILLET_ROOT/scripts/check.sh"
# The tests run side by side: each desktop test has an X server, a sound server, a
# bus and ports of its own. At least two at a time, so that a two-core machine too
# overlaps the desktop tests' waits.
jobs=$(nproc)
((jobs >= 2)) || jobs=2
ctest --test-dir "$QUILLET_BUILD" --output-on-failure -j"$jobs"

sanitized=$QUILLET_ROOT/build-sanitize
CC=clang CXX=clang++ cmake -S "$QUILLET_ROOT" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLET_SANITIZE=ON -DQUILLET_FUZZ=ON -DQUILLET_WARNINGS_AS_ERRORS=ON
cmake --build "$sanitized" -j"$(nproc)"
ctest --test-dir "$sanitized" --output-on-failure -j"$jobs"
