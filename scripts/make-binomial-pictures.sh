#!/usr/bin/env bash
# Makes the binomial quiz's own pictures into assets/: gut.gif after a right answer (a smiling
# star) and schlecht.gif after a wrong one (a rain cloud). Drawn as SVG here, turned into GIF by
# ImageMagick. The results are committed; a build needs no ImageMagick.
# Usage: scripts/make-binomial-pictures.sh   (needs: apt-get install imagemagick)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/svg-shapes.sh"

# card FILE BORDER-COLOUR SVG-BODY: a white 240 x 160 card with a coloured frame.
card() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="240" height="160">%s%s</svg>\n' \
        "<rect x='3' y='3' width='234' height='154' rx='16' fill='white' stroke='$2' stroke-width='6'/>" "$3" > "$tmp/p.svg"
    convert -background none "$tmp/p.svg" "$out/$1"
}

card gut.gif '#2e9e3e' "<polygon points='$(star_points 74 84 62)' fill='#ffd21f' stroke='#c08a00' stroke-width='4' stroke-linejoin='round'/>\
<circle cx='62' cy='78' r='5' fill='black'/><circle cx='86' cy='78' r='5' fill='black'/>\
<path d='M 58 94 Q 74 110 90 94' fill='none' stroke='black' stroke-width='4' stroke-linecap='round'/>\
<text x='178' y='96' font-family='Comic Neue' font-weight='bold' font-size='34' fill='#2e9e3e' text-anchor='middle'>Super!</text>"

card schlecht.gif '#c0392b' "<path d='M 34 96 Q 16 96 18 78 Q 20 58 42 60 Q 46 34 74 36 Q 98 30 106 54 Q 130 52 130 76 Q 130 96 110 96 Z' fill='#9aa4ad' stroke='#5c6670' stroke-width='4' stroke-linejoin='round'/>\
<circle cx='62' cy='70' r='4.5' fill='black'/><circle cx='86' cy='70' r='4.5' fill='black'/>\
<path d='M 60 88 Q 74 76 88 88' fill='none' stroke='black' stroke-width='4' stroke-linecap='round'/>\
<path d='M 44 108 L 38 124 M 70 108 L 64 124 M 96 108 L 90 124 M 118 108 L 112 124' stroke='#3f7fd0' stroke-width='5' stroke-linecap='round'/>\
<text x='186' y='96' font-family='Comic Neue' font-weight='bold' font-size='34' fill='#c0392b' text-anchor='middle'>Oje!</text>"
