#!/usr/bin/env bash
# The browser test (tests/web/browser_test.py): the browser build in headless
# Chromium against the desktop build, on a scripted duel and a reload.
#   tests/web/run-browser-test.sh [web-build-folder] [native-build-folder]
# Both builds must exist (`make web` makes them); this builds the native
# replay recorder and the desktop game if they are out of date.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
web=${1:-$root/build-web}
native=${2:-$root/build}
cmake --build "$native" -j "${JOBS:-4}" --target faceoff record_duel >/dev/null
exec /usr/bin/python3 "$root/tests/web/browser_test.py" --web-dir "$web" --native-dir "$native" ${WEB_TEST_OUT:+--out "$WEB_TEST_OUT"}
