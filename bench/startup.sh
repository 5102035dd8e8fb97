#!/usr/bin/env bash
# Start-up of the game in a real window against the smallest SDL2 program
# (bench/minimal), both under one Xvfb on the same cores. Twin A is the
# program with SDL's defaults; twin B starts its renderer with the game's own
# hints (bench/minimal/MinimalSdl.cpp), so what the game costs beyond it is the
# game's own. Twin C draws one textured quad over twin B's frame (what the
# software rasteriser charges for any textured draw): shown beside, as the floor
# no work of the game's can go below, not a target. For every scene of the build list, and the normal start (no
# --scene), PAIRS interleaved runs of each: the time to the first presented
# frame, the CPU to exit (user + system) with one frame and with 60 (so work
# moved past the first present still counts), and the peak resident memory,
# each as min / median / max, with the load average. PASSES passes, each a
# verdict of its own; a target holds only when every pass's medians hold it.
# Usage: bench/startup.sh [build-folder] [scene]
#   PAIRS=30 PASSES=2 CORES=0-2   runs per scene, passes, the cores of everything
#   BASELINE=DIR   the first frames (--seed 1 --frames 1 --screenshot, 540x960) are compared pixel
#                  by pixel with DIR/<scene>.png, cold (a fresh data folder) and warm (its
#                  caches written by a start before); PICTURES=DIR keeps them there.
#                  PASSES=0 makes only this check
#   GAME=NAME      starts that game's scenes (--game NAME)
#   FACEOFF=PATH   another build of the game (an earlier one, to measure a change)
#   STAGGER=0.25   seconds between the start of twin B's 60-frame run and the game's
#   STEADY=1       also runs bench_sdl_frame (CPU of steady frames) at the end
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
only=${2:-}
pairs=${PAIRS:-30}
passes=${PASSES:-2}
cores=${CORES:-0-2}

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  # The server, both programs and this script on the same cores. -noreset: the server must
  # not restart between two runs, when its last client leaves.
  exec env BENCH_IN_XVFB=1 taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
game=("${FACEOFF:-$build/faceoff}" --window 540x960 ${GAME:+--game "$GAME"})

# The build list, as the game names it when asked for a scene it does not have; "-" is the
# normal start, the way a player starts the game.
if [ -n "$only" ]; then
  scenes=("$only")
else
  mapfile -t scenes < <("$build/faceoff" --headless --data-dir "$work/list" --scene "?" 2>&1 |
    sed -n 's/.*; scenes: //p' | tr ',' '\n' | sed 's/^ *//')
  scenes+=(-)
fi
scene_args() { [ "$1" = - ] || echo "--scene $1"; }
label() { [ "$1" = - ] && echo "(normal start)" || echo "$1"; }

load() { cut -d' ' -f1-3 /proc/loadavg; }

# One run: "FIRST_MS EXIT_MS CPU_MS PEAK_RSS_KIB" (bench/minimal/FirstFrameClock.cpp).
run() { "$build/first_frame_clock" "$@"; }
twin_a() { run "$build/minimal_sdl" --frames "$1"; }
twin_b() { run "$build/minimal_sdl" --game-hints --frames "$1"; }
twin_c() { run "$build/minimal_sdl" --textured --frames "$1"; }
# shellcheck disable=SC2046 # the scene's arguments are words of their own
faceoff() { run "${game[@]}" --data-dir "$data" --frames "$1" $(scene_args "$2"); }

# min/median/max of column $2 of file $1.
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{v[NR] = $1} END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f", v[1], m, v[NR]}'
}
median() { stats "$1" "$2" | cut -d' ' -f2; }

