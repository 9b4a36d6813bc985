#!/usr/bin/env bash
# Renders the application icon's PNG sizes for the hicolor theme from packaging/ostrel-compressor.svg.
# Run after changing the SVG; the PNGs are kept in the repository so that builds need no renderer.
set -euo pipefail
packaging=$(cd "$(dirname "$0")/../packaging" && pwd)
for size in 16 24 32 48 64 128 256 512; do
  mkdir -p "$packaging/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$packaging/ostrel-compressor.svg" -o "$packaging/icons/${size}x${size}/ostrel-compressor.png"
done
