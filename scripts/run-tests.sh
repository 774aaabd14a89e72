#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Builds every test with the sanitizers and warnings as errors, then runs them all; then builds the
# fuzz targets with clang and runs each for a short while on its seeds. First of all it checks that
# every file of the tree states its copyright and licence.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --fuzz
reuse lint --quiet || { reuse lint; exit 1; }
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "$(nproc)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz -j "$(nproc)"
