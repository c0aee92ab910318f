#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# By hand, not in CI: does LibreOffice read what the comments editor saves?
#   tools/rtf-roundtrip-libreoffice.sh [FILE.rtf ...]
# Each file (by default tests/rtf/data/editor-features.rtf and the shipped comments) is saved as
# the editor saves it (lumedra rtf normalize), converted by LibreOffice to RTF and to text
# (soffice --headless --convert-to), and LibreOffice's RTF is read back by the editor. Shows
# the differences in the text (LibreOffice's text also shows list markers) and in the document
# (both sides written by the editor's writer, so any difference is a text or a format that
# LibreOffice did not keep). Needs LibreOffice Writer and a built build/app/lumedra.
set -euo pipefail
cd "$(dirname "$0")/.."
lumedra=${LUMEDRA:-build/app/lumedra}
command -v soffice >/dev/null || { echo "LibreOffice (soffice) is not installed" >&2; exit 2; }
[[ -x $lumedra ]] || { echo "build $lumedra first" >&2; exit 2; }
files=("$@")
[[ ${#files[@]} -gt 0 ]] || files=(tests/rtf/data/editor-features.rtf "assets/editor/comentários 1.rtf")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
status=0
# One control word group per line, so that a difference shows where it is.
split() { sed 's/\\plain/\n\\plain/g; s/\\pard/\n\\pard/g' "$1"; }
for file in "${files[@]}"; do
  echo "== $file"
  "$lumedra" rtf normalize "$file" "$work/editor.rtf"
  soffice --headless "-env:UserInstallation=file://$work/profile" \
    --convert-to "rtf:Rich Text Format" --outdir "$work/lo" "$work/editor.rtf" >/dev/null
  soffice --headless "-env:UserInstallation=file://$work/profile" \
    --convert-to "txt:Text (encoded):UTF8" --outdir "$work/lo" "$work/editor.rtf" >/dev/null
  "$lumedra" rtf normalize "$work/lo/editor.rtf" "$work/back.rtf"
  "$lumedra" rtf text "$work/editor.rtf" >"$work/editor.txt"
  sed '1s/^\xEF\xBB\xBF//; s/\r$//' "$work/lo/editor.txt" >"$work/lo.txt"
  echo "-- text: the editor's (<) and LibreOffice's (>)"
  diff "$work/editor.txt" "$work/lo.txt" || true
  echo "-- document: as saved (<) and after LibreOffice (>)"
  if diff <(split "$work/editor.rtf") <(split "$work/back.rtf"); then
    echo "same text and formats"
  else
    status=1
  fi
done
exit $status
