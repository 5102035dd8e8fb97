#!/usr/bin/env bash
# Start-up time, peak memory and steady-frame CPU of the game in a real window
# against the smallest SDL2 program (bench/minimal), all under one Xvfb with
# the default renderer. Usage: bench/startup.sh [build-folder] [scene]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
scene=${2:-}
runs=${RUNS:-20}

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  # -noreset: the server must not restart between two runs, when its last client leaves.
  exec env BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game=("$build/faceoff" --data-dir "$data" --frames 1)
[ -n "$scene" ] && game+=(--scene "$scene")

echo "== start-up: process start to first presented frame ($runs runs each)"
hyperfine --warmup 3 --runs "$runs" -N --export-csv "$data/startup.csv" \
  -n minimal_sdl "$build/minimal_sdl" -n faceoff "${game[*]}"
awk -F, '$1 == "minimal_sdl" {m = $2} $1 == "faceoff" {g = $2}
  END {printf "faceoff / minimal_sdl = %.2f (limit 1.3)\n", g / m}' "$data/startup.csv"

echo "== peak memory (maximum resident set, KiB, largest of 5 runs)"
peak() {
  local best=0
  for _ in 1 2 3 4 5; do
    local kib
    kib=$(/usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1)
    [ "$kib" -gt "$best" ] && best=$kib
  done
  echo "$best"
}
m=$(peak "$build/minimal_sdl")
g=$(peak "${game[@]}")
echo "minimal_sdl $m KiB, faceoff $g KiB, difference $(( (g - m) / 1024 )) MiB (limit 40 MiB)"

echo "== steady frame CPU through the SDL front end"
"$build/bench_sdl_frame" --benchmark_min_time=1
