#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Builds the release and its Debian package, and prints where the package is and how to install it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
out=$PWD/build/release
rm -f "$out"/vun-design_*.deb
if ! (cd "$out" && cpack -G DEB >cpack.log 2>&1); then
    cat "$out/cpack.log" >&2
    echo "package.sh: cpack could not build the package (log: $out/cpack.log)" >&2
    exit 1
fi
deb=$(echo "$out"/vun-design_*.deb)
echo "Package: $deb"
echo "Install it (as root) with: apt install $deb"
