#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Checks the example folder as a user meets it: every page checks clean, its panel tests hold, and
# generating the pages again in name order writes exactly the scripts that the folder holds.
source "$(dirname "$0")/common.sh"
cli=$VUN_BUILD_DIR/src/cli/vun-cli
examples=$VUN_SOURCE_DIR/examples
cp -r "$examples" "$scratch/examples"

pages=()
for page in "$scratch"/examples/*.vun; do pages+=("$page"); done
((${#pages[@]} >= 3)) || fail "the example folder holds only ${#pages[@]} pages"
for page in "${pages[@]}"; do
    "$cli" check --strict "$page" >"$scratch/check.log" 2>&1 || { cat "$scratch/check.log" >&2; fail "$(basename "$page") does not check clean"; }
done
"$cli" preview "$scratch/examples" --test >"$scratch/tests.log" 2>&1 || { cat "$scratch/tests.log" >&2; fail "a panel test of the examples fails"; }

for page in "${pages[@]}"; do "$cli" generate "$page" || fail "generate $(basename "$page") exits with $?"; done
for file in "$examples"/*.hok "$examples"/vun__defines.txt; do
    cmp -s "$file" "$scratch/examples/$(basename "$file")" || fail "examples/$(basename "$file") is not what generating the pages writes"
done
finish
