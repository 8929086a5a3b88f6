#!/usr/bin/env bash
# Checks the tracked sources without building anything: the C++ files are as
# clang-format lays them out (.clang-format), their functions fit on a screen,
# the window's files are small and include each other in no circle, and the
# shell scripts pass the checks of their checker; with --tidy, clang-tidy's
# checks too (scripts/tidy.sh, which takes minutes). Prints every finding;
# exits non-zero when there is any.
#   usage: scripts/lint.sh [--tidy]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_LINT_TOOLS[@]}"
cd "$LUDOMATCH_ROOT"

# Another major version of clang-format lays some lines out differently; say
# which one judged, so that a finding from another one is not taken for ours.
version=$(clang-format --version)
case $version in
  *"clang-format version 14."*) ;;
  *) echo "note: .clang-format is kept with clang-format 14; this is $version" ;;
esac

failed=0
echo "== formatting of the C++ sources"
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror; then
  echo "some C++ files are not formatted: run clang-format -i on the files named above"
  failed=1
fi

echo "== length of functions"
# A function longer than 80 lines, from its head to its closing brace, does more
# than one thing: it is split into helpers named after what each does. A
# function that only builds a table (one row after another, as the command
# line's commands) is let off by the comment "// lint: table" on the line right
# before its head. The tests are left out: a test's table of cases is its body.
if ! git ls-files -z -- '*.cpp' '*.h' ':!tests/' \
  | xargs -0 -r python3 scripts/function-lengths.py 80; then
  failed=1
fi

echo "== the window's files"
# Each file of ui/ does one thing and fits in a reading.
while read -r lines file; do
  if [ "$file" != total ] && [ "$lines" -gt 500 ]; then
    echo "$file: $lines lines, more than 500: split it"
    failed=1
  fi
done < <(git ls-files -z -- 'ui/*.cpp' 'ui/*.h' | xargs -0 wc -l)

echo "== files that include each other"
# A header with its source is one unit; no units include each other, directly or
# through others, so that each floor of the house can be read and changed
# without the ones above it.
if ! git ls-files -z -- '*.cpp' '*.h' ':!tests/' | xargs -0 -r python3 scripts/include_circles.py; then
  failed=1
fi

echo "== paths the documents name"
# A guide that names a file the tree no longer has sends a newcomer nowhere.
if ! python3 scripts/doc_paths.py README.md README.zh-CN.md CONTRIBUTING.md docs/*.md; then
  failed=1
fi

echo "== shell scripts"
# -x with the scripts' own folder as the source path follows setup.sh where
# another script sources it.
if ! git ls-files -z -- '*.sh' .ci/run | xargs -0 -r shellcheck -x -P SCRIPTDIR; then
  failed=1
fi
if [ "${1:-}" = --tidy ]; then
  echo "== clang-tidy"
  bash "$LUDOMATCH_ROOT/scripts/tidy.sh" || failed=1
fi
[ "$failed" -eq 0 ] && echo "lint: no findings"
exit "$failed"
