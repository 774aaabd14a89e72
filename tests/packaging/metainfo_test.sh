#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Validates the AppStream metadata and checks that it agrees with the desktop entry, the file types
# and the version of this build.
source "$(dirname "$0")/common.sh"
need appstreamcli xmllint
packaging=$VUN_SOURCE_DIR/packaging
metainfo=$packaging/$app_id.metainfo.xml

appstreamcli validate --no-net "$metainfo" >"$scratch/validate.log" 2>&1
if grep -q '^[EW]:' "$scratch/validate.log"; then
    cat "$scratch/validate.log" >&2
    fail "appstreamcli reports errors or warnings on the metadata"
fi

xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
[[ $(xpath 'string(/component/id)') == "$app_id" ]] || fail "the component id is not $app_id"
launchable=$(xpath 'string(/component/launchable[@type="desktop-id"])')
[[ $launchable == "$app_id.desktop" && -f $packaging/$launchable ]] ||
    fail "the component launches '$launchable', not the desktop entry $app_id.desktop"
release=$(xpath 'string(/component/releases/release[1]/@version)')
[[ $release == "$VUN_VERSION" ]] || fail "the latest release is '$release', not $VUN_VERSION"

# It provides exactly the file types that the MIME package defines.
mime_types() { xmllint --xpath "$2" "$1" | grep -o '[a-z-]*/[a-z0-9.+-]*' | LC_ALL=C sort; }
mime_types "$packaging/vun-design.xml" "//*[local-name()='mime-type']/@type" >"$scratch/defined"
mime_types "$metainfo" "/component/provides/mediatype/text()" >"$scratch/provided"
compare_lists "the metadata's media types" "$scratch/defined" "$scratch/provided"
finish
