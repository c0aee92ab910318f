#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Renders every figure the program draws, at every stop of every construction, into a folder,
# so that two builds can be compared byte for byte (a change meant to keep the drawings as they
# are must give the same files):
#   tools/render-all.sh OUTDIR [PROGRAM]        (PROGRAM: build/app/lumedra)
#   tools/render-all.sh --compare DIR1 DIR2     lists the files that differ or are missing;
#                                               exits 1 when there is any, 0 when none
# A figure that cannot be rendered is named and makes the run exit 1; a construction's stops are
# rendered until the first it does not have.
set -uo pipefail

if [[ "${1:-}" == "--compare" ]]; then
  a=${2:?}; b=${3:?}
  differences=$(for f in "$a"/*.png "$b"/*.png; do
    name=$(basename "$f")
    cmp -s "$a/$name" "$b/$name" || echo "differs: $name"
  done | sort -u)
  [[ -z $differences ]] && exit 0
  echo "$differences"
  exit 1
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
status=0
failed() { echo "cannot render $1"; status=1; }
for n in $(seq 1 38); do
  render "golden-$n" "golden/$n" || { failed "golden/$n"; continue; }
  count=$((count + 1))
  for k in $(seq 1 60); do
    render "golden-$n-gate-$k" "golden/$n" --gate "$k" || break
    count=$((count + 1))
  done
done
for m in $(seq 1 6); do
  if render "rabbits-$m" "fibonacci/rabbits/$m"; then count=$((count + 1)); else failed "rabbits/$m"; fi
done
for kind in domino:5 illusion:6 misc:8 word:6; do
  for n in $(seq 1 "${kind#*:}"); do
    figure="fibonacci/${kind%%:*}/$n"
    if render "${kind%%:*}-$n" "$figure"; then count=$((count + 1)); else failed "$figure"; fi
  done
done
echo "rendered $count pictures into $out"
exit "$status"
