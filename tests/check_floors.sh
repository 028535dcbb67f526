#!/usr/bin/env bash
# The floors of the house: a file includes only from its own floor or below it. The order, lowest
# first: common, then quiz and results, then the start screen, the practice choosers, what Tibo99
# has alone, and the programs. Inside a wing, rules never include screens, and the result store
# (results/store) includes nothing else of results.
#   tests/check_floors.sh [source root]
set -uo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

floor() {
    case "$1" in
        common/*) echo 0 ;;
        quiz/* | results/*) echo 1 ;;
        start_screen/*) echo 2 ;;
        practice/*) echo 3 ;;
        primary_edition/*) echo 4 ;;
        programs/*) echo 5 ;;
        *) echo "" ;;
    esac
}
# Within one floor: the result store lowest, then rules, then screens.
level() {
    case "$1" in
        results/store/*) echo 0 ;;
        */rules/* | programs/editions/[!s]* ) echo 1 ;;
        *) echo 2 ;;
    esac
}

bad=0
while IFS= read -r file; do
    from=$(floor "$file")
    [ -n "$from" ] || continue
    while IFS= read -r target; do
        to=$(floor "$target")
        [ -n "$to" ] || continue
        wing_from=${file%%/*}
        wing_to=${target%%/*}
        if [ "$to" -gt "$from" ]; then
            echo "up a floor: $file includes $target"; bad=1
        elif [ "$wing_from" = "$wing_to" ] && [ "$(level "$target")" -gt "$(level "$file")" ]; then
            echo "up inside its wing (rules to screens, or store to lists): $file includes $target"; bad=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files 'common/*' 'quiz/*' 'results/*' 'start_screen/*' 'practice/*' 'primary_edition/*' 'programs/*' 2>/dev/null | grep -E '\.(h|cpp)$' || find common quiz results start_screen practice primary_edition programs -name '*.h' -o -name '*.cpp')
[ "$bad" -eq 0 ] && echo "Every include stays on its floor or goes down."
exit "$bad"
