#!/usr/bin/env bash
# Builds every test with the sanitizers and warnings as errors, then runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "$(nproc)"
