#!/usr/bin/env bash
# The floors of the house: a file includes only from its own floor or below it. The order, lowest
# first: common, then quiz and results, then the start screen, the practice choosers, what Tibo99
# has alone, and the programs. Two wings of one floor (quiz and results) include nothing of each
# other. Rules (every rules/ folder, the result store and the editions' tables outside their
# screens/ folder) never include a screens/ folder of any wing, and the result store
# (results/store) includes only itself and common/rules. No include climbs with "..".
#   tests/check_floors.sh [source root]
# tests/check_floors_catches.sh plants each kind of wrong include and expects this check to fail.
set -uo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" || exit 2

wings=(common quiz results start_screen practice primary_edition programs)

# Every file of the wings, also one git does not track yet.
sources() {
    local present=()
    for wing in "${wings[@]}"; do [ -d "$wing" ] && present+=("$wing"); done
    find "${present[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort
}

# "file:#include ..." lines in, one line per wrong include out.
judge() {
    awk '
    function floor(p) {
        if (p ~ /^common\//) return 0
        if (p ~ /^(quiz|results)\//) return 1
        if (p ~ /^start_screen\//) return 2
        if (p ~ /^practice\//) return 3
        if (p ~ /^primary_edition\//) return 4
        if (p ~ /^programs\//) return 5
        return -1
    }
    function wing(p) { sub(/\/.*/, "", p); return p }
    function screens(p) { return p ~ /\/screens\// }
    function rules(p) { return !screens(p) && p ~ /\/rules\/|^results\/store\/|^programs\/editions\// }
    function wrong(why) { print why ": " file " includes " target }
    {
        file = substr($0, 1, index($0, ":") - 1)
        if (!match($0, /[<"][^>"]*[>"]/)) next
        target = substr($0, RSTART + 1, RLENGTH - 2)
        # Every include names its file from the source root; one that climbs with ".." would be
        # judged by a name that is not where it leads.
        if (target ~ /(^|\/)\.\.(\/|$)/) { wrong("climbs out with .."); next }
        from = floor(file); to = floor(target)
        if (from < 0 || to < 0) next
        if (to > from) wrong("up a floor")
        else if (to == from && wing(file) != wing(target)) wrong("into the other wing of its floor")
        else if (rules(file) && screens(target)) wrong("rules to screens")
        if (file ~ /^results\/store\// && target !~ /^(results\/store|common\/rules)\//)
            wrong("the result store beyond itself and common/rules")
    }'
}

found=$(sources | xargs -d '\n' grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' | judge)
if [ -n "$found" ]; then
    echo "$found"
    exit 1
fi
echo "Every include stays on its floor or goes down."
