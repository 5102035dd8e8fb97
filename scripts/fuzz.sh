#!/usr/bin/env bash
# Runs every fuzz target of a FUZZ=ON build (make fuzz) for a fixed time, a few
# at once, each on its own corpus under BUILD/fuzz-runs/<target>/ (kept between
# runs, so a long run goes on from where a short one stopped) plus its seeds.
# Fails when any target reports a crash, a sanitizer finding, a leak, a slow
# input (10 s) or more than 2 GB of memory; the input is kept in artifacts/.
# Usage: scripts/fuzz.sh BUILD SECONDS [PARALLEL] [TARGET...]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
parallel=${3:-4}
shift 2
if [ $# -gt 0 ]; then shift; fi
only=" $* "
manifest=$build/fuzz-targets.txt
[ -f "$manifest" ] || { echo "fuzz: $manifest is missing; build with FUZZ=ON first" >&2; exit 1; }
runs=$build/fuzz-runs
mkdir -p "$runs"

run_one() {
    local name=$1 exe=$2
    shift 2
    local dir=$runs/$name
    mkdir -p "$dir/corpus" "$dir/artifacts"
    # libFuzzer reads folders only: single seed files go into a folder of their own.
    local inputs=() file
    rm -rf "$dir/seed-files"
    for file in "$@"; do
        if [ -d "$file" ]; then
            inputs+=("$file")
        else
            mkdir -p "$dir/seed-files"
            cp "$file" "$dir/seed-files/"
        fi
    done
    if [ -d "$dir/seed-files" ]; then inputs+=("$dir/seed-files"); fi
    local status=ok
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/" "$dir/corpus" "${inputs[@]}" >"$dir/log.txt" 2>&1 || status=FAILED
    local count
    count=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log.txt" | awk '{print $2}' | tail -1)
    echo "$name $status ${count:-0}" >"$dir/result.txt"
}
export -f run_one
export seconds runs

grep -v '^$' "$manifest" | while read -r name rest; do
    if [ "$only" = "  " ] || [[ "$only" == *" $name "* ]]; then echo "$name $rest"; fi
done | xargs -P "$parallel" -L 1 bash -c 'run_one "$@"' _

failed=0
printf '%-18s %-7s %s\n' target result runs
while read -r name _; do
    if [ "$only" != "  " ] && [[ "$only" != *" $name "* ]]; then continue; fi
    read -r _ status count <"$runs/$name/result.txt"
    printf '%-18s %-7s %s\n' "$name" "$status" "$count"
    if [ "$status" != ok ]; then
        failed=1
        echo "--- $name: $runs/$name/log.txt" >&2
        grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$runs/$name/log.txt" | head -20 >&2 || true
    fi
done < <(grep -v '^$' "$manifest")
exit $failed
