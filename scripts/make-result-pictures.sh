#!/usr/bin/env bash
# Makes the evaluation screen's own pictures into assets/: the greeting children (kinder,
# kindersc, kindersu), the list pictures (Auswert.gif, and möchtewi, a speech bubble under the
# sentence label) and the winners' blackboard (Tafel). Drawn as SVG here, turned into pictures by
# ImageMagick. The results are committed; a build needs no ImageMagick.
# Pictures the program asks for as ".wmf" are made as ".png" (the program looks for both).
# Usage: scripts/make-result-pictures.sh   (needs: apt-get install imagemagick)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/svg-shapes.sh"

# child X Y SHIRT MOUTH ARMS: a child whose head's top is at X,Y; MOUTH "smile" or "flat";
# ARMS "up" or "down".
child() {
    local x=$1 y=$2 shirt=$3 mouth=$4 arms=$5
    local hy=$((y + 32))
    if [ "$arms" = up ]; then
        echo "<path d='M $((x - 24)) $((y + 78)) L $((x - 52)) $((y + 26)) M $((x + 24)) $((y + 78)) L $((x + 52)) $((y + 26))' stroke='black' stroke-width='7' stroke-linecap='round'/>"
    else
        echo "<path d='M $((x - 24)) $((y + 78)) L $((x - 42)) $((y + 132)) M $((x + 24)) $((y + 78)) L $((x + 42)) $((y + 132))' stroke='black' stroke-width='7' stroke-linecap='round'/>"
    fi
    echo "<path d='M $((x - 13)) $((y + 140)) L $((x - 17)) $((y + 188)) M $((x + 13)) $((y + 140)) L $((x + 17)) $((y + 188))' stroke='black' stroke-width='7' stroke-linecap='round'/>"
    echo "<rect x='$((x - 28))' y='$((y + 64))' width='56' height='80' rx='14' fill='$shirt' stroke='black' stroke-width='3'/>"
    echo "<circle cx='$x' cy='$hy' r='30' fill='#ffd8b0' stroke='black' stroke-width='3'/>"
    echo "<path d='M $((x - 30)) $((hy - 4)) Q $x $((hy - 52)) $((x + 30)) $((hy - 4)) Q $x $((hy - 26)) $((x - 30)) $((hy - 4))' fill='#7a4010'/>"
    echo "<circle cx='$((x - 10))' cy='$((hy + 2))' r='3.5' fill='black'/><circle cx='$((x + 10))' cy='$((hy + 2))' r='3.5' fill='black'/>"
    if [ "$mouth" = smile ]; then
        echo "<path d='M $((x - 13)) $((hy + 11)) Q $x $((hy + 26)) $((x + 13)) $((hy + 11))' fill='none' stroke='black' stroke-width='3' stroke-linecap='round'/>"
    else
        echo "<path d='M $((x - 10)) $((hy + 15)) L $((x + 10)) $((hy + 15))' stroke='black' stroke-width='3' stroke-linecap='round'/>"
    fi
}

# star X Y R: a yellow five-pointed star.
star() {
    echo "<polygon points='$(star_points "$1" "$2" "$3")' fill='#ffe030' stroke='#b08000' stroke-width='2'/>"
}

# picture FILE WIDTH HEIGHT SVG-BODY
picture() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s">%s</svg>\n' "$2" "$3" "$4" > "$tmp/p.svg"
    convert -background none "$tmp/p.svg" "$out/$1"
}

picture kinder.png 320 200 "$(child 100 6 '#ff6060' smile up)$(child 220 6 '#6090ff' smile down)"
picture kindersc.png 200 200 "$(child 100 6 '#70a8e8' flat down)"
picture kindersu.png 320 200 "$(star 34 40 28)$(star 286 46 24)$(star 160 22 16)$(child 100 8 '#ff9020' smile up)$(child 220 8 '#c060ff' smile up)"

# The list picture: bars that grow, and an arrow going up.
picture Auswert.gif 160 180 "<rect x='18' y='118' width='32' height='52' fill='#60a0ff' stroke='black' stroke-width='3'/>\
<rect x='62' y='86' width='32' height='84' fill='#60d060' stroke='black' stroke-width='3'/>\
<rect x='106' y='48' width='32' height='122' fill='#ffb030' stroke='black' stroke-width='3'/>\
<path d='M 8 172 L 152 172' stroke='black' stroke-width='4'/>\
<path d='M 16 98 L 116 22 M 116 22 L 90 26 M 116 22 L 110 48' fill='none' stroke='#e03030' stroke-width='6' stroke-linecap='round'/>"

# The speech bubble under the sentence label.
picture möchtewi.png 300 190 "<path d='M 40 18 Q 150 -4 260 18 Q 298 30 296 80 Q 294 130 256 142 Q 200 156 130 150 L 70 186 L 88 146 Q 30 138 8 100 Q -4 40 40 18 Z' fill='none' stroke='black' stroke-width='4'/>"

# The winners' blackboard.
picture Tafel.png 400 220 "<rect x='6' y='6' width='388' height='208' rx='8' fill='#8a5a2b'/>\
<rect x='20' y='20' width='360' height='180' fill='#2f5a3a'/>\
<text x='200' y='118' font-family='DejaVu Sans' font-size='44' font-weight='bold' fill='#f4f4e8' text-anchor='middle'>Die Winners</text>\
<path d='M 90 150 Q 200 180 310 150' fill='none' stroke='#f4f4e8' stroke-width='5' stroke-linecap='round'/>\
$(star 50 48 18)$(star 350 48 18)\
<rect x='300' y='196' width='46' height='10' fill='#f4f4e8'/>"
