#!/usr/bin/env bash
# Checks the subsystems' includes against the layer table below and against the
# dependencies CMakeLists.txt declares:
#   - a module includes only modules its row allows (layers point downward;
#     game modules meet only through game/shared and never reach the ad code);
#   - every module it includes is among its declared DEPS;
#   - every module among its DEPS is included by at least one of its files;
#   - only the program (src/app) reaches a backend.
# Prints each fault; exit 1 on any.
#   scripts/check-module-deps.sh [ROOT]   (the checkout by default)
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# module: the modules it may include (the engine is under every one).
allowed() {
    case "$1" in
    engine | common | shared | headless | sdl) echo "" ;;
    localization) echo "common" ;;
    ads) echo "common shared localization" ;;
    services) echo "common shared ads localization" ;;
    duel | menu | practice | fourplayer | tictactoe | composer) echo "common shared localization" ;;
    *) echo "?" ;;
    esac
}
# The module a source folder or an include path names.
module_of() {
    case "$1" in
    game/*) echo "${1#game/}" ;;
    backend/headless) echo headless ;;
    backend/sdl) echo sdl ;;
    *) echo "${1%%/*}" ;;
    esac
}

status=0
while read -r name dir deps; do
    [ -d "$root/src/$dir" ] || continue
    if [ "$(allowed "$name")" = "?" ]; then
        echo "faceoff_$name (src/$dir) has no row in the layer table of scripts/check-module-deps.sh"
        status=1
        continue
    fi
    included=$(grep -rhoE '^#include "[a-z]+(/[a-z]+)?/' "$root/src/$dir" --include='*.h' --include='*.cpp' |
               sed -E 's/#include "//; s#/$##' | sort -u)
    used=""
    for inc in $included; do
        case "$inc" in game/* | backend/*) ;; *) inc=${inc%%/*} ;; esac
        module=$(module_of "$inc")
        [ "$module" = engine ] || [ "$module" = "$name" ] && continue
        case "$inc" in
        backend/*)
            echo "src/$dir includes $inc: only the program reaches a backend"
            status=1
            continue ;;
        esac
        used="$used $module"
        if ! grep -qw "$module" <<<"$(allowed "$name")"; then
            echo "src/$dir includes $inc: faceoff_$name may not depend on faceoff_$module (layers point downward; games meet only through game/shared)"
            status=1
        elif ! grep -qw "faceoff_$module" <<<"$deps"; then
            echo "src/$dir includes $inc but does not declare faceoff_$module"
            status=1
        fi
    done
    for dep in $deps; do
        case "$dep" in faceoff_engine | faceoff_curl_headers | faceoff_*_headers) continue ;; faceoff_*) ;; *) continue ;; esac
        module=${dep#faceoff_}
        if ! grep -qw "$module" <<<"$used"; then
            echo "faceoff_$name declares $dep but no file of src/$dir includes it"
            status=1
        fi
    done
done < <(sed -nE 's/^faceoff_module\(([a-z]+) ([a-z/]+)( DEPS (.*))?\)$/\1 \2 \4/p' "$root/CMakeLists.txt")
exit $status
