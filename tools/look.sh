#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Looks at the real program as a reader would: starts it under Xvfb with a window manager,
# optionally types a few xdotool steps, and writes a screenshot.
#   tools/look.sh OUT.png [xdotool step ...]       e.g. tools/look.sh /tmp/a.png "key alt+n"
# Developer tool (needs xvfb, openbox, imagemagick); not used by the tests.
set -euo pipefail
out=${1:?usage: tools/look.sh OUT.png [xdotool-step ...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
display=:${LOOK_DISPLAY:-97}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5
export DISPLAY=$display
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.3
"$root/build/app/lumedra" &
app=$!
sleep "${LOOK_WAIT:-1.5}"
for step in "$@"; do
  # shellcheck disable=SC2086
  xdotool $step
  sleep "${LOOK_STEP_WAIT:-0.6}"
done
import -window root "png:$out"
echo "$out"
