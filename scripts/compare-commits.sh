#!/usr/bin/env bash
# Checks that a commit that only reorganises code changes nothing a player sees
# or the game stores: builds OLD and NEW, takes a screenshot of every scene at
# six window shapes in two languages, plays every recorded session headless and
# keeps the data folder's files (time stamps taken out), then compares the two
# commits' results byte for byte. Prints what differs; exits 1 on a difference,
# 2 when a commit does not build or run.
#   scripts/compare-commits.sh OLD NEW        (any names git knows: main, HEAD~1, a hash)
# Environment:
#   COMPARE_DIR     where the checkouts, build folders and results stay between runs
#                   (default /tmp/faceoff-compare-$USER); a commit's results are kept
#                   under its hash and reused.
#   COMPARE_JOBS    game runs at once (default 3); builds use the same number.
#   COMPARE_SCENES  scenes to take (default: every scene `faceoff --scene ?` lists)
#   COMPARE_SHAPES  window shapes (default the six below)
#   COMPARE_LANGUAGES  languages (default Engleski Arapski)
# Builds and runs are pinned to the cores shared with the other builds (3-14).
set -euo pipefail

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
work=${COMPARE_DIR:-/tmp/faceoff-compare-${USER:-$(id -u)}}
jobs=${COMPARE_JOBS:-3}
shapes=(${COMPARE_SHAPES:-540x960 540x1200 540x1260 768x1024 1280x720 2400x1080})
languages=(${COMPARE_LANGUAGES:-Engleski Arapski})
pin=(taskset -c 3-14 nice)
frames=120

