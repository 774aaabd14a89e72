#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Checks the bash completion of vun-cli: its syntax, then what it offers for a table of command
# lines, typed in a folder of files of every kind that vun-cli reads or writes.
source "$(dirname "$0")/common.sh"
completion=$VUN_SOURCE_DIR/packaging/vun-cli.bash
cli=$VUN_BUILD_DIR/src/cli/vun-cli
bash -n "$completion" || fail "bash -n finds a syntax error in the completion"

cd "$scratch"
touch page.vun other.vun shot.png shot.ppm state.json steps.txt notes.md
mkdir folder

# What the completion offers for the words of a command line, the last being the one completed,
# sorted and on one line.
offers() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vun_cli
             printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$cli" "$@" | LC_ALL=C sort | xargs
}

commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p' | LC_ALL=C sort | xargs)
[[ $(offers "") == "--help --version $commands" ]] || fail "the first word offers: $(offers "")"
[[ $(offers re) == "rename render resave" ]] || fail "'re' offers: $(offers re)"

# Every option of every command's own help is offered after a dash.
for command in $commands; do
    offered=" $(offers "$command" page.vun -) "
    for option in $("$cli" "$command" --help | grep -o -- '^  -[^ ]*\(, --[^ ]*\)\?' | tr -d ,); do
        [[ $offered == *" $option "* ]] || fail "'$command -' does not offer $option: $offered"
    done
    [[ $offered != *"--help-all"* ]] || fail "'$command -' offers --help-all"
done

# Which files each argument offers: pages where a page is expected, pictures after -o (a project
# file for resave), the state file after --state, nothing for a value that is no file.
while IFS='|' read -r words expected; do
    read -ra line <<<"$words"
    [[ $words == *" " ]] && line+=("")
    got=$(offers "${line[@]}")
    [[ $got == "$expected" ]] || fail "'$words' offers '$got', not '$expected'"
done <<'CASES'
dump |folder other.vun page.vun
check p|page.vun
render page.vun -o |folder shot.png shot.ppm
render page.vun --output s|shot.png shot.ppm
resave page.vun -o |folder other.vun page.vun
preview page.vun --state |folder state.json
preview page.vun --tap |
render page.vun --button |
preview page.vun --te|--test
preview page.vun --test |folder steps.txt
diff page.vun |folder other.vun page.vun
pages |folder
CASES
finish
