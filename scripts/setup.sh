#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Installs what a fresh Debian 12 machine lacks to build and test VUN-Design. Quick and silent when
# everything is there; without root it prints the apt-get command to run instead.
# With --fuzz it adds the clang compiler and libFuzzer runtime that the fuzz targets build with;
# with --screenshots the X server, window manager and tools that scripts/screenshots.sh drives.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fontconfig libfontconfig-dev zlib1g-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  desktop-file-utils shared-mime-info libglib2.0-bin man-db libxml2-utils dpkg-dev file
  reuse lintian appstream
)
[[ "${1:-}" == "--fuzz" ]] && packages+=(clang-14 libclang-rt-14-dev)
[[ "${1:-}" == "--screenshots" ]] && packages+=(xvfb openbox xdotool imagemagick)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "VUN-Design needs these Debian packages; as root run:" >&2
  echo "  apt-get update && $command" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$command
