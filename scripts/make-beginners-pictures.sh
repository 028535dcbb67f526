#!/usr/bin/env bash
# Makes the beginners' quizzes' own picture into assets/: mgut after a right answer in the fill-in
# screen Pimsel1 (a laughing sun with a big tick). Drawn as SVG here, turned into a picture by
# ImageMagick. The result is committed; a build needs no ImageMagick.
# The program asks for "mgut.wmf" and finds the ".png" (it looks for both).
# Usage: scripts/make-beginners-pictures.sh   (needs: apt-get install imagemagick)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

rays=""
for a in 0 45 90 135 180 225 270 315; do
    rays="$rays<line x1='0' y1='-52' x2='0' y2='-66' transform='translate(92 76) rotate($a)' stroke='#e0a000' stroke-width='6' stroke-linecap='round'/>"
done
cat > "$tmp/mgut.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="264" height="176">
$rays
<circle cx="92" cy="76" r="44" fill="#ffd21f" stroke="#e0a000" stroke-width="4"/>
<circle cx="77" cy="66" r="6" fill="black"/><circle cx="107" cy="66" r="6" fill="black"/>
<path d="M 68 86 Q 92 112 116 86 Z" fill="#8a2b1f" stroke="black" stroke-width="3" stroke-linejoin="round"/>
<path d="M 164 84 L 190 112 L 240 40" fill="none" stroke="#2e9e3e" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>
<text x="132" y="164" font-family="Comic Neue" font-weight="bold" font-size="26" fill="#2e9e3e" text-anchor="middle">Gut gemacht!</text>
</svg>
SVG
convert -background none "$tmp/mgut.svg" "$out/mgut.png"
