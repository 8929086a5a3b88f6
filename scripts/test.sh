#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}"
ludomatch_build "$LUDOMATCH_BUILD"
cd "$LUDOMATCH_BUILD"
ctest --output-on-failure -j "$(nproc)"
