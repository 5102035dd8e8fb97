#!/usr/bin/env bash
# Checks that every test file stands where the test-path rule of
# docs/architecture.md puts it, so that the tests of a source are found beside
# its mirrored path and a test that lost its source shows:
#   - tests/<path>/<Name>[<Aspect>]Tests.cpp tests src/<path>/<Name>.cpp or .h
#     (a real file, not a header that only forwards to a moved one);
#   - tests/<path>/<Scene>[<Aspect>]Tests.cpp drives the whole scene <Scene>
#     (a name of game/shared/SceneNames.h);
#   - a last folder screenshot/, window/ or fonts/ is a kind of test program
#     (pictures, a real window, the real fonts) of the folder above it;
#   - tests/app/ holds the whole program's tests, named after what they walk;
#   - tests/support, tests/fuzz, tests/scripts, tests/web, headers and helper
#     files not named *Tests.cpp are apart.
# <Aspect> is whole words (FooEdgeCasesTests.cpp tests Foo). Prints each
# misplaced file; exit 1 on any.
#   scripts/check-test-paths.sh [ROOT]   (the checkout by default)
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

scenes=" $(sed -nE 's/^inline constexpr char k[A-Za-z]+\[\] = "([A-Za-z]+)";/\1/p' \
    "$root/src/game/shared/SceneNames.h" | tr '\n' ' ') "

# Whether src/DIR/NAME.cpp or a header of that name that is more than a forward exists.
is_source() {
    local base="$root/src/$1/$2"
    [ -f "$base.cpp" ] && return 0
    [ -f "$base.h" ] && ! head -1 "$base.h" | grep -qE '^// (Forwards|Moved)' && return 0
    return 1
}

status=0
while read -r file; do
    rel=${file#"$root/tests/"}
    case "$rel" in support/* | fuzz/* | scripts/* | web/* | app/*) continue ;; esac
    name=$(basename "$rel" .cpp)
    case "$name" in *Tests) ;; *) continue ;; esac
    dir=$(dirname "$rel")
    case "$dir" in */screenshot | */window | */fonts) dir=$(dirname "$dir") ;; esac
    # The name and each shorter run of its leading words.
    words=${name%Tests}
    found=""
    while [ -n "$words" ]; do
        if is_source "$dir" "$words" || [[ "$scenes" == *" $words "* ]]; then
            found=yes
            break
        fi
        shorter=$(sed -E 's/[A-Z][a-z0-9]*$//' <<<"$words")
        [ "$shorter" = "$words" ] && break
        words=$shorter
    done
    if [ -z "$found" ]; then
        echo "tests/$rel tests no source of src/$dir and no scene: name it <Name>Tests.cpp after src/$dir/<Name>.cpp, or move it to the folder that mirrors its source (docs/architecture.md, \"A test\")"
        status=1
    fi
done < <(find "$root/tests" -name '*.cpp' | sort)
exit $status
