# The frame of a check's planted-fault test, sourced by the *-test.sh beside it:
# the check must pass on the tree as it is, and on copies of the tree with one
# fault planted in each it must fail with a line naming the fault (or, for what
# the check allows, keep passing). Each case gets a fresh copy of the folders
# the check reads, so no planted fault leaks into the next case.
#   source "$(dirname "$0")/planted-faults.sh" scripts/check-foo.sh src tests
#   copy=$(fresh_copy NAME); (cd "$copy" && plant something)
#   expect_caught NAME "EXPECTED TEXT" "$copy"     or   expect_passes NAME "$copy"
#   plant_caught NAME "EXPECTED TEXT" COMMAND...    (a fresh copy, COMMAND run in it, expect_caught)
#   finish
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="$root/$1"
shift
copied=("$@")  # what each copy holds, relative to the tree
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

"$check" "$root" >/dev/null || { echo "FAIL: the tree as it is does not pass"; failures=$((failures + 1)); }

# fresh_copy NAME: prints the folder of a new copy of the tree's checked parts.
fresh_copy() {
    local dir="$work/$1" part
    mkdir -p "$dir"
    for part in "${copied[@]}"; do cp -r "$root/$part" "$dir/"; done
    echo "$dir"
}

# expect_caught NAME EXPECTED DIR: the check fails on DIR with a line holding EXPECTED.
expect_caught() {
    local name=$1 expected=$2 out
    out=$("$check" "$3")
    if [ $? -eq 0 ] || ! grep -qF -- "$expected" <<<"$out"; then
        echo "FAIL: $name was not caught (wanted \"$expected\"; got: $out)"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# plant_caught NAME EXPECTED COMMAND...: runs COMMAND in a fresh copy, then
# expects the check to fail on that copy with a line holding EXPECTED.
plant_caught() {
    local name=$1 expected=$2 copy
    shift 2
    copy=$(fresh_copy "$name")
    (cd "$copy" && "$@")
    expect_caught "$name" "$expected" "$copy"
}

# expect_passes NAME DIR: the check passes on DIR.
expect_passes() {
    local name=$1 out
    if ! out=$("$check" "$2"); then
        echo "FAIL: $name was refused: $out"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

# finish: the test's verdict.
finish() {
    if [ $failures -eq 0 ]; then
        echo "all planted faults caught"
        exit 0
    fi
    exit 1
}
