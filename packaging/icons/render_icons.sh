#!/bin/sh
# Renders the committed PNG sizes of the program's icon from nocturnia.svg
# (run after changing the drawing; needs rsvg-convert from librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" nocturnia.svg -o "hicolor/${size}x${size}/apps/nocturnia.png"
done
