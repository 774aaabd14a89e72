#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Puts the copyright and licence lines at the top of every source, script and build file of the
# tree that lacks them (after a script's #! line), so that it can be run again after new files come.
# Data that must stay right to the byte (test inputs and expected outputs, examples, seeds) is left
# alone: .reuse/dep5 covers it. With --check it changes nothing and lists the files that lack them.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
[[ "${1:-}" == "--check" ]] && check=1

# REUSE-IgnoreStart
copyright="SPDX-FileCopyrightText: 2026 VUN-Design contributors"
licence="SPDX-License-Identifier: Apache-2.0"
licence_tag=${licence%% *}
# REUSE-IgnoreEnd

# The comment mark of a file that carries the lines, or nothing for a file that does not.
comment_mark() {
    local path=$1
    case "$path" in
    tests/data/* | examples/* | fuzz/seeds/* | docs/* | translations/*) ;;
    *.cpp | *.h | *.hpp | *.cc) echo "//" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.bash) echo "#" ;;
    *) if [[ $(head -c2 "$path") == "#!" ]]; then echo "#"; fi ;;
    esac
}

lacking=0
while IFS= read -r -d '' path; do
    [[ -f $path && ! -L $path ]] || continue
    mark=$(comment_mark "$path")
    [[ -n $mark ]] || continue
    head -n5 "$path" | grep -qF "$licence_tag" && continue
    lacking=$((lacking + 1))
    if ((check)); then
        echo "$path"
        continue
    fi
    tmp=$(mktemp "$path.XXXXXX")
    {
        if [[ $(head -c2 "$path") == "#!" ]]; then
            head -n1 "$path"
            printf '%s %s\n%s %s\n\n' "$mark" "$copyright" "$mark" "$licence"
            tail -n +2 "$path"
        else
            printf '%s %s\n%s %s\n\n' "$mark" "$copyright" "$mark" "$licence"
            cat "$path"
        fi
    } >"$tmp"
    chmod --reference="$path" "$tmp"
    mv "$tmp" "$path"
    echo "licence lines added: $path"
done < <(git ls-files -z --cached --others --exclude-standard)

if ((check && lacking > 0)); then
    echo "$lacking file(s) lack the licence lines; scripts/licence-headers.sh adds them" >&2
    exit 1
fi
