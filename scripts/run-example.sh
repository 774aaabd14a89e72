#!/usr/bin/env bash
# Builds VUN-Design and runs its main job on the bundled example page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
cli=build/release/src/cli/vun-cli
"$cli" --version
"$cli" dump examples/start.vun
