#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Builds VUN-Design and runs its main job: the scripts of the bundled example page, then the
# designer on that page when a display is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
cli=build/release/src/cli/vun-cli
"$cli" --version
"$cli" generate examples/start.vun
echo "Generated the scripts of examples/start.vun beside it:"
for f in vun__std__variable.hok start_.hok vun__std__object.hok vun__defines.txt start.hok; do
  printf '  examples/%-22s %6d bytes\n' "$f" "$(wc -c <"examples/$f")"
done

designer=build/release/src/app/vun-design
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Opening the designer on examples/start.vun"
  exec "$designer" examples/start.vun
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the designer is not opened."
echo "On a desktop, start it with:  $designer examples/start.vun"
