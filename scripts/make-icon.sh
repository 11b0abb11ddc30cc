#!/bin/sh
# Redraws src/app/resources/autoplayer.ico (two tiles joined by a two-turn link) with ImageMagick.
set -eu
out=$(cd "$(dirname "$0")/.." && pwd)/src/app/resources/autoplayer.ico
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 256x256 xc:none \
  -fill '#f4e7c5' -stroke '#7a5a2a' -strokewidth 8 \
  -draw "roundrectangle 16,40 104,156 14,14" -draw "roundrectangle 152,100 240,216 14,14" \
  -fill none -stroke '#d62828' -strokewidth 14 -draw "polyline 60,98 60,20 196,20 196,158" \
  -fill '#2a9d8f' -stroke none -draw "circle 60,98 60,122" -draw "circle 196,158 196,182" \
  "$tmp/icon.png"
convert "$tmp/icon.png" -define icon:auto-resize=48,32,16 "$out"
