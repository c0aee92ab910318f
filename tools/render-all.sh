#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Renders every figure the program draws, at every stop of every construction, into a folder,
# so that two builds can be compared byte for byte (a change meant to keep the drawings as they
# are must give the same files):
#   tools/render-all.sh OUTDIR [PROGRAM]        (PROGRAM: build/app/lumedra)
#   tools/render-all.sh --compare DIR1 DIR2     lists the files that differ or are missing
# A figure the program does not draw yet (render exits 2) is skipped.
set -uo pipefail

if [[ "${1:-}" == "--compare" ]]; then
  a=${2:?}; b=${3:?}; status=0
  for f in "$a"/*.png "$b"/*.png; do
    name=$(basename "$f")
    if ! cmp -s "$a/$name" "$b/$name"; then echo "differs: $name"; status=1; fi
  done | sort -u
  exit "${PIPESTATUS[0]}"
fi

out=${1:?usage: tools/render-all.sh OUTDIR [PROGRAM]}
prog=${2:-build/app/lumedra}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

render() { # NAME FIGURE [--gate K]
  local name=$1; shift
  "$prog" render "$@" -o "$out/$name.png" 2>/dev/null
}

count=0
for n in $(seq 1 38); do
  render "golden-$n" "golden/$n" || continue
  count=$((count + 1))
  for k in $(seq 1 60); do
    render "golden-$n-gate-$k" "golden/$n" --gate "$k" || break
    count=$((count + 1))
  done
done
for m in $(seq 1 6); do render "rabbits-$m" "fibonacci/rabbits/$m" && count=$((count + 1)); done
for kind in domino:5 illusion:6 misc:8 word:6; do
  for n in $(seq 1 "${kind#*:}"); do
    render "${kind%%:*}-$n" "fibonacci/${kind%%:*}/$n" && count=$((count + 1))
  done
done
echo "rendered $count pictures into $out"
