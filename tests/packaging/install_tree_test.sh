#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Installs the build into a scratch root under two prefixes and checks the tree: exactly the
# expected files, their modes, the icon sizes, and installed programs that run.
source "$(dirname "$0")/common.sh"
need file xmllint

check_modes() {
    local root=$1 path mode
    while read -r path; do
        mode=$(stat -c %a "$path")
        case $path in
            */bin/*) [[ $mode == 755 ]] || fail "${path#"$root"} has mode $mode, not 755" ;;
            *) [[ $mode == 644 ]] || fail "${path#"$root"} has mode $mode, not 644" ;;
        esac
    done < <(find "$root" -type f)
    while read -r path; do
        mode=$(stat -c %a "$path")
        [[ $mode == 755 ]] || fail "folder ${path#"$root"} has mode $mode, not 755"
    done < <(find "$root" -mindepth 1 -type d)
}

check_icons() {
    local icons=$1/share/icons/hicolor size kind
    for size in "${icon_sizes[@]}"; do
        kind=$(file -b "$icons/${size}x${size}/apps/vun-design.png")
        [[ $kind == "PNG image data, $size x $size,"* ]] || fail "the ${size}x${size} icon is: $kind"
    done
    xmllint --noout "$icons/scalable/apps/vun-design.svg" || fail "the scalable icon is not well-formed XML"
}

for prefix in /usr /opt/vun-design; do
    root=$scratch/root${prefix//\//_}
    if ! DESTDIR=$root "$CMAKE_COMMAND" --install "$VUN_BUILD_DIR" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
        cat "$scratch/install.log" >&2
        fail "cmake --install with prefix $prefix failed"
        continue
    fi
    expected_files "$prefix" >"$scratch/expected"
    (cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$scratch/actual"
    compare_lists "the tree under $prefix" "$scratch/expected" "$scratch/actual"
    check_modes "$root"
    check_programs "$root$prefix/bin" installed
    if [[ $VUN_WITH_DESIGNER == 1 ]]; then check_icons "$root$prefix"; fi
done
finish
