#!/usr/bin/env bash
# Builds Ludomatch's Debian package, made for installing: the programs in
# /usr/bin and the genre table in each user's configuration folder.
# Prints the package's path.   usage: scripts/package.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" "${LUDOMATCH_PACKAGE_TOOLS[@]}" >&2
build="$LUDOMATCH_ROOT/build-package"
ludomatch_build package >&2
rm -f "$build"/ludomatch_*.deb
(cd "$LUDOMATCH_ROOT" && cpack --preset package >&2)
ls "$build"/ludomatch_*.deb
