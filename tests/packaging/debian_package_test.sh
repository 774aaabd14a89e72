#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Builds the Debian package of this build with CPack and checks its control fields and file list,
# then unpacks it and runs the programs it holds.
source "$(dirname "$0")/common.sh"
need dpkg-deb dpkg-shlibdeps file lintian

if ! "$CPACK_COMMAND" -G DEB --config "$VUN_BUILD_DIR/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack could not build the package"
    finish
fi
arch=$(dpkg --print-architecture)
deb=$scratch/out/vun-design_${VUN_VERSION}-1_${arch}.deb
[[ -f $deb ]] || { fail "no $(basename "$deb") among: $(ls "$scratch/out")"; finish; }

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == vun-design ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$VUN_VERSION-1" ]] || fail "Version is '$(field Version)', not $VUN_VERSION-1"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)', not $arch"
[[ $(field Maintainer) == *?" <"*@*">" ]] || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[[ -n $(field Section) ]] || fail "the package has no Section"

# Depends: the fonts of the canvas and what dpkg-shlibdeps found for the linked libraries.
IFS=',' read -ra depends <<<"$(field Depends)"
names=()
for d in "${depends[@]}"; do
    d=${d# }
    names+=("${d%% *}")
done
for want in fonts-liberation2 libc6 libstdc++6 libqt6core6 libqt6gui6; do
    [[ " ${names[*]} " == *" $want "* ]] || fail "Depends lacks $want: $(field Depends)"
done
if [[ $VUN_WITH_DESIGNER == 1 && " ${names[*]} " != *" libqt6widgets6 "* ]]; then
    fail "Depends lacks libqt6widgets6: $(field Depends)"
fi

# Description: a short summary line, then a long text of its own.
description=$(field Description)
summary=$(head -n1 <<<"$description")
[[ -n $summary && ${#summary} -le 80 ]] || fail "the summary line is '$summary'"
(($(wc -l <<<"$description") >= 3)) || fail "the package has no long description"

# The file list: the installation under /usr, owned by root, and nothing else.
expected_files /usr >"$scratch/expected"
dpkg-deb -c "$deb" >"$scratch/contents"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$scratch/contents" | LC_ALL=C sort >"$scratch/actual"
compare_lists "the package" "$scratch/expected" "$scratch/actual"
while read -r line; do fail "$line"; done < <(awk '$2 != "root/root" { print $6 " is owned by " $2 }' "$scratch/contents")

# Lintian finds no error and no warning; what it tells is shown, to keep the package tidy.
if ! lintian --fail-on error,warning --info "$deb" >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian reports errors or warnings"
fi

# The unpacked programs run, and vun-cli does its main job on the example page.
dpkg -x "$deb" "$scratch/root"
bin=$scratch/root/usr/bin
check_programs "$bin" unpacked
mkdir "$scratch/page"
cp "$VUN_SOURCE_DIR/examples/start.vun" "$scratch/page/"
"$bin/vun-cli" generate "$scratch/page/start.vun" || fail "unpacked vun-cli generate exits with $?"
cmp -s "$scratch/page/start.hok" "$VUN_SOURCE_DIR/examples/start.hok" ||
    fail "unpacked vun-cli generate writes another start.hok than the example's"

# The changelog's latest entry is this version, and the copyright file is machine-readable with
# the licence of the programs.
doc=$scratch/root/usr/share/doc/vun-design
latest=$(zcat "$doc/changelog.Debian.gz" | head -n1)
[[ $latest == "vun-design ($VUN_VERSION-1) "* ]] || fail "the changelog's latest entry is: $latest"
[[ $(head -n1 "$doc/copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright file is not in the machine-readable format"
grep -qx "License: Apache-2.0" "$doc/copyright" || fail "the copyright file names no Apache-2.0 licence"
finish
