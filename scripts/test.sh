#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built for use,
# once built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" "${LUDOMATCH_PACKAGE_TOOLS[@]}"

echo "== plain build"
ludomatch_build "$LUDOMATCH_BUILD" -DLUDOMATCH_BUILD_BENCH=ON
(cd "$LUDOMATCH_BUILD" && ctest --output-on-failure -j "$(nproc)")

echo "== core only: no window, no benchmarks (${SECONDS}s so far)"
ludomatch_build "$LUDOMATCH_ROOT/build-core" -DLUDOMATCH_BUILD_UI=OFF -DLUDOMATCH_BUILD_BENCH=OFF
(cd "$LUDOMATCH_ROOT/build-core" && ctest --output-on-failure -j "$(nproc)" -LE scale)

echo "== sanitized build (${SECONDS}s so far)"
ludomatch_build "$LUDOMATCH_ROOT/build-asan" -DLUDOMATCH_SANITIZE=ON
# The inputs far beyond any game's take minutes under the sanitizers and are
# covered by the plain run.
(cd "$LUDOMATCH_ROOT/build-asan" && ctest --output-on-failure -j "$(nproc)" -LE scale)

echo "== the Debian package (${SECONDS}s so far)"
deb=$(bash "$LUDOMATCH_ROOT/scripts/package.sh")
bash "$LUDOMATCH_ROOT/scripts/check-package.sh" "$deb"
echo "== all tests passed in ${SECONDS}s"
