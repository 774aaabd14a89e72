# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Bash completion of vun-cli. The commands and each command's options are read from the program's
# own help (vun-cli --help, vun-cli COMMAND --help), so a new command or option completes without a
# change here; this file knows only which files each argument wants.

# The files that the value of OPTION of COMMAND names, as a glob pattern; nothing for a value that
# is no file.
_vun_cli_value_files() {
    case "$2" in
    -o | --output) [[ $1 == resave ]] && echo '*.vun' || echo '*.@(png|ppm)' ;;
    --state) echo '*.json' ;;
    --test) echo '*.txt' ;;
    esac
}

# Offers the files matching PATTERN and every folder (to go on into), below what is typed.
_vun_cli_files() {
    local pattern=$1 cur=$2 IFS=$'\n'
    compopt -o filenames 2>/dev/null
    if [[ -n $pattern ]]; then
        COMPREPLY+=($(shopt -s extglob; compgen -f -X "!$pattern" -- "$cur"))
    fi
    COMPREPLY+=($(compgen -d -- "$cur"))
}

_vun_cli() {
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        local commands
        commands=$("$program" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]} help options valued
    help=$("$program" "$command" --help 2>/dev/null) || return
    # Qt's help lists an option as "  -o, --output <file>  text"; one with <…> takes a value.
    options=$(sed -n 's/^  \(-[^ ].*\)/\1/p' <<<"$help" | grep -v -- '--help-all' |
        sed 's/  .*//; s/<[^>]*>//g; s/,/ /g')
    valued=" $(sed -n 's/^  \(-[^ ].*<[^>]*>\).*/\1/p' <<<"$help" | sed 's/<[^>]*>.*//; s/,/ /g' | tr '\n' ' ') "

    if [[ $prev == -* && $valued == *" $prev "* ]]; then
        local pattern
        pattern=$(_vun_cli_value_files "$command" "$prev")
        [[ -n $pattern ]] && _vun_cli_files "$pattern" "$cur"
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case "$command" in
    pages) _vun_cli_files "" "$cur" ;;
    *) _vun_cli_files '*.vun' "$cur" ;;
    esac
}

complete -F _vun_cli vun-cli
