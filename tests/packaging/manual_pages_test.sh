#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Renders both manual pages with groff's warnings on, checks their sections, name lines and the
# version they name, and that the page of vun-cli covers every command that the program's help lists.
source "$(dirname "$0")/common.sh"
need man lexgrog
packaging=$VUN_SOURCE_DIR/packaging
sections=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES "SEE ALSO")

for page in vun-cli.1 vun-design.1; do
    source_page=$packaging/$page
    MANWIDTH=80 man --warnings=w -l "$source_page" >"$scratch/$page.txt" 2>"$scratch/$page.err" ||
        fail "man -l $page exits with $?"
    if [[ -s $scratch/$page.err ]]; then
        cat "$scratch/$page.err" >&2
        fail "man -l $page warns"
    fi
    for section in "${sections[@]}"; do
        grep -qx "$section" "$scratch/$page.txt" || fail "$page has no $section section"
    done
    lexgrog "$source_page" >/dev/null || fail "lexgrog cannot read the NAME line of $page"
    # The version is the project's, in the title line and wherever the text names it.
    th_source=$(sed -n 's/^\.TH [^ ]* [0-9] "[^"]*" "\([^"]*\)".*/\1/p' "$source_page")
    [[ $th_source == "VUN-Design $VUN_VERSION" ]] || fail "$page's title line names '$th_source'"
    while read -r named; do
        [[ ${named#VUN-Design } == "$VUN_VERSION" || ${named#VUN-Design } == "V$VUN_VERSION" ]] ||
            fail "$page names $named, not version $VUN_VERSION"
    done < <(grep -o 'VUN-Design V\?[0-9][0-9.]*' "$source_page")
done

# Every command of vun-cli's help has its own entry under COMMANDS.
commands=$("$VUN_BUILD_DIR/src/cli/vun-cli" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[[ -n $commands ]] || fail "vun-cli --help lists no commands"
for command in $commands; do
    grep -q "^\.BI $command " "$packaging/vun-cli.1" || fail "vun-cli.1 has no entry for the command $command"
done
finish