if [ $# -ne 2 ]; then
  sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
old=$(git -C "$repo" rev-parse --verify "$1^{commit}") || exit 2
new=$(git -C "$repo" rev-parse --verify "$2^{commit}") || exit 2
mkdir -p "$work"
# Results depend on this script and on what it was asked to take: a changed
# harness or another choice of scenes, shapes or languages takes everything again.
harness=$( (cat "$0"; echo "${COMPARE_SCENES:-} ${shapes[*]} ${languages[*]}") | sha1sum | cut -c1-12)

# One checkout and one build folder per side, kept between runs so that a
# rebuild compiles only what changed (ccache serves the rest).
build_commit() {
  local side=$1 commit=$2 tree="$work/tree-$1" build="$work/build-$1"
  if [ ! -e "$tree/.git" ]; then
    git -C "$repo" worktree prune
    git -C "$repo" worktree add --detach --quiet "$tree" "$commit" >&2
  else
    git -C "$tree" checkout --detach --quiet --force "$commit" >&2
  fi
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
  # Paths relative to the comparison folder, so one side's compilations serve the other's.
  export CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=1
  echo "compare: building $side ${commit:0:12} in $build" >&2
  if ! "${pin[@]}" cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/build-$side.log" 2>&1 ||
    ! "${pin[@]}" cmake --build "$build" -j "$jobs" --target faceoff record_duel >>"$work/build-$side.log" 2>&1; then
    tail -30 "$work/build-$side.log" >&2
    echo "compare: ${commit:0:12} does not build (log: $work/build-$side.log)" >&2
    exit 2
  fi
}

# Settings that keep every download off: a comparison reaches no host, and an
# answer from outside would make the two runs differ.
quiet_data_dir() {
  local dir
  dir=$(mktemp -d "$work/data.XXXXXX")
  echo '{"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}}' >"$dir/settings.json"
  echo "$dir"
}

# Time stamps out of the stored files: at any depth, the value of a key that
# names a time, date or moment, and any value that reads as a date and time,
# become "-" (the key itself stays, so a key gained or lost still shows).
strip_times() {
  python3 - "$@" <<'EOF'
import json, re, sys
timeKey = re.compile(r"(?i:time|stamp|micros|millis)|(^|_)date|Date|_at$|[a-z]At$")
timeValue = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d")
def clean(v):
    if isinstance(v, dict):
        return {k: "-" if timeKey.search(k) else clean(x) for k, x in v.items()}
    if isinstance(v, list):
        return [clean(x) for x in v]
    if isinstance(v, str) and timeValue.match(v):
        return "-"
    return v
source, target = sys.argv[1], sys.argv[2]
out = []
text = open(source, encoding="utf-8", errors="replace").read()
if source.endswith(".jsonl"):
    for line in text.splitlines():
        try:
            out.append(json.dumps(clean(json.loads(line)), sort_keys=True, ensure_ascii=False))
        except ValueError:
            out.append("unreadable line: " + line)
else:
    try:
        out.append(json.dumps(clean(json.loads(text)), sort_keys=True, ensure_ascii=False, indent=1))
    except ValueError:
        out.append("unreadable file")
open(target, "w", encoding="utf-8").write("\n".join(out) + "\n")
EOF
}

# One screenshot: a fresh data folder, a fixed seed and a record of still
# frames at 1/60 s each, so the picture does not depend on the machine's speed.
take_shot() {
  local game=$1 out=$2 scene=$3 language=$4 shape=$5 still=$6 data
  data=$(quiet_data_dir)
  if ! "${pin[@]}" "$game" --data-dir "$data" --seed 1 --scene "$scene" --window "$shape" \
    --language "$language" --replay "$still" --frames "$frames" \
    --screenshot "$out/shots/$scene-$language-$shape.png" >"$data/terminal.txt" 2>&1; then
    echo "run failed: $(tail -3 "$data/terminal.txt")" >"$out/shots/$scene-$language-$shape.failed"
  fi
  rm -rf "$data"
}
export -f take_shot quiet_data_dir
export work frames

# The recorded sessions: every input record the repository keeps (the scene and
# the stored preferences each needs), plus a two-player duel that record_duel
# writes once into the comparison folder, so both commits play the same input.
record_list() {
  local file
  while IFS= read -r file; do
    head -c 300 "$repo/$file" | grep -q '"dt"' || continue
    case "$file" in
      */computer-duel-*) echo "$repo/$file GamePlayScene duelAgainstComputer=1" ;;
      */menu-session*) echo "$repo/$file MainScene -" ;;
      tests/fuzz/*) ;;  # fuzz seeds are made to be broken, not played
      *) echo "$repo/$file GamePlayScene -" ;;
    esac
  done < <(git -C "$repo" ls-files '*.jsonl' | grep -E '(^|/)records/')
  echo "$work/duel-two-players.jsonl GamePlayScene -"
}

play_record() {
  local game=$1 out=$2 record=$3 scene=$4 pref=$5 name data frames_in
  name=$(basename "$record" .jsonl)
  data=$(quiet_data_dir)
  if [ "$pref" != - ]; then
    python3 -c 'import json,sys; k,v=sys.argv[1].split("=",1); json.dump({k:{"type":"int","value":int(v)}}, open(sys.argv[2],"w"))' \
      "$pref" "$data/prefs.json"
  fi
  frames_in=$(wc -l <"$record")
  mkdir -p "$out/data/$name"
  # Played at the pace it was recorded, so the sign-in and the ad loads that run in the
  # background take as many frames as they did then, however busy the machine is (a
  # commit from before --real-time plays as fast as it can).
  local pace=()
  "$game" --help 2>/dev/null | grep -q -- '--real-time' && pace=(--real-time)
  if ! "${pin[@]}" "$game" --headless "${pace[@]}" --data-dir "$data" --seed 1 --scene "$scene" --replay "$record" \
    --frames "$((frames_in + 30))" >"$data/terminal.txt" 2>&1; then
    echo "run failed: $(tail -3 "$data/terminal.txt")" >"$out/data/$name/failed"
  fi
  local f
  for f in prefs.json analytics.jsonl ads-requests.jsonl; do
    if [ -f "$data/$f" ]; then strip_times "$data/$f" "$out/data/$name/$f"; else echo absent >"$out/data/$name/$f"; fi
  done
  rm -rf "$data"
}

# Everything one commit shows and stores, kept under its hash.
collect() {
  local side=$1 commit=$2 out="$work/results/$2-$harness"
  if [ -f "$out/complete" ]; then
    echo "compare: results of ${commit:0:12} kept from an earlier run" >&2
    return
  fi
  build_commit "$side" "$commit"
  local game="$work/build-$side/faceoff"
  rm -rf "$out"
  mkdir -p "$out/shots" "$out/data"
  local still="$work/still-frames.jsonl"
  python3 -c 'import sys
for i in range(1, int(sys.argv[1]) + 1): print("{\"dt\":0.016666666666666666,\"events\":[],\"frame\":%d}" % i)' \
    "$frames" >"$still"
  if [ ! -f "$work/duel-two-players.jsonl" ]; then
    local quiet
    quiet=$(quiet_data_dir)
    "${pin[@]}" "$work/build-$side/record_duel" "$work/duel-two-players.jsonl" 1 "$quiet/settings.json" \
      >"$work/record_duel.log" 2>&1 || { echo "compare: record_duel failed ($work/record_duel.log)" >&2; exit 2; }
    rm -rf "$quiet"
  fi

  local scenes
  if [ -n "${COMPARE_SCENES:-}" ]; then
    read -r -a scenes <<<"$COMPARE_SCENES"
  else
    local d
    d=$(quiet_data_dir)
    mapfile -t scenes < <("$game" --headless --data-dir "$d" --scene "?" 2>&1 |
      sed -n 's/.*; scenes: //p' | tr ',' '\n' | sed 's/^ *//')
    rm -rf "$d"
  fi
  echo "compare: ${commit:0:12}: ${#scenes[@]} scenes x ${#shapes[@]} shapes x ${#languages[@]} languages" >&2
  local s l w
  for s in "${scenes[@]}"; do
    for l in "${languages[@]}"; do
      for w in "${shapes[@]}"; do
        printf '%s\0' "$s $l $w"
      done
    done
  done | xargs -0 -P "$jobs" -I{} bash -c 'set -- {}; take_shot "'"$game"'" "'"$out"'" "$1" "$2" "$3" "'"$still"'"'

  local record scene pref
  while read -r record scene pref; do
    play_record "$game" "$out" "$record" "$scene" "$pref"
  done < <(record_list)
  touch "$out/complete"
}

