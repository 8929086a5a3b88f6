#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ludomatch.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}"
ludomatch_build "$LUDOMATCH_BUILD"
exec "$LUDOMATCH_BUILD/app/ludomatch" "$@"
