#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Checks that the pictures which the manual, the README and the AppStream metadata show are the
# manual's own, that they are PNG files, and that no picture lies unused.
source "$(dirname "$0")/common.sh"
need file
docs=$VUN_SOURCE_DIR/docs
metainfo=$VUN_SOURCE_DIR/packaging/$app_id.metainfo.xml

grep -o '](images/[^)]*)' "$docs/manual.md" | sed 's/^](//; s/)$//' >"$scratch/manual"
grep -o '](docs/images/[^)]*)' "$VUN_SOURCE_DIR/README.md" | sed 's/^](docs\///; s/)$//' >"$scratch/readme"
grep -o '<image>[^<]*</image>' "$metainfo" | sed 's/.*\/\(images\/[^<]*\)<.*/\1/' >"$scratch/metainfo"
[[ -s $scratch/readme ]] || fail "the README shows no picture"
[[ -s $scratch/metainfo ]] || fail "the AppStream metadata lists no screenshot"
for list in manual readme metainfo; do
    while read -r picture; do
        kind=$(file -b "$docs/$picture" 2>/dev/null || true)
        [[ $kind == "PNG image data"* ]] || fail "the $list shows $picture, which is not a PNG in docs/: $kind"
    done <"$scratch/$list"
done
while read -r picture; do
    grep -qx "$picture" "$scratch/manual" || fail "the metadata's screenshot $picture is not in the manual"
done <"$scratch/metainfo"
(cd "$docs" && find images -name '*.png') | while read -r picture; do
    grep -qx "$picture" "$scratch/manual" "$scratch/readme" || echo "$picture"
done >"$scratch/unused"
while read -r picture; do fail "docs/$picture is shown nowhere"; done <"$scratch/unused"
finish
