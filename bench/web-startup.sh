#!/usr/bin/env bash
# The browser build's download size (Brotli of .wasm + .data + .js + .html, and
# what takes the room), its first frame from navigation in headless Chromium
# (cold: a fresh profile each run), and the main thread's CPU per drawn frame
# in steady play, against the targets (8 MB, 2 s, 4 ms).
#   bench/web-startup.sh [web-build-folder] [scene,scene...]  (the first one is timed to its first frame)
# RUNS (default 5) start-ups; the median counts. Exits non-zero over a target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
scene=${2:-MainScene,GamePlayScene,TicTacToe}
exec /usr/bin/python3 "$root/bench/web/web_startup.py" "$web" "$scene" "${RUNS:-5}"
