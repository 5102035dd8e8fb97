#!/usr/bin/env bash
# CI's check of the game as a desktop application (docs/builds.md): installs
# into a staging folder, validates the launchers and the AppStream metainfo,
# starts every build's installed binary headless; then builds the Debian
# package, unpacks it, runs every launcher's Exec line from the unpacked tree
# and checks that each dependency is a Debian package.
# Usage: scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game's own downloads stay off: a check reaches no host.
quiet_settings() {
  mkdir -p "$1"
  echo '{"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}}' >"$1/settings.json"
}

# Runs each launcher's Exec line with the binary under the tree $1, headless.
run_launchers() {
  local tree=$1 count=0
  for desktop in "$tree"/usr/share/applications/*.desktop; do
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    read -r -a words <<<"$exec_line"
    [ "${words[0]}" = faceoff ] || { echo "check-install: $desktop runs '${words[0]}'" >&2; exit 1; }
    local data="$work/data-$(basename "$desktop" .desktop)-$count"
    quiet_settings "$data"
    "$tree/usr/bin/faceoff" "${words[@]:1}" --headless --frames 60 --data-dir "$data" >/dev/null
    count=$((count + 1))
  done
  [ "$count" -gt 0 ] || { echo "check-install: no launchers in $tree" >&2; exit 1; }
  echo "check-install: $count launchers started from $tree"
}

make install BUILD_DIR="$build_dir" DESTDIR="$work/stage" PREFIX=/usr >/dev/null
desktop-file-validate "$work"/stage/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/stage/usr/share/metainfo/*.metainfo.xml
run_launchers "$work/stage"

make package BUILD_DIR="$build_dir" >/dev/null
deb=$(ls -t "$build_dir"/faceoff_*.deb | head -1)
dpkg-deb -x "$deb" "$work/unpacked"
run_launchers "$work/unpacked"
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || { echo "check-install: $deb has no dependencies" >&2; exit 1; }
dpkg-deb -I "$deb" | grep -q '^ Depends:'
# Each alternative of each dependency, without its version, must be a package Debian knows.
for dep in $(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g'); do
  if ! apt-cache show "$dep" >/dev/null 2>&1; then
    echo "check-install: $deb depends on '$dep', which is no Debian package" >&2
    exit 1
  fi
done
echo "check-install: $deb depends on $depends"
