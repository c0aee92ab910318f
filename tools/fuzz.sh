#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Builds a libFuzzer target with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# it for a while:
#   tools/fuzz.sh TARGET [SECONDS] [libFuzzer options ...]      e.g. tools/fuzz.sh equation 600
# TARGET is a folder of fuzz/ whose CMakeLists.txt makes the executable fuzz_TARGET (output name
# TARGET). The run starts from the seed corpus fuzz/TARGET/corpus and keeps the inputs it finds
# in fuzz-out/TARGET/corpus; a crash is written to fuzz-out/TARGET/ and ends the run. A
# dictionary fuzz/TARGET/TARGET.dict, when there is one, is given to the fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"usage: tools/fuzz.sh TARGET [SECONDS] [libFuzzer options ...]"}
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
if [[ ! -f fuzz/$target/CMakeLists.txt ]]; then
  echo "tools/fuzz.sh: no fuzz target fuzz/$target" >&2
  exit 2
fi

build=build-fuzz
if [[ ! -f $build/CMakeCache.txt ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMEDRA_BUILD_FUZZ=ON -DLUMEDRA_BUILD_TESTS=OFF -DLUMEDRA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j2 --target "fuzz_$target"

out=fuzz-out/$target
mkdir -p "$out/corpus"
options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/")
if [[ -f fuzz/$target/$target.dict ]]; then
  options+=(-dict="fuzz/$target/$target.dict")
fi
exec "$build/fuzz/$target/$target" "${options[@]}" "$@" "$out/corpus" "fuzz/$target/corpus"
