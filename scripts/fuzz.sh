#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60), as
# many at a time as the machine has cores. Exits non-zero when any target finds
# a crash or a broken rule; the input that did it is kept in build-fuzz/findings/.
#   usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
seconds=${1:-60}
jobs=${LUDOMATCH_FUZZ_JOBS:-$(nproc)}

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" clang
# libFuzzer and the sanitizers' runtime come in a package of clang's own
# version, whichever version the system's clang is.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
if [ -z "$clang_major" ]; then
  echo "cannot tell clang's version, so not which runtime to install; clang --version says:" >&2
  clang --version >&2
  exit 1
fi
ludomatch_install_packages "libclang-rt-$clang_major-dev"
build="$LUDOMATCH_ROOT/build-fuzz"
ludomatch_build fuzz
findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"

# Runs one target; its log and any input that broke it go to build-fuzz/findings/.
fuzz_one() {
  local target=$1 corpus
  corpus=$(mktemp -d) # new inputs go here; the committed seeds stay as they are
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$findings/$target-" \
       "$corpus" "$LUDOMATCH_ROOT/fuzz/corpus/$target" >"$findings/$target.log" 2>&1; then
    touch "$findings/$target.ok"
  fi
  rm -rf "$corpus"
}

# As the build lists them.
mapfile -t targets <"$build/fuzz/targets.txt"
echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  if [ -f "$findings/$target.ok" ]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$target.log" | grep -o '[0-9]*$' || echo '?')
    echo "$target: no findings, $runs runs"
  else
    failed=1
    echo "$target: FINDING, see $findings/$target.log"
    tail -n 30 "$findings/$target.log"
  fi
done
exit $failed
