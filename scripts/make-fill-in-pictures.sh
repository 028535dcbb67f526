#!/usr/bin/env bash
# Makes the fill-in quizzes' own picture into assets/: mgut5 after a right answer on
# frmEinsetzen2 and frmEinsetzen3 (a golden cup that cheers). Drawn as SVG here, turned into a
# picture by ImageMagick. The result is committed; a build needs no ImageMagick.
# The program asks for it as "mgut5.wmf" and finds the ".png" (it looks for both).
# Usage: scripts/make-fill-in-pictures.sh   (needs: apt-get install imagemagick)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/svg-shapes.sh"

# The cup: a bowl with two handles on a stem and a base, a smiling face, stars round it.
cup="<path d='M 92 22 L 172 22 Q 174 84 132 100 Q 90 84 92 22 Z' fill='#ffcc20' stroke='#b07800' stroke-width='4' stroke-linejoin='round'/>\
<path d='M 94 32 Q 66 32 70 56 Q 74 74 100 78' fill='none' stroke='#b07800' stroke-width='6' stroke-linecap='round'/>\
<path d='M 170 32 Q 198 32 194 56 Q 190 74 164 78' fill='none' stroke='#b07800' stroke-width='6' stroke-linecap='round'/>\
<rect x='124' y='98' width='16' height='18' fill='#ffcc20' stroke='#b07800' stroke-width='3'/>\
<rect x='106' y='114' width='52' height='12' rx='4' fill='#ffcc20' stroke='#b07800' stroke-width='3'/>\
<circle cx='120' cy='48' r='5' fill='black'/><circle cx='144' cy='48' r='5' fill='black'/>\
<path d='M 114 62 Q 132 80 150 62' fill='none' stroke='black' stroke-width='4' stroke-linecap='round'/>"
stars="<polygon points='$(star_points 40 40 18)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
<polygon points='$(star_points 224 44 14)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
<polygon points='$(star_points 52 104 10)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
<polygon points='$(star_points 214 106 12)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>"
label="<text x='132' y='160' font-family='Comic Neue' font-weight='bold' font-size='30' fill='#1f7a30' text-anchor='middle'>Prima!</text>"

printf '<svg xmlns="http://www.w3.org/2000/svg" width="264" height="176">%s%s%s</svg>\n' "$stars" "$cup" "$label" > "$tmp/p.svg"
convert -background none "$tmp/p.svg" "$out/mgut5.png"
