#!/usr/bin/env bash
# Sets up what is missing, builds Quillet and runs the whole test suite, the
# end-to-end test in a real desktop session included.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir "$QUILLET_BUILD" --output-on-failure
