#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Builds a MIME database from the package (beside the system's own types) in a scratch folder and
# asks it what type sample files have, by name, by content and by both.
source "$(dirname "$0")/common.sh"
need xmllint update-mime-database gio
package=$VUN_SOURCE_DIR/packaging/vun-design.xml

xmllint --noout "$package" || fail "vun-design.xml is not well-formed XML"

data=$scratch/share
mkdir -p "$data/mime/packages" "$scratch/home" "$scratch/files"
cp "$package" "$data/mime/packages/"
cp /usr/share/mime/packages/freedesktop.org.xml "$data/mime/packages/"
export XDG_DATA_HOME=$scratch/home XDG_DATA_DIRS=$data
update-mime-database "$data/mime" >"$scratch/update.log" 2>&1 || fail "update-mime-database failed"
if grep -v '^$' "$scratch/update.log" | grep -q .; then
    cat "$scratch/update.log" >&2
    fail "update-mime-database reports on the package"
fi

files=$scratch/files
cp "$VUN_SOURCE_DIR/examples/start.vun" "$files/start.vun"
cp "$VUN_SOURCE_DIR/examples/start.vun" "$files/page-copy"
printf 'HoK-VUN-V1.00\r\n\r\nlastbutton:1\r\n' >"$files/edited-on-windows"
printf 'not yet written\n' >"$files/new.vun"
printf '1\nsymbol\n8\n8\n8\n\x00\xff\x81\x81\x81\x81\x81\x81\xff\n' >"$files/symbols.hob"
printf 'HoK-VUN-V0.99\nlastbutton:1\n' >"$files/older-version"
printf 'HoK-VUN-V1.0\nlastbutton:1\n' >"$files/cut-header"
printf 'just a note\n' >"$files/note"

# sample file : the type the database must give it
cases=(
    "start.vun:application/x-vun-project"
    "page-copy:application/x-vun-project"
    "edited-on-windows:application/x-vun-project"
    "new.vun:application/x-vun-project"
    "symbols.hob:application/x-vun-bitmap-library"
    "older-version:text/plain"
    "cut-header:text/plain"
    "note:text/plain"
)
for case in "${cases[@]}"; do
    name=${case%%:*} want=${case#*:}
    got=$(gio info -a standard::content-type "$files/$name" | sed -n 's/^ *standard::content-type: //p')
    [[ $got == "$want" ]] || fail "$name is $got, not $want"
done
finish
