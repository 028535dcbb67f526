#!/usr/bin/env bash
# Makes the signed-number quizzes' own pictures into assets/: the greeting begrmor (a thermometer
# with plus and minus that waves), the praise mgut1 (a medal), mgut3 (a rocket) and mgut4 (a
# thumb up), the blame mschle1 (a rain cloud) and mschle2 (a puzzled face), and mschle after the
# solution box (a pencil with a note). Drawn as SVG here, turned into pictures by ImageMagick. The
# results are committed; a build needs no ImageMagick.
# The program asks for them as ".wmf" and finds the ".png" (it looks for both).
# Usage: scripts/make-signed-pictures.sh   (needs: apt-get install imagemagick)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/svg-shapes.sh"

# picture NAME "svg body": a 264 x 176 picture with a transparent background.
picture() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="264" height="176">%s</svg>\n' "$2" > "$tmp/$1.svg"
    convert -background none "$tmp/$1.svg" "$out/$1.png"
}
# caption X "text" COLOUR: a bold line of text centred at X near the bottom.
caption() {
    printf "<text x='%s' y='164' font-family='Comic Neue' font-weight='bold' font-size='28' fill='%s' text-anchor='middle'>%s</text>" "$1" "$3" "$2"
}
face() {  # face X Y: two eyes and a smile
    printf "<circle cx='%s' cy='%s' r='4' fill='black'/><circle cx='%s' cy='%s' r='4' fill='black'/>\
<path d='M %s %s Q %s %s %s %s' fill='none' stroke='black' stroke-width='3' stroke-linecap='round'/>" \
        $(($1 - 9)) "$2" $(($1 + 9)) "$2" $(($1 - 10)) $(($2 + 10)) "$1" $(($2 + 20)) $(($1 + 10)) $(($2 + 10))
}

# begrmor: a thermometer from minus to plus with a face, waving; "Hallo!".
picture begrmor "<rect x='100' y='14' width='36' height='110' rx='18' fill='white' stroke='#404040' stroke-width='4'/>\
<rect x='110' y='60' width='16' height='62' fill='#e03020'/><circle cx='118' cy='128' r='22' fill='#e03020' stroke='#404040' stroke-width='4'/>\
$(face 118 124)\
<text x='64' y='52' font-family='Comic Neue' font-weight='bold' font-size='40' fill='#1f6fd0' text-anchor='middle'>+</text>\
<text x='64' y='112' font-family='Comic Neue' font-weight='bold' font-size='40' fill='#d02020' text-anchor='middle'>−</text>\
<path d='M 138 70 Q 170 60 186 30' fill='none' stroke='#404040' stroke-width='6' stroke-linecap='round'/>\
<circle cx='188' cy='26' r='9' fill='#ffd8a8' stroke='#404040' stroke-width='3'/>\
$(caption 200 'Hallo!' '#1f6fd0')"

# mgut1: a gold medal on a ribbon; "Super!".
picture mgut1 "<path d='M 108 10 L 132 70 L 156 10' fill='none' stroke='#2060d0' stroke-width='14' stroke-linejoin='round'/>\
<circle cx='132' cy='92' r='40' fill='#ffcc20' stroke='#b07800' stroke-width='5'/>\
<polygon points='$(star_points 132 92 26)' fill='#fff1a0' stroke='#b07800' stroke-width='2'/>\
<polygon points='$(star_points 40 44 14)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
<polygon points='$(star_points 224 50 12)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
$(caption 132 'Super!' '#1f7a30')"

# mgut3: a rocket flying upward with a trail of stars; "Klasse!".
picture mgut3 "<path d='M 150 20 Q 186 44 176 92 L 134 108 Q 112 68 150 20 Z' fill='#f0f0f0' stroke='#404040' stroke-width='4' stroke-linejoin='round'/>\
<circle cx='156' cy='62' r='10' fill='#60b0ff' stroke='#404040' stroke-width='3'/>\
<path d='M 138 104 L 120 126 L 146 116 Z' fill='#e03020' stroke='#404040' stroke-width='3'/>\
<path d='M 170 96 L 180 124 L 162 106 Z' fill='#e03020' stroke='#404040' stroke-width='3'/>\
<polygon points='$(star_points 100 120 12)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
<polygon points='$(star_points 70 96 9)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
<polygon points='$(star_points 50 132 7)' fill='#ffe030' stroke='#b08000' stroke-width='2'/>\
$(caption 132 'Klasse!' '#1f7a30')"

# mgut4: a thumb up in a circle; "Toll!".
picture mgut4 "<circle cx='132' cy='74' r='62' fill='#c8f0c0' stroke='#2e9e3e' stroke-width='5'/>\
<path d='M 104 74 L 104 116 L 156 116 Q 168 116 168 104 L 168 80 Q 168 70 156 70 L 136 70 L 140 46 Q 140 34 130 34 L 118 70 Z' fill='#ffd8a8' stroke='#804020' stroke-width='4' stroke-linejoin='round'/>\
<rect x='88' y='70' width='16' height='48' fill='#2e9e3e' stroke='#1f6028' stroke-width='3'/>\
$(caption 132 'Toll!' '#1f7a30')"

# mschle1: a rain cloud; "Schade!".
picture mschle1 "<path d='M 80 90 Q 60 90 62 70 Q 64 50 88 54 Q 96 26 130 32 Q 160 20 174 50 Q 204 48 202 74 Q 200 92 176 90 Z' fill='#b8c4d0' stroke='#505a66' stroke-width='4' stroke-linejoin='round'/>\
<circle cx='116' cy='64' r='4' fill='black'/><circle cx='150' cy='64' r='4' fill='black'/>\
<path d='M 118 82 Q 133 72 148 82' fill='none' stroke='black' stroke-width='3' stroke-linecap='round'/>\
<path d='M 96 104 l -6 16 M 128 104 l -6 16 M 160 104 l -6 16 M 112 122 l -6 14 M 144 122 l -6 14' stroke='#3070d0' stroke-width='4' stroke-linecap='round'/>\
$(caption 132 'Schade!' '#b02020')"

# mschle2: a puzzled face with a question mark; "Nochmal!".
picture mschle2 "<circle cx='110' cy='76' r='50' fill='#ffd21f' stroke='#c08000' stroke-width='4'/>\
<circle cx='94' cy='66' r='6' fill='black'/><circle cx='126' cy='66' r='6' fill='black'/>\
<path d='M 92 100 Q 110 90 128 100' fill='none' stroke='black' stroke-width='4' stroke-linecap='round'/>\
<text x='196' y='104' font-family='Comic Neue' font-weight='bold' font-size='88' fill='#d02020' text-anchor='middle'>?</text>\
$(caption 132 'Nochmal!' '#b02020')"

# mschle: a pencil writing on a note; "Merk es dir!".
picture mschle "<rect x='50' y='20' width='120' height='100' rx='6' fill='#fffbe0' stroke='#a09060' stroke-width='3'/>\
<path d='M 64 46 L 150 46 M 64 68 L 150 68 M 64 90 L 126 90' stroke='#a0b8e0' stroke-width='3'/>\
<path d='M 150 120 L 216 30 L 232 42 L 166 132 L 146 138 Z' fill='#ffb020' stroke='#805000' stroke-width='4' stroke-linejoin='round'/>\
<path d='M 146 138 L 150 120 L 166 132 Z' fill='#404040'/>\
$(caption 132 'Merk es dir!' '#1f6fd0')"
