# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Shared helpers of the packaging checks: failure reports, a scratch folder, the files that an
# installation must hold and a run of its programs.
# shellcheck shell=bash
set -euo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
need() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
}

icon_sizes=(16 22 24 32 48 64 128 256)
# The name of the desktop entry and of the AppStream component.
app_id=invalid.vun_design.vun_design

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every file an installation under PREFIX holds, relative to the root, sorted.
expected_files() {
    local prefix=${1#/}
    {
        echo "$prefix/bin/vun-cli"
        echo "$prefix/share/man/man1/vun-cli.1.gz"
        echo "$prefix/share/mime/packages/vun-design.xml"
        echo "$prefix/share/bash-completion/completions/vun-cli"
        echo "$prefix/share/doc/vun-design/copyright"
        echo "$prefix/share/doc/vun-design/changelog.Debian.gz"
        echo "$prefix/share/lintian/overrides/vun-design"
        echo "$prefix/share/doc/vun-design/manual.md"
        echo "$prefix/share/doc/vun-design/script-language.md"
        (cd "$VUN_SOURCE_DIR/docs" && find images -type f -name '*.png' -printf "$prefix/share/doc/vun-design/%p\n")
        (cd "$VUN_SOURCE_DIR/examples" && find . -type f \( -name '*.vun' -o -name '*.hok' -o -name '*.hob' -o -name '*.txt' \) -printf "$prefix/share/doc/vun-design/examples/%P\n")
        if [[ $VUN_WITH_DESIGNER == 1 ]]; then
            echo "$prefix/bin/vun-design"
            echo "$prefix/share/applications/$app_id.desktop"
            echo "$prefix/share/metainfo/$app_id.metainfo.xml"
            echo "$prefix/share/man/man1/vun-design.1.gz"
            echo "$prefix/share/icons/hicolor/scalable/apps/vun-design.svg"
            for size in "${icon_sizes[@]}"; do
                echo "$prefix/share/icons/hicolor/${size}x${size}/apps/vun-design.png"
            done
        fi
    } | LC_ALL=C sort
}

# Compares two sorted lists of paths and reports what one lacks and the other has in excess.
compare_lists() {
    local what=$1 expected=$2 actual=$3 line
    while read -r line; do fail "$what lacks $line"; done < <(LC_ALL=C comm -23 "$expected" "$actual")
    while read -r line; do fail "$what holds the unexpected $line"; done < <(LC_ALL=C comm -13 "$expected" "$actual")
}

# Runs the programs of a bin folder (KIND says which copy they are) and checks their versions.
check_programs() {
    local bin=$1 kind=$2 out
    out=$("$bin/vun-cli" --version) || fail "$kind vun-cli --version exits with $?"
    [[ $out == "vun-cli VUN-Design V$VUN_VERSION" ]] || fail "$kind vun-cli --version prints: $out"
    if [[ $VUN_WITH_DESIGNER == 1 ]]; then
        out=$(QT_QPA_PLATFORM=offscreen "$bin/vun-design" --version) || fail "$kind vun-design --version exits with $?"
        [[ $out == *"VUN-Design V$VUN_VERSION"* ]] || fail "$kind vun-design --version prints: $out"
    fi
}
