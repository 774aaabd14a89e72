#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Builds one fuzz target and runs it on its seeds for SECONDS (30 minutes unless told), keeping what
# it finds in a corpus folder outside the source tree (VUN_FUZZ_DIR, or /tmp/vun-fuzz).
#   scripts/fuzz.sh TARGET [SECONDS [LIBFUZZER-OPTIONS...]]
# TARGET: projectfile roundtrip bitmaplibrary definesfile scriptgenerator pagepainter scriptmachine
# generatedscripts; further options go to libFuzzer as they are (-max_len=65536, -jobs=4, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 ]]; then
  echo "Usage: scripts/fuzz.sh TARGET [SECONDS [LIBFUZZER-OPTIONS...]]" >&2
  exit 2
fi
target="fuzz_${1#fuzz_}"
seconds="${2:-1800}"
shift $(($# < 2 ? $# : 2))

scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"
build=build/fuzz/fuzz
if [[ ! -x "$build/$target" ]]; then
  echo "fuzz.sh: no fuzz target $target" >&2
  exit 2
fi

work="${VUN_FUZZ_DIR:-/tmp/vun-fuzz}/$target"
mkdir -p "$work/corpus" "$work/artifacts"
mapfile -t seeds <"$build/$target.seeds"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}"
exec "$build/$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=256 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "${seeds[@]}"
