#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there; any report fails the run.
#   tools/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMEDRA_SANITIZE=ON \
  -DLUMEDRA_BUILD_BENCH=OFF -DLUMEDRA_BUILD_TOOLS=OFF >/dev/null
cmake --build build-sanitize
export QT_QPA_PLATFORM=offscreen
# Qt and the font libraries keep caches until the process ends: leaks are not looked for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure
