#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Makes the program's vector pictures from their LaTeX sources.
#   tools/make-pictures.sh               every picture source under assets/src/
#   tools/make-pictures.sh FILE.tex...   only these
#
# assets/src/AREA/NAME.tex becomes assets/AREA/NAME.svg (compiled in as ":/AREA/NAME.svg").
# A picture source is a .tex file in a folder below assets/src/ that has a \begin{document};
# it starts with \input{preamble} and gives its size in twips with \picturepage{W}{H}.
# The SVG is made by latex, then dvisvgm (glyphs as paths, page-sized box); its root size is
# written in pixels (15 twips a pixel), and it carries a stamp
#   <!-- lumedra-source sha256=HASH inputs=src/AREA/NAME.tex src/preamble.tex ... -->
# where inputs are the files under assets/src/ that latex read, and HASH is the SHA-256 of
#   (cd assets && sha256sum INPUTS...)
# so that tests/assets can tell a picture that no longer matches its sources. The same
# sources give the same file, byte for byte. Needs latex and dvisvgm (tools/install-deps.sh
# --all); only developers run it, never the build.
set -euo pipefail
export LC_ALL=C
# latex folds its log at 79 characters, which breaks "Output written on ..." for long names.
export max_print_line=10000

root="$(cd "$(dirname "$0")/.." && pwd)"
assets="$root/assets"
src="$assets/src"

for tool in latex dvisvgm sha256sum perl; do
  if ! command -v "$tool" >/dev/null; then
    echo "make-pictures: $tool is missing (tools/install-deps.sh --all)" >&2
    exit 1
  fi
done

sources=()
if [[ $# -eq 0 ]]; then
  while IFS= read -r f; do
    if grep -q '\\begin{document}' "$f"; then sources+=("$f"); fi
  done < <(find "$src" -mindepth 2 -name '*.tex' | sort)
else
  for arg in "$@"; do
    f="$(realpath -m -- "$arg")"
    if [[ "$f" != "$src"/*/*.tex || ! -f "$f" ]]; then
      echo "make-pictures: $arg is not a picture source (assets/src/AREA/NAME.tex)" >&2
      exit 1
    fi
    sources+=("$f")
  done
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

status=0
for source in "${sources[@]}"; do
  rel="${source#"$src"/}"                  # AREA/NAME.tex
  name="$(basename "$rel" .tex)"
  out="$assets/${rel%.tex}.svg"
  work="$tmp/${rel%.tex}"
  mkdir -p "$work"

  if ! (cd "$(dirname "$source")" &&
        TEXINPUTS="$src//:" SOURCE_DATE_EPOCH=0 FORCE_SOURCE_DATE=1 \
        latex -interaction=nonstopmode -halt-on-error -recorder \
              -output-directory="$work" "$source" >"$work/latex.out" 2>&1); then
    echo "make-pictures: latex failed on $rel:" >&2
    grep -A8 '^!' "$work/$name.log" >&2 || tail -20 "$work/latex.out" >&2
    status=1
    continue
  fi
  pages="$(sed -n 's/^Output written on .*(\([0-9]*\) pages\{0,1\},.*/\1/p' "$work/$name.log")"
  if [[ "$pages" != 1 ]]; then
    echo "make-pictures: $rel makes ${pages:-no} pages; a picture is one page (too much text?)" >&2
    status=1
    continue
  fi
  if grep -q '^Overfull' "$work/$name.log"; then
    echo "make-pictures: warning: $rel has lines wider than the page:" >&2
    grep -A1 '^Overfull' "$work/$name.log" >&2
  fi

  if ! dvisvgm --no-fonts --bbox=papersize --verbosity=3 -o "$work/$name.svg" "$work/$name.dvi" \
       2>"$work/dvisvgm.out" || grep -q 'ERROR' "$work/dvisvgm.out"; then
    echo "make-pictures: dvisvgm failed on $rel:" >&2
    cat "$work/dvisvgm.out" >&2
    status=1
    continue
  fi
  if [[ -s "$work/dvisvgm.out" ]]; then
    echo "make-pictures: warning: dvisvgm on $rel:" >&2
    cat "$work/dvisvgm.out" >&2
  fi

  # The files under assets/src/ that went into the picture, as paths relative to assets/.
  inputs=()
  while IFS= read -r f; do
    case "$f" in
      *[[:space:]]*) echo "make-pictures: input path with a blank: $f" >&2; exit 1 ;;
    esac
    inputs+=("${f#"$assets"/}")
  done < <(sed -n 's/^INPUT //p' "$work/$name.fls" | while IFS= read -r f; do
             realpath -m -- "$f"; done | grep "^$src/" | sort -u)
  hash="$(cd "$assets" && sha256sum -- "${inputs[@]}" | sha256sum | cut -c1-64)"

  # Stamp the sources; give the root its size in pixels at 96 dots an inch (1 bp = 4/3 px).
  perl -0pe '
    s{^(<\?xml[^>]*\?>\n)}{$1<!-- lumedra-source sha256='"$hash"' inputs='"${inputs[*]}"' -->\n}
      or die "no XML declaration\n";
    s{(<svg\b[^>]*?)\swidth=.([0-9.]+)pt.\sheight=.([0-9.]+)pt.}{
      sprintf("%s width=%c%s%c height=%c%s%c", $1, 39, px($2), 39, 39, px($3), 39)}e
      or die "no width and height in points\n";
    sub px { my $v = sprintf("%.3f", $_[0] * 4 / 3); $v =~ s/\.?0+$//; $v }
  ' "$work/$name.svg" >"$work/stamped.svg"

  mkdir -p "$(dirname "$out")"
  if [[ -f "$out" ]] && cmp -s "$work/stamped.svg" "$out"; then
    echo "unchanged ${out#"$root"/}"
  else
    cp "$work/stamped.svg" "$out"
    echo "wrote ${out#"$root"/}"
  fi
done
exit $status
