#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Renders the program's icon, src/app/icons/vun-design.svg, to the PNG sizes committed beside it.
# A developer tool, not part of the build: run it after changing the SVG (needs rsvg-convert from
# Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/app/icons"
command -v rsvg-convert >/dev/null || {
    echo "render-icons.sh: rsvg-convert is missing; as root run: apt-get install librsvg2-bin" >&2
    exit 1
}
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --output "vun-design-$size.png" \
        vun-design.svg
    echo "src/app/icons/vun-design-$size.png"
done
