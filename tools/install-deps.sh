#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Installs the Debian packages that building Lumedra needs and that are missing.
#   tools/install-deps.sh          what the program, its tests and its package need
#   tools/install-deps.sh --format  also clang-format (the format check of CI)
#   tools/install-deps.sh --package also lintian (the package check, tools/package.sh --check)
#   tools/install-deps.sh --all     all of these, and what regenerating pictures and fuzzing need
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core
  libbenchmark-dev libmuparser-dev
  desktop-file-utils appstream dpkg-dev file
)
if [[ "${1:-}" == "--format" || "${1:-}" == "--all" ]]; then
  packages+=(clang-format)
fi
if [[ "${1:-}" == "--package" || "${1:-}" == "--all" ]]; then
  packages+=(lintian)
fi
if [[ "${1:-}" == "--all" ]]; then
  packages+=(
    texlive-latex-base texlive-latex-recommended texlive-lang-portuguese
    texlive-fonts-recommended tex-gyre dvisvgm
    clang libclang-rt-dev xvfb xauth
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
