#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Writes assets/editor/comentários 1.rtf, the comments that ship with the program, from the
# source files assets/src/comments/*.txt (read in the order of their names). The RTF is
# committed: the program compiles it in and nothing is generated at build time. Run from
# anywhere: tools/make-comments.py [--check] (with --check it writes nothing and exits 1 when
# the committed file differs from what the source gives). tools/check-comments.py checks the
# mathematics of the source.
#
# The source is a small markup, one block after another, blocks separated by blank lines:
#   = Title                 the document's title, centred
#   # Heading               a section; ## a subsection; ### a heading inside a subsection
#   text lines              a paragraph (lines are joined with a space)
#   - item                  a bulleted list item (continuation lines indented)
#   1. item                 a numbered list item; a new numbered list restarts at 1
#   > formula               a displayed formula, centred, one paragraph per line
#   %% comment              ignored
#   %! python               code for tools/check-comments.py, ignored here; all of it runs
#                           before the claims, so it may stand anywhere in a file
# Inline:
#   **bold**  *italic*  ^{superscript}  _{subscript}  \x (x itself, for * ^ _ { } \ |)
#   {{shown|expr}}          "shown" is printed; the checker proves it with the expression
#   {{?expr}}               printed as nothing; the checker proves the assertion
#   {{shown|?expr}}         "shown" is printed; the checker proves the assertion
#   {{shown|~expr}}         a number rounded, where a "≈" before a group of numbers says so
# Inside a claim, blanks between digits are printed as no-break spaces.
import argparse
import dataclasses
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "assets" / "src" / "comments"
TARGET = ROOT / "assets" / "editor" / "comentários 1.rtf"

# ---- model


@dataclasses.dataclass
class Run:
    text: str
    bold: bool = False
    italic: bool = False
    vertical: int = 0  # 0 normal, 1 superscript, 2 subscript


@dataclasses.dataclass
class Claim:
    shown: str  # the plain text printed
    expr: str  # a Python expression for the checker
    assertion: bool  # True: expr must be true; False: expr's value must be what "shown" says
    file: str
    line: int


@dataclasses.dataclass
class Block:
    kind: str  # title, h1, h2, h3, para, bullet, number, formula
    runs: list
    file: str
    line: int
    list_id: int = 0  # numbered lists: which list
    last: bool = True  # formulas: the last of a group


class SourceError(Exception):
    pass


# ---- inline markup


def parse_inline(text, file, line, claims, state=None):
    """Returns the runs of one paragraph's text; appends its claims to `claims`."""
    top = state is None
    state = state or {"bold": False, "italic": False, "vertical": 0}
    runs = []
    buf = []

    def flush():
        if buf:
            runs.append(Run("".join(buf), state["bold"], state["italic"], state["vertical"]))
            buf.clear()

    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "\\" and i + 1 < n:
            buf.append(text[i + 1])
            i += 2
        elif text.startswith("{{", i):
            end = find_close(text, i + 2, file, line)
            body = text[i + 2:end]
            if body.startswith("?"):
                claims.append(Claim("", body[1:].strip(), True, file, line))
            else:
                bar = find_bar(body)
                if bar < 0:
                    raise SourceError(f"{file}:{line}: a claim without an expression: {{{{{body}}}}}")
                shown, expr = body[:bar], body[bar + 1:].strip()
                flush()
                inner = parse_inline(shown, file, line, claims, dict(state))
                for r in inner:
                    r.text = digit_blanks(r.text)
                runs.extend(inner)
                plain = "".join(r.text for r in inner)
                assertion = expr.startswith("?")
                claims.append(Claim(plain, expr[1:].strip() if assertion else expr, assertion,
                                    file, line))
            i = end + 2
        elif text.startswith("**", i):
            flush()
            state["bold"] = not state["bold"]
            i += 2
        elif c == "*":
            flush()
            state["italic"] = not state["italic"]
            i += 1
        elif c in "^_" and text.startswith("{", i + 1):
            end = find_brace(text, i + 2, file, line)
            flush()
            inner_state = dict(state)
            inner_state["vertical"] = 1 if c == "^" else 2
            runs.extend(parse_inline(text[i + 2:end], file, line, claims, inner_state))
            i = end + 1
        else:
            buf.append(c)
            i += 1
    flush()
    for r in runs:
        # Digits alone go up or down as Unicode characters, the way ² and ³ always do, so that
        # φ⁴ looks like φ² and the plain text keeps them; other exponents stay raised text.
        if r.vertical and re.fullmatch(r"[0-9]+", r.text):
            r.text = r.text.translate(SUPERSCRIPTS if r.vertical == 1 else SUBSCRIPTS)
            r.vertical = 0
    if top and (state["bold"] or state["italic"]):
        raise SourceError(f"{file}:{line}: bold or italic is not closed")
    return [r for r in runs if r.text]


SUPERSCRIPTS = str.maketrans("0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹")
SUBSCRIPTS = str.maketrans("0123456789", "₀₁₂₃₄₅₆₇₈₉")


def digit_blanks(text):
    return re.sub(r"(?<=\d) (?=\d)", "\u00a0", text)


