#!/usr/bin/env bash
# Runs every Google Benchmark program of a build folder (default build/).
set -euo pipefail
dir=${1:-build}
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