# The first frames, compared with the pictures of BASELINE.
pictures() {
  local when=$1 folder=$2 name out diff failed=0
  for name in "${scenes[@]}"; do
    out="$work/pictures-$when/$name.png"
    mkdir -p "$(dirname "$out")"
    # shellcheck disable=SC2046
    if [ "$when" = cold ]; then
      folder=$(mktemp -d -p "$work")
    else
      # A start of its own first, so that this one reads the caches it wrote.
      "${game[@]}" --data-dir "$folder" --seed 1 --frames 1 $(scene_args "$name") >/dev/null 2>&1
    fi
    # shellcheck disable=SC2046
    "${game[@]}" --data-dir "$folder" --seed 1 --frames 1 $(scene_args "$name") --screenshot "$out" >/dev/null 2>&1
    [ "$when" = cold ] && [ -n "${PICTURES:-}" ] && mkdir -p "$PICTURES" && cp "$out" "$PICTURES/$name.png"
    [ -z "${BASELINE:-}" ] && continue
    if [ ! -f "$BASELINE/$name.png" ]; then
      echo "first frame of $(label "$name") ($when): no $BASELINE/$name.png to compare with"
      failed=1
      continue
    fi
    diff=$(compare -metric AE "$BASELINE/$name.png" "$out" null: 2>&1 || true)
    if [ "$diff" != 0 ]; then
      echo "first frame of $(label "$name") ($when): $diff pixels differ from $BASELINE/$name.png"
      failed=1
    fi
  done
  [ -n "${BASELINE:-}" ] && [ "$failed" = 0 ] &&
    echo "first frames ($when start): every scene pixel-equal to $BASELINE"
  return 0
}

if [ -n "${BASELINE:-}${PICTURES:-}" ]; then
  pictures cold ""
  mkdir -p "$work/warm"
  pictures warm "$work/warm"
fi