def find_close(text, start, file, line):
    depth = 0
    i = start
    while i < len(text):
        if text[i] == "\\":
            i += 2
            continue
        if text.startswith("}}", i) and depth == 0:
            return i
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    raise SourceError(f"{file}:{line}: a claim is not closed")


def find_bar(body):
    depth = 0
    i = 0
    while i < len(body):
        if body[i] == "\\":
            i += 2
            continue
        if body[i] == "{":
            depth += 1
        elif body[i] == "}":
            depth -= 1
        elif body[i] == "|" and depth == 0:
            return i
        i += 1
    return -1


def find_brace(text, start, file, line):
    depth = 0
    i = start
    while i < len(text):
        if text[i] == "\\":
            i += 2
            continue
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            if depth == 0:
                return i
            depth -= 1
        i += 1
    raise SourceError(f"{file}:{line}: a brace is not closed")


# ---- blocks


def read_source(folder=SOURCE):
    """Returns (blocks, claims, code): code is a list of (file, line, text) for the checker."""
    blocks, claims, code = [], [], []
    next_list = [1]  # list 1 holds the bullets; numbered lists take 2, 3 ...
    files = sorted(folder.glob("*.txt"))
    if not files:
        raise SourceError(f"no source in {folder}")
    for path in files:
        read_file(path, blocks, claims, code, next_list)
    check_balance(blocks)
    return blocks, claims, code


def read_file(path, blocks, claims, code, next_list):
    name = path.name
    lines = path.read_text(encoding="utf-8").split("\n")
    pending = []  # at most one open block: [kind, first line number, [text lines]]

    def close():
        if not pending:
            return
        kind, at, parts = pending.pop()
        runs = parse_inline(" ".join(parts), name, at, claims)
        for r in runs:
            # A point's coordinates stay on one line, (2,4; −1,8), and so does a short
            # bracket of a formula, F(n + 1).
            r.text = re.sub(r"(?<=[\d)]); (?=[−\d√(φ])", ";\u00a0", r.text)
            r.text = re.sub(r"\([^()\s][^()]{0,12}\)", lambda m: m.group(0).replace(" ", "\u00a0"),
                            r.text)
        block = Block(kind, runs, name, at)
        if kind == "number":
            # Consecutive items make one list; any other block between them starts a new one.
            if blocks and blocks[-1].kind == "number" and blocks[-1].file == name:
                block.list_id = blocks[-1].list_id
            else:
                next_list[0] += 1
                block.list_id = next_list[0]
        blocks.append(block)

    def single(kind, number, text):
        close()
        pending.append([kind, number, [text]])
        close()

    for number, raw in enumerate(lines, 1):
        line = raw.rstrip()
        stripped = line.strip()
        item = re.match(r"^\d+\.\s+(.*)$", line)
        if line.startswith("%!"):
            close()
            code.append((name, number, line[2:].removeprefix(" ")))
        elif line.startswith("%%"):
            continue
        elif not stripped:
            close()
        elif line.startswith("= "):
            single("title", number, line[2:])
        elif re.match(r"^#{1,3} ", line):
            level = len(line) - len(line.lstrip("#"))
            single(f"h{level}", number, line[level + 1:])
        elif line.startswith("> "):
            single("formula", number, line[2:].strip())
        elif line.startswith("- "):
            close()
            pending.append(["bullet", number, [line[2:].strip()]])
        elif item:
            close()
            pending.append(["number", number, [item.group(1).strip()]])
        elif line.startswith("  ") and pending and pending[-1][0] in ("bullet", "number"):
            pending[-1][2].append(stripped)
        else:
            if pending and pending[-1][0] != "para":
                close()
            if not pending:
                pending.append(["para", number, []])
            pending[-1][2].append(stripped)
    close()
    # Formulas: the last of a group gets the space after it.
    for prev, nxt in zip(blocks, blocks[1:] + [None]):
        if prev.kind == "formula":
            prev.last = not (nxt is not None and nxt.kind == "formula")


def check_balance(blocks):
    for b in blocks:
        if b.kind != "title" and not b.runs:
            raise SourceError(f"{b.file}:{b.line}: an empty {b.kind}")


def plain_text(blocks):
    """The text the editor shows, one line per paragraph."""
    return "\n".join("".join(r.text for r in b.runs) for b in blocks)


# ---- RTF

FONT = "DejaVu Sans"
FONT_ALT = "Verdana"
COLOURS = [(0, 51, 153)]  # \cf1: headings

# The face and sizes are chosen for a classroom projector as much as for a desk: DejaVu Sans has
# large, open letters that stay legible from the back of a room and, unlike Comic Neue (the
# program's Comic Sans MS), every symbol the formulas use (φ ψ √ ≈ ≤ Σ π θ ⌊ ⌋ ₀ ₁ …) in the
# same face, so that no formula falls back to another font. Verdana, of the same design, stands
# in where it is missing. Body text 14 pt: about 90 characters to a line in the editor's page.
BODY_SIZE = 28  # half-points: 14 pt
PARA = r"\sl276\slmult1"  # 1.15 lines

