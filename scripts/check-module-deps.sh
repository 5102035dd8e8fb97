#!/usr/bin/env bash
# Checks that the subsystems' includes match the dependencies CMakeLists.txt
# declares: a game module reaches another game only through game/shared, and
# every other subsystem a module includes is among its declared DEPS (the
# engine, which every module sits on, excepted). Prints each fault; exit 1 on any.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
status=0
while read -r name dir deps; do
    [ -d "$root/src/$dir" ] || continue
    included=$(grep -rhoE '^#include "[a-z]+(/[a-z]+)?/' "$root/src/$dir" --include='*.h' --include='*.cpp' |
               sed -E 's/#include "//; s#/$##' | sort -u)
    for inc in $included; do
        # Only game/ and backend/ name modules two levels deep.
        case "$inc" in game/* | backend/*) ;; *) inc=${inc%%/*} ;; esac
        case "$inc" in
        engine | "$dir" | "${dir%%/*}") continue ;;
        backend/*)
            echo "src/$dir includes $inc: only the program reaches a backend"
            status=1
            continue ;;
        game/*)
            if [ "$dir" != "${dir#game/}" ] && [ "$inc" != game/shared ]; then
                echo "src/$dir includes $inc: game modules meet only through game/shared"
                status=1
                continue
            fi
            module=${inc#game/} ;;
        *) module=$inc ;;
        esac
        if ! grep -qw "faceoff_$module" <<<"$deps"; then
            echo "src/$dir includes $inc but does not declare faceoff_$module"
            status=1
        fi
    done
done < <(sed -nE 's/^faceoff_module\(([a-z]+) ([a-z/]+)( DEPS (.*))?\)$/\1 \2 \4/p' "$root/CMakeLists.txt")
exit $status
