#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Validates the desktop entry and checks that what it names exists: the program it starts, its
# icon and the file type it opens.
source "$(dirname "$0")/common.sh"
need desktop-file-validate xmllint
packaging=$VUN_SOURCE_DIR/packaging
entry=$packaging/$app_id.desktop

desktop-file-validate "$entry" >"$scratch/validate.log" 2>&1 || true
if [[ -s $scratch/validate.log ]]; then
    cat "$scratch/validate.log" >&2
    fail "desktop-file-validate reports on the desktop entry"
fi

value() { sed -n "s/^$1=//p" "$entry"; }
[[ $(value Exec) == "vun-design %f" ]] || fail "Exec is '$(value Exec)', not 'vun-design %f'"
[[ -f $VUN_SOURCE_DIR/src/app/icons/$(value Icon).svg ]] || fail "Icon '$(value Icon)' has no SVG in src/app/icons"

# Every type the entry opens is one that the MIME package defines.
IFS=';' read -ra opened <<<"$(value MimeType)"
((${#opened[@]} > 0)) || fail "the desktop entry names no MimeType"
for type in "${opened[@]}"; do
    defined=$(xmllint --xpath "count(//*[local-name()='mime-type'][@type='$type'])" "$packaging/vun-design.xml")
    [[ $defined == 1 ]] || fail "MimeType $type is not defined in vun-design.xml"
done
finish
