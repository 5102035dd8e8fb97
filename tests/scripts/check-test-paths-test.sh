#!/usr/bin/env bash
# The test-path check on copies of the tree with one fault planted in each: a
# test named after nothing, a test of an engine file left beside the room it
# moved to, and a test named after a header that only forwards. Each must fail
# with a line naming the file; a test named after a scene, one with an aspect
# after its source's name, and the tree as it is must pass.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-test-paths.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

"$check" "$root" >/dev/null || { echo "FAIL: the tree as it is does not pass"; failures=$((failures + 1)); }

# copy NAME: a fresh copy of the sources and tests the check reads.
copy() {
    local dir="$work/$1"
    mkdir -p "$dir"
    cp -r "$root/src" "$root/tests" "$dir/"
    echo "$dir"
}

# plant NAME FILE: FILE (under tests/) in a fresh copy must be named by the check.
plant() {
    local name=$1 file=$2 dir out
    dir=$(copy "$name")
    mkdir -p "$(dirname "$dir/tests/$file")"
    echo '// planted' >"$dir/tests/$file"
    out=$("$check" "$dir")
    if [ $? -eq 0 ] || ! grep -q "tests/$file" <<<"$out"; then
        echo "FAIL: $name was not caught (wanted tests/$file; got: $out)"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# allow NAME FILE: FILE in a fresh copy keeps the check passing.
allow() {
    local name=$1 file=$2 dir out
    dir=$(copy "$name")
    echo '// planted' >"$dir/tests/$file"
    if ! out=$("$check" "$dir"); then
        echo "FAIL: $name was refused: $out"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

plant no-source engine/scene/NoSuchThingTests.cpp
plant left-beside-its-room engine/SceneTests.cpp
plant forwarding-header-only engine/LogTests.cpp
plant kind-folder-without-source game/duel/screenshot/NothingScreenshotTests.cpp
allow scene-named game/menu/MainSceneBackButtonTests.cpp
allow aspect-after-source engine/scene/SceneEdgeCasesTests.cpp

if [ $failures -eq 0 ]; then
    echo "all planted faults caught"
    exit 0
fi
exit 1
