#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built for use
# (the test preset, build/), then the core without the window (which shows that
# it needs no more than Qt Core) built with AddressSanitizer and
# UndefinedBehaviorSanitizer (asan, build-asan/), then the core's tests over the
# file code of systems without POSIX calls (portable, build-portable/); then
# builds the Debian package and checks it. Warnings are errors in all but the
# package. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" "${LUDOMATCH_PACKAGE_TOOLS[@]}"
jobs=$(nproc)

# ludomatch_test PRESET: builds by the preset and runs its tests.
ludomatch_test() {
  ludomatch_build "$1"
  (cd "$LUDOMATCH_ROOT" && ctest --preset "$1" -j "$jobs")
}

echo "== plain build"
ludomatch_test test

echo "== core without the window, sanitized (${SECONDS}s so far)"
ludomatch_test asan

echo "== core with the portable file code (${SECONDS}s so far)"
ludomatch_test portable

echo "== the Debian package (${SECONDS}s so far)"
deb=$(bash "$LUDOMATCH_ROOT/scripts/package.sh")
bash "$LUDOMATCH_ROOT/scripts/check-package.sh" "$deb"
echo "== all tests passed in ${SECONDS}s"
