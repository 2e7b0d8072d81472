# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# wait_for SECONDS COMMAND...: runs the command until it succeeds, for at most the
# given whole seconds; fails when the time runs out. Sourced by the desktop tests and
# the start-up measurement.
wait_for() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@" >/dev/null 2>&1; do
    ((${EPOCHREALTIME/./} < deadline)) || return 1
    sleep 0.05
  done
}
