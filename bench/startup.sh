#!/usr/bin/env bash
# Start-up time, peak memory and steady-frame CPU of the game in a real window
# against the smallest SDL2 program (bench/minimal), all under one Xvfb with
# the default renderer. Usage: bench/startup.sh [build-folder] [scene]
# Without a scene, every scene of the build list is started in turn. GAME=NAME
# starts that game's scenes (--game NAME), to show that choosing one costs nothing.
# STARTUP_ONLY=1 leaves out the memory and steady-frame parts (minutes of their own).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
scene=${2:-}
runs=${RUNS:-10}
rounds=${ROUNDS:-9}

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  # -noreset: the server must not restart between two runs, when its last client leaves.
  exec env BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The build list, as the game names it when asked for a scene it does not have.
if [ -n "$scene" ]; then
  scenes=("$scene")
else
  mapfile -t scenes < <("$build/faceoff" --headless --data-dir "$data" --scene "?" 2>&1 |
    sed -n 's/.*; scenes: //p' | tr ',' '\n' | sed 's/^ *//')
fi

# The machine's speed drifts over a minute (other tenants, clocks), so the two
# programs are timed in turn, run by run, in rounds compared by their medians.
# A shared machine's load changes what the ratios mean: each figure carries it.
machine() {
  echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
}
median() {
  sort -n | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
# first_frame_clock starts a program and prints when it said its first frame was on screen and
# when it exited, both in ms from its start: the first is the start-up, the second adds the
# tearing down on the way out, which a run timed to its exit (hyperfine) would blur it with.
clock() {
  "$build/first_frame_clock" "$@"
}
startup() {
  local name=$1
  local game=("$build/faceoff" --data-dir "$data" --frames 1 --scene "$name" ${GAME:+--game "$GAME"})
  echo "== start-up of $name: process start to first presented frame ($rounds rounds of $runs runs each)"
  for round in $(seq "$rounds"); do
    for _ in 1 2 3; do
      clock "$build/minimal_sdl" >/dev/null
      clock "${game[@]}" >/dev/null
    done
    : >"$data/minimal.txt"
    : >"$data/game.txt"
    for _ in $(seq "$runs"); do
      clock "$build/minimal_sdl" >>"$data/minimal.txt"
      clock "${game[@]}" >>"$data/game.txt"
    done
    local m g me ge
    m=$(cut -d' ' -f1 "$data/minimal.txt" | median)
    g=$(cut -d' ' -f1 "$data/game.txt" | median)
    me=$(cut -d' ' -f2 "$data/minimal.txt" | median)
    ge=$(cut -d' ' -f2 "$data/game.txt" | median)
    awk -v r="$round" -v m="$m" -v g="$g" -v me="$me" -v ge="$ge" 'BEGIN {
      printf "round %d: first frame minimal_sdl %.1f ms, faceoff %.1f ms, ratio %.2f; to exit %.1f / %.1f ms, ratio %.2f\n",
        r, m, g, g / m, me, ge, ge / me}'
  done | tee "$data/rounds.txt"
  awk -v name="$name" '{m[NR] = $6; g[NR] = $9; r[NR] = $12; x[NR] = $NF; sub(/;/, "", r[NR])}
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END {printf "%s: faceoff / minimal_sdl = %.2f to the first frame (median of %d rounds; limit 1.2), %.2f to exit; first frame medians %.1f ms / %.1f ms",
      name, median(r, NR), NR, median(x, NR), median(g, NR), median(m, NR)}' "$data/rounds.txt" | tee -a "$data/summary.txt"
  echo "; $(machine)" | tee -a "$data/summary.txt"
}
for name in "${scenes[@]}"; do
  startup "$name"
done
if [ "${#scenes[@]}" -gt 1 ]; then
  echo "== start-up of every scene"
  cat "$data/summary.txt"
fi

[ -n "${STARTUP_ONLY:-}" ] && exit 0

game=("$build/faceoff" --data-dir "$data" --frames 1)
[ -n "$scene" ] && game+=(--scene "$scene")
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
