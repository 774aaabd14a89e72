#!/usr/bin/env bash
# Builds every test with the sanitizers and warnings as errors, then runs them all; then builds the
# fuzz targets with clang and runs each for a short while on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --fuzz
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "$(nproc)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz -j "$(nproc)"
