#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the sources of the Qt-Core layers and the
# command line, which clang compiles as the program's compiler does; prints
# every finding and exits non-zero when there is any.
#   usage: scripts/tidy.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" clang-tidy
cd "$LUDOMATCH_ROOT"
# Configuring alone writes the compile commands and the units of a unity build;
# nothing is built. Each unit holds up to eight sources, so that Qt's headers,
# which take most of the checks' time, are gone through once a unit instead of
# once a source; a finding still names the source and its line. Including a
# source is what such a unit does, so that one check is left out.
rm -rf build-tidy/*/CMakeFiles/*/Unity # no unit of an earlier configuration is left behind
cmake -S . -B build-tidy -G Ninja -DLUDOMATCH_BUILD_UI=OFF -DLUDOMATCH_BUILD_TESTS=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
mapfile -t units < <(find build-tidy/core build-tidy/queries build-tidy/cli -path '*/Unity/unity_*.cxx' | sort)
[ ${#units[@]} -gt 0 ] || { echo "clang-tidy: the configuration wrote no units to check"; exit 1; }
findings=$(printf '%s\0' "${units[@]}" \
  | xargs -0 -r -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet \
      --header-filter='/(core/[a-z]+|queries|cli)/[^/]*\.(h|cpp)$' --checks=-bugprone-suspicious-include 2>/dev/null \
  | grep -E 'warning:|error:' | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: no findings"
