#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built for use,
# then the core without the window (which shows that it needs no more than Qt
# Core) built with AddressSanitizer and UndefinedBehaviorSanitizer; then builds
# the Debian package and checks it. Warnings are errors in all but the package,
# which a newer compiler with new warnings must still build.
# Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" "${LUDOMATCH_PACKAGE_TOOLS[@]}"

echo "== plain build"
ludomatch_build "$LUDOMATCH_BUILD" -DLUDOMATCH_BUILD_BENCH=ON -DLUDOMATCH_WERROR=ON
(cd "$LUDOMATCH_BUILD" && ctest --output-on-failure -j "$(nproc)")

echo "== core without the window, sanitized (${SECONDS}s so far)"
ludomatch_build "$LUDOMATCH_ROOT/build-asan" -DLUDOMATCH_SANITIZE=ON -DLUDOMATCH_BUILD_UI=OFF \
  -DLUDOMATCH_WERROR=ON
# The inputs far beyond any game's take minutes under the sanitizers and are
# covered by the plain run.
(cd "$LUDOMATCH_ROOT/build-asan" && ctest --output-on-failure -j "$(nproc)" -LE scale)

echo "== the Debian package (${SECONDS}s so far)"
deb=$(bash "$LUDOMATCH_ROOT/scripts/package.sh")
bash "$LUDOMATCH_ROOT/scripts/check-package.sh" "$deb"
echo "== all tests passed in ${SECONDS}s"
