#!/usr/bin/env bash
# The test-path check on copies of the tree with one fault planted in each: a
# test named after nothing, a test of an engine file left beside the room it
# moved to, and a test named after a header that only forwards. Each must fail
# with a line naming the file; a test named after a scene, one with an aspect
# after its source's name, and the tree as it is must pass.
source "$(dirname "$0")/planted-faults.sh" scripts/check-test-paths.sh src tests

# plant NAME FILE: FILE (under tests/) in a fresh copy must be named by the check.
plant() {
    local name=$1 file=$2 dir
    dir=$(fresh_copy "$name")
    mkdir -p "$(dirname "$dir/tests/$file")"
    echo '// planted' >"$dir/tests/$file"
    expect_caught "$name" "tests/$file" "$dir"
}

# allow NAME FILE: FILE in a fresh copy keeps the check passing.
allow() {
    local name=$1 file=$2 dir
    dir=$(fresh_copy "$name")
    echo '// planted' >"$dir/tests/$file"
    expect_passes "$name" "$dir"
}

plant no-source engine/scene/NoSuchThingTests.cpp
plant left-beside-its-room engine/SceneTests.cpp
plant forwarding-header-only engine/LogTests.cpp
plant kind-folder-without-source game/duel/screenshot/NothingScreenshotTests.cpp
allow scene-named game/menu/MainSceneBackButtonTests.cpp
allow aspect-after-source engine/scene/SceneEdgeCasesTests.cpp

finish
