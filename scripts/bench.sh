#!/usr/bin/env bash
# Builds in Release, runs every benchmark and the start-up comparison, and prints
# the ratios that the performance targets are set in. Exits 0 when every target
# holds, 1 (naming the rows) when one misses.   usage: scripts/bench.sh [JSON_OUT]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ludomatch_install_packages "${LUDOMATCH_PACKAGES[@]}" python3
build="$LUDOMATCH_ROOT/build-bench"
ludomatch_build bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/ludomatch_make_game" "$work/startup" game

QT_QPA_PLATFORM=offscreen "$build/bench/ludomatch_bench" \
  --benchmark_enable_random_interleaving=true --benchmark_repetitions=9 \
  --benchmark_min_time=0.1 --benchmark_out="$work/bench.json" --benchmark_out_format=json \
  >/dev/null
QT_QPA_PLATFORM=offscreen python3 "$LUDOMATCH_ROOT/scripts/bench_report.py" "$work/bench.json" \
  "$build/bench/ludomatch_startup_probe" "$work/startup" ${1:+--save "$1"}
