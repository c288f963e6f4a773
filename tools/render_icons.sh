#!/usr/bin/env bash
# Renders the PNG sizes of the icon from packaging/icons/pelagrum.svg
# (needs rsvg-convert from librsvg2-bin). The PNGs are kept in the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../packaging/icons"
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" pelagrum.svg -o "pelagrum-$size.png"
done
