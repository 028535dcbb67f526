#!/usr/bin/env bash
# Makes the start screen's own pictures into assets/: ende, the small picture beside "Ende" on the
# exit button (an open door with an arrow leading out). Drawn as SVG here, turned into a picture by
# ImageMagick. The result is committed; a build needs no ImageMagick.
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
