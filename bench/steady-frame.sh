#!/usr/bin/env bash
# A drawn duel frame against a bare SDL2 twin that draws as many quads a frame
# (bench_sdl_frame's SdlFrame/DuelAgainstTwin), both in one run under one
# Xvfb, everything pinned to the same cores: REPS repetitions of each,
# interleaved, the process CPU of a frame as min / median / max, the ratio of
# the medians, and the load average before and after.
# Usage: bench/steady-frame.sh [build-folder]     REPS=10 CORES=0-2
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
reps=${REPS:-10}
cores=${CORES:-0-2}

if [ -z "${BENCH_IN_XVFB:-}" ]; then
  exec env BENCH_IN_XVFB=1 taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

load() { cut -d' ' -f1-3 /proc/loadavg; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load before: $(load)"
"$build/bench_sdl_frame" --benchmark_filter=DuelAgainstTwin --benchmark_repetitions="$reps" \
  --benchmark_enable_random_interleaving=true --benchmark_min_time=0.5 \
  --benchmark_format=json --benchmark_out="$out" >/dev/null 2>&1
echo "load after: $(load)"
python3 - "$out" <<'PY'
import json, statistics, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
rows = {}
for b in runs:
    rows.setdefault(b["run_name"].split("/")[2], []).append(b)
medians = {}
for name in ("duel", "twin"):
    cpu = sorted(b["cpu_time"] for b in rows.get(name, []))
    if not cpu:
        print(f"{name}: no runs (no display?)")
        continue
    medians[name] = statistics.median(cpu)
    counts = "".join(f"  {k} {rows[name][0][k]:.2f}" for k in ("windows", "quads") if k in rows[name][0])
    print(f"{name}: CPU per drawn frame {cpu[0]:.0f} / {medians[name]:.0f} / {cpu[-1]:.0f} us"
          f" (min / median / max of {len(cpu)}){counts}")
if len(medians) == 2:
    print(f"duel / twin, medians: {medians['duel'] / medians['twin']:.2f}")
PY