echo "== $(nproc) cores, these runs on $cores; $pairs pairs a scene, $passes passes; load $(load)"
for pass in $(seq "$passes"); do
  began=$SECONDS
  summary=$work/summary-$pass.txt
  : >"$summary"
  for name in "${scenes[@]}"; do
    d=$work/pass$pass-$name
    mkdir -p "$d"
    before=$(load)
    # An unmeasured pair first: the system's file caches and the game's own warm up.
    twin_b 1 >/dev/null
    faceoff 1 "$name" >/dev/null
    for _ in $(seq "$pairs"); do
      twin_a 1 >>"$d/a1"
      twin_b 1 >>"$d/b1"
      faceoff 1 "$name" >>"$d/g1"
      twin_c 1 >>"$d/c1"
      # Each 60-frame run lasts a second (vsync paces both programs), and almost all of it is
      # waiting: the game starts once twin B is past its start-up and only presents, so the two
      # seconds of a pair become one and a pass fits a quarter of an hour.
      twin_b 60 >"$d/b60.one" &
      sleep "${STAGGER:-0.25}"
      faceoff 60 "$name" >>"$d/g60"
      wait
      cat "$d/b60.one" >>"$d/b60"
    done
    awk -v name="$(label "$name")" -v pass="$pass" -v before="$before" -v after="$(load)" \
      -v ff="$(stats "$d/g1" 1)" -v ffb="$(stats "$d/b1" 1)" -v ffa="$(median "$d/a1" 1)" \
      -v c1="$(stats "$d/g1" 3)" -v c1b="$(stats "$d/b1" 3)" \
      -v c60="$(stats "$d/g60" 3)" -v c60b="$(stats "$d/b60" 3)" \
      -v rss="$(stats "$d/g1" 4)" -v rssb="$(stats "$d/b1" 4)" \
      -v ffc="$(stats "$d/c1" 1)" -v c1c="$(stats "$d/c1" 3)" -v rssc="$(stats "$d/c1" 4)" 'BEGIN {
      split(ff, f); split(ffb, fb); split(c1, c); split(c1b, cb); split(c60, s); split(c60b, sb)
      split(rss, r); split(rssb, rb); split(ffc, fc); split(c1c, cc); split(rssc, mc)
      rf = f[2] / fb[2]; rc = c[2] / cb[2]; rs = s[2] / sb[2]; dm = (r[2] - rb[2]) / 1024
      ok = rf <= 1.2 && rc <= 1.3 && rs <= 1.3 && dm <= 15
      missed = (rf > 1.2 ? " first-frame" : "") (rc > 1.3 ? " cpu-1" : "") (rs > 1.3 ? " cpu-60" : "") (dm > 15 ? " rss" : "")
      printf "pass %d %s: first frame %.1f/%.1f/%.1f ms, twin B %.1f/%.1f/%.1f, ratio %.2f (twin A %.1f, %.2f; limit 1.2)\n",
        pass, name, f[1], f[2], f[3], fb[1], fb[2], fb[3], rf, ffa, f[2] / ffa
      printf "  CPU to exit, 1 frame %.1f/%.1f/%.1f ms, twin B %.1f/%.1f/%.1f, ratio %.2f; 60 frames %.1f/%.1f/%.1f ms, twin B %.1f/%.1f/%.1f, ratio %.2f (limit 1.3; %.2f of twin B at 1 frame)\n",
        c[1], c[2], c[3], cb[1], cb[2], cb[3], rc, s[1], s[2], s[3], sb[1], sb[2], sb[3], rs, s[2] / cb[2]
      printf "  peak RSS %.1f/%.1f/%.1f MiB, twin B %.1f/%.1f/%.1f, +%.1f MiB (limit 15); load %s -> %s: %s\n",
        r[1] / 1024, r[2] / 1024, r[3] / 1024, rb[1] / 1024, rb[2] / 1024, rb[3] / 1024, dm, before, after,
        ok ? "holds" : "DOES NOT HOLD"
      printf "  twin C (one textured quad): first frame %.1f/%.1f/%.1f ms, CPU %.1f/%.1f/%.1f ms, peak RSS %.1f/%.1f/%.1f MiB, that is %.2f, %.2f and %+.1f MiB over twin B; the game against it %.2f, %.2f, %+.1f MiB\n",
        fc[1], fc[2], fc[3], cc[1], cc[2], cc[3], mc[1] / 1024, mc[2] / 1024, mc[3] / 1024,
        fc[2] / fb[2], cc[2] / cb[2], (mc[2] - rb[2]) / 1024, f[2] / fc[2], c[2] / cc[2], (r[2] - mc[2]) / 1024
      printf "| %s | %.1f %.1f %.1f | %.1f | %.2f | %.1f %.1f %.1f | %.1f | %.2f | %.1f %.1f %.1f | %.1f | %.2f | %.1f %.1f %.1f | %.1f | %+.1f | %s | %s |\n",
        name, f[1], f[2], f[3], fb[2], rf, c[1], c[2], c[3], cb[2], rc, s[1], s[2], s[3], sb[2], rs,
        r[1] / 1024, r[2] / 1024, r[3] / 1024, rb[2] / 1024, dm, after, ok ? "holds" : "no:" missed > "/dev/stderr"
    }' 2>>"$summary"
  done
  echo "== pass $pass ($(( (SECONDS - began) / 60 )) min): $pairs pairs a scene; the game min median max, twin B's median, the ratio of the medians (ms, MiB)"
  echo "| scene | first frame | twin B | ratio | CPU 1 frame | twin B | ratio | CPU 60 frames | twin B | ratio | peak RSS | twin B | over | load after | targets |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
  cat "$summary"
done
if [ "$passes" -gt 1 ]; then
  failing=$(cat "$work"/summary-*.txt | awk -F' [|] ' '$NF !~ /^holds/ {print $1}' | sed 's/^| //' | sort -u)
  if [ -z "$failing" ]; then
    echo "== every target holds in all $passes passes"
  else
    echo "== not held in every pass: $(echo "$failing" | paste -sd, | sed 's/,/, /g')"
  fi
fi

if [ -n "${STEADY:-}" ]; then
  echo "== steady frame CPU through the SDL front end"
  "$build/bench_sdl_frame" --benchmark_min_time=1
fi
