#!/usr/bin/env bash
# Every fuzz target in tests/fuzz/ has its row in docs/fuzzing.md.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
missing=0
for f in "$root"/tests/fuzz/*Fuzz.cpp; do
    target=$(basename "$f" Fuzz.cpp)
    if ! grep -q "\`$target\`" "$root/docs/fuzzing.md"; then
        echo "docs/fuzzing.md does not list the fuzz target $target"
        missing=1
    fi
done
exit $missing
