#!/usr/bin/env bash
# Installs what is missing, builds into build-run/, and starts Ludomatch, which
# keeps its table beside itself, in build-run/bin/Ludomatch.ini; ludomatch-cli
# stands beside it there and reads the same table.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}"
ludomatch_build run
exec "$LUDOMATCH_ROOT/build-run/bin/ludomatch" "$@"
