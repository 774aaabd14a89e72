#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# The German translation is complete and current: refreshing vun-design_de.ts from the sources, as
# the update_translations target does, adds no text and drops none, and every text of both files
# (the hand-kept one of the core's words too) has its translation.
set -euo pipefail
translations=$VUN_SOURCE_DIR/translations
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

cp "$translations/vun-design_de.ts" "$scratch/de.ts"
"$LUPDATE" -silent -no-obsolete -locations none -I "$VUN_SOURCE_DIR/src" "@$SOURCES_LIST" -ts "$scratch/de.ts"
if ! diff -u "$translations/vun-design_de.ts" "$scratch/de.ts" >"$scratch/diff"; then
    cat "$scratch/diff" >&2
    echo "FAIL: vun-design_de.ts is not what the sources make of it (above: what update_translations would change)" >&2
    failures=$((failures + 1))
fi
for file in vun-design_de.ts vun-design-core_de.ts; do
    if grep -n -B2 'type="unfinished"\|<translation></translation>' "$translations/$file" >&2; then
        echo "FAIL: $file holds texts without a translation (above)" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "translations complete"
