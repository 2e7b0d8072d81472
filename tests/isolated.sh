#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Runs a command with HOME and the XDG folders in a fresh temporary folder, removed
# afterwards, so that no test reads or writes the real user's files.
#
#   isolated.sh COMMAND [ARGUMENT...]
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/quillet-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/state" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
       XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
unset XDG_CONFIG_DIRS XDG_DATA_DIRS
"$@"
