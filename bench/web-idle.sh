#!/usr/bin/env bash
# What the browser costs when nothing on screen changes: the CPU of every
# Chromium process over 10 s on the menu, idle (no frame is drawn when none
# changed) against the same page forced to draw every frame (&redraw=1), in
# the same run, min/median/max; then a duel in the browser against the
# desktop game with its X server. Exits non-zero when idle costs more than
# 0.3 of forced.
#   bench/web-idle.sh [web-build-folder] [native-build-folder]
# RUNS (default 3) pairs of runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
native=${2:-$root/build}
exec /usr/bin/python3 "$root/bench/web/web_idle.py" "$web" "$native" "${RUNS:-3}"
