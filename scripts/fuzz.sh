#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60).
# Exits non-zero when any target finds a crash or a broken rule; the input that
# did it is kept in build-fuzz/findings/.   usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
seconds=${1:-60}

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" clang libclang-rt-14-dev
build="$LUDOMATCH_ROOT/build-fuzz"
ludomatch_build "$build" -DCMAKE_CXX_COMPILER=clang++ -DLUDOMATCH_FUZZ=ON \
  -DLUDOMATCH_BUILD_TESTS=OFF -DLUDOMATCH_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p "$build/findings"

failed=0
summary=()
for target in fuzz_comma_list fuzz_enclosed fuzz_text_reader fuzz_scheme_number \
              fuzz_settings_file fuzz_import; do
  corpus=$(mktemp -d)   # new inputs go here; the committed seeds stay as they are
  log="$build/findings/$target.log"
  echo "== $target: ${seconds}s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
       "$corpus" "$LUDOMATCH_ROOT/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    summary+=("$target: no findings, $runs runs")
  else
    failed=1
    summary+=("$target: FINDING, see $log")
    tail -n 30 "$log"
  fi
  rm -rf "$corpus"
done
printf '%s\n' "${summary[@]}"
exit $failed