run() {
  collect old "$old"
  collect new "$new"
}

# One private X server for every window of both commits; one comparison at a
# time per folder, since both share its checkouts and build folders.
if [ -z "${COMPARE_IN_XVFB:-}" ]; then
  exec env COMPARE_IN_XVFB=1 flock "$work/lock" xvfb-run -a -s "-screen 0 2600x2600x24 -noreset" "$0" "$@"
fi
run

a="$work/results/$old-$harness"
b="$work/results/$new-$harness"
# A run that fails on both sides would match itself: it is an error of its own.
failed=$(cd "$work/results" && find "$old-$harness" "$new-$harness" -name '*failed' | sort)
if [ -n "$failed" ]; then
  echo "compare: runs that failed:"
  while IFS= read -r f; do echo "  $f: $(cat "$work/results/$f")"; done <<<"$failed"
  exit 2
fi
shots=$(find "$a/shots" -name '*.png' | wc -l)
records=$(find "$a/data" -mindepth 1 -maxdepth 1 -type d | wc -l)
if diff -rq "$a" "$b" >"$work/differences.txt"; then
  echo "compare: ${old:0:12} and ${new:0:12} match: $shots screenshots, $records recorded sessions' data files"
  exit 0
fi
echo "compare: ${old:0:12} and ${new:0:12} differ:"
sed -e "s|$a/||g" -e "s|$b/||g" "$work/differences.txt"
echo "compare: the two sides are in $a and $b"
exit 1
