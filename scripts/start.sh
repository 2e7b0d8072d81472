#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds Quillet, installs it for the user running this
# (into ~/.local, so that the note lives in their data folder, not in the build
# folder a clean deletes) and starts the installed copy.
set -euo pipefail
QUILLET_SETUP=program source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
bash "$QUILLET_ROOT/scripts/install.sh" "$QUILLET_BUILD"
exec "$HOME/.local/bin/quillet"
