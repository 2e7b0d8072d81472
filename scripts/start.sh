#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds Quillet and starts it.
set -euo pipefail
QUILLET_SETUP=program source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$QUILLET_BUILD/bin/quillet"
