#!/usr/bin/env bash
# Draws the application icon (ui/icons/ludomatch.png) with ImageMagick: two
# overlapping tiles, a genre and a topic that fit together.
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/ui/icons/ludomatch.png"
mkdir -p "$(dirname "$out")"
convert -size 64x64 xc:none \
  -fill '#1F5FBF' -draw 'roundrectangle 1,1 62,62 12,12' \
  -fill '#FFFFFF' -draw 'roundrectangle 9,13 37,41 5,5' \
  -fill '#F29A1F' -draw 'roundrectangle 27,23 55,51 5,5' \
  -fill '#FFD27F' -draw 'roundrectangle 27,23 37,41 2,2' \
  -strip "$out"
echo "$out"
