#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the sources of the Qt-Core layers and the
# command line, which clang compiles as the program's compiler does; prints
# every finding and exits non-zero when there is any.
#   usage: scripts/tidy.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" clang-tidy
cd "$LUDOMATCH_ROOT"
# Configuring alone writes the compile commands; nothing is built.
cmake -S . -B build-tidy -G Ninja -DLUDOMATCH_BUILD_UI=OFF -DLUDOMATCH_BUILD_TESTS=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
findings=$(git ls-files -z -- 'genre/*.cpp' 'queries/*.cpp' 'cli/*.cpp' \
  | xargs -0 -r -n 4 -P "$(nproc)" clang-tidy -p build-tidy --quiet 2>/dev/null \
  | grep -E 'warning:|error:' | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: no findings"
