#!/usr/bin/env bash
# Makes the start screen's own pictures into assets/: ende, the small picture beside "Ende" on the
# exit button (an open door with an arrow leading out), and zeiger, the mouse pointer over the
# buttons that start a game (a pencil whose tip, the pointer's hot spot, is at its top left corner).
# Drawn as SVG here, turned into pictures by ImageMagick. The results are committed; a build needs
# no ImageMagick.
# Usage: scripts/make-start-pictures.sh   (needs: apt-get install imagemagick)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Drawn at 96 x 96 and scaled down, so that its edges come out smooth at button size.
cat > "$tmp/ende.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect x="14" y="8" width="50" height="80" fill="#3a2a1a"/>
  <path d="M 14 8 L 44 18 L 44 92 L 14 88 Z" fill="#c07830" stroke="#5a3410" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="37" cy="54" r="4" fill="#ffd040"/>
  <path d="M 52 48 L 88 48" stroke="#d02020" stroke-width="10" stroke-linecap="round"/>
  <path d="M 74 32 L 90 48 L 74 64" fill="none" stroke="#d02020" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
SVG
convert -background none -density 96 "$tmp/ende.svg" -resize 20x20 -depth 8 "PNG32:$out/ende.png"

# The pencil lies along the diagonal, its tip at the top left (1, 1 after scaling down to 32 x 32);
# a dark outline keeps it visible on every button colour.
cat > "$tmp/zeiger.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
  <polygon points="36.1,16.3 101.2,81.4 81.4,101.2 16.3,36.1" fill="#ffb020" stroke="#202020" stroke-width="5" stroke-linejoin="round"/>
  <path d="M 29.7 22.7 L 94.8 87.7 M 22.7 29.7 L 87.7 94.8" stroke="#e08a00" stroke-width="3"/>
  <polygon points="5,5 36.1,16.3 16.3,36.1" fill="#f0c890" stroke="#202020" stroke-width="5" stroke-linejoin="round"/>
  <polygon points="5,5 16.3,9.2 9.2,16.3" fill="#303030" stroke="#202020" stroke-width="3" stroke-linejoin="round"/>
  <polygon points="101.2,81.4 109.7,89.9 89.9,109.7 81.4,101.2" fill="#c0c0c8" stroke="#202020" stroke-width="5" stroke-linejoin="round"/>
  <polygon points="109.7,89.9 121,101.2 121,106.8 106.8,121 101.2,121 89.9,109.7" fill="#ff8fb0" stroke="#202020" stroke-width="5" stroke-linejoin="round"/>
</svg>
SVG
convert -background none -density 96 "$tmp/zeiger.svg" -resize 32x32 -depth 8 "PNG32:$out/zeiger.png"
