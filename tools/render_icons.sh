#!/usr/bin/env bash
# Renders the program's icon to the PNG sizes of the hicolor theme. The PNGs
# are committed, so a build needs no SVG renderer; run this after changing the
# SVG (needs rsvg-convert, from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" net.tavrik.Quorvex.svg -o "net.tavrik.Quorvex-$size.png"
done