STYLES = {
    # kind: (paragraph words, character words, size)
    "title": (r"\qc\sb0\sa240", r"\b\cf1", 48),
    "h1": (r"\keepn\ql\sb480\sa160", r"\b\cf1", 40),
    "h2": (r"\keepn\ql\sb360\sa120", r"\b\cf1", 32),
    "h3": (r"\keepn\ql\sb200\sa60", r"\b\cf1", BODY_SIZE),
    "para": (r"\ql\sb0\sa140", "", BODY_SIZE),
    "bullet": (r"\ql\fi-360\li720\sb0\sa80", "", BODY_SIZE),
    "number": (r"\ql\fi-360\li720\sb0\sa80", "", BODY_SIZE),
    "formula": (r"\qc\sb60\sa60", "", BODY_SIZE),
}


def rtf_text(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif 0x20 <= code < 0x7F:
            out.append(ch)
        elif ch == "\u00a0":
            out.append("\\~")
        elif code > 0xFFFF:
            raise SourceError(f"a character outside the Basic Multilingual Plane: {ch!r}")
        else:
            try:
                byte = ch.encode("cp1252")
            except UnicodeEncodeError:
                byte = None
            if byte is not None and code < 0x100:
                out.append("\\'%02x" % byte[0])
            else:
                signed = code - 0x10000 if code > 0x7FFF else code
                fallback = "\\'%02x" % byte[0] if byte is not None else "?"
                out.append(f"\\u{signed}{fallback}")
    return "".join(out)


def rtf_runs(runs, base_words):
    out = []
    for r in runs:
        words = []
        if r.bold:
            words.append(r"\b")
        if r.italic:
            words.append(r"\i")
        if r.vertical == 1:
            words.append(r"\super")
        elif r.vertical == 2:
            words.append(r"\sub")
        body = rtf_text(r.text)
        if words:
            out.append("{" + "".join(words) + " " + body + "}")
        else:
            out.append(body)
    text = "".join(out)
    return text


def make_rtf(blocks):
    lists = sorted({b.list_id for b in blocks if b.kind == "number"})
    head = [
        r"{\rtf1\ansi\ansicpg1252\deff0\deflang2070\uc1",
        r"{\fonttbl{\f0\fswiss\fcharset0 " + FONT + r"{\*\falt " + FONT_ALT + r"};}"
        r"{\f1\ftech\fcharset2 Symbol;}}",
        r"{\colortbl;" + "".join(rf"\red{r}\green{g}\blue{b};" for r, g, b in COLOURS) + "}",
    ]
    table = [r"{\*\listtable"]
    table.append(r"{\list\listtemplateid1{\listlevel\levelnfc23\levelnfcn23\leveljc0\levelfollow0"
                 r"\levelstartat1{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f1\fi-360\li720}"
                 r"\listid1}")
    for lid in lists:
        table.append(rf"{{\list\listtemplateid{lid}{{\listlevel\levelnfc0\levelnfcn0\leveljc0"
                     rf"\levelfollow0\levelstartat1{{\leveltext\'02\'00.;}}{{\levelnumbers\'01;}}"
                     rf"\fi-360\li720}}\listid{lid}}}")
    table.append("}")
    overrides = [r"{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}"]
    for lid in lists:
        overrides.append(rf"{{\listoverride\listid{lid}\listoverridecount0\ls{lid}}}")
    overrides.append("}")
    head.append("".join(table))
    head.append("".join(overrides))
    head.append(r"{\info{\title Coment\'e1rios}}")

    body = []
    counters = {}
    for b in blocks:
        para_words, char_words, size = STYLES[b.kind]
        if b.kind == "formula":
            para_words = r"\qc\sb60\sa" + ("160" if b.last else "20")
        prefix = r"\pard" + PARA + para_words
        if b.kind == "bullet":
            prefix += r"\ls1"
        elif b.kind == "number":
            prefix += rf"\ls{b.list_id}"
        prefix += rf"\plain\f0\fs{size}" + char_words + " "
        marker = ""
        if b.kind == "bullet":
            marker = r"{\listtext\f1\'b7\tab}"
        elif b.kind == "number":
            counters[b.list_id] = counters.get(b.list_id, 0) + 1
            marker = rf"{{\listtext {counters[b.list_id]}.\tab}}"
        body.append(prefix + marker + rtf_runs(b.runs, char_words) + r"\par")
    return "\n".join(head + body) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when the committed file is out of date")
    parser.add_argument("--text", action="store_true",
                        help="print the plain text the editor shows, and write nothing")
    args = parser.parse_args()
    try:
        blocks, _, _ = read_source()
    except SourceError as e:
        print(f"make-comments: {e}", file=sys.stderr)
        return 2
    if args.text:
        print(plain_text(blocks))
        return 0
    rtf = make_rtf(blocks).encode("ascii")
    if args.check:
        if not TARGET.exists() or TARGET.read_bytes() != rtf:
            print(f"make-comments: {TARGET.relative_to(ROOT)} is out of date; "
                  "run tools/make-comments.py", file=sys.stderr)
            return 1
        return 0
    TARGET.write_bytes(rtf)
    print(f"{TARGET.relative_to(ROOT)}: {len(blocks)} paragraphs, {len(rtf)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
