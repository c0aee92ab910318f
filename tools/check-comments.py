#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Checks the comments that ship with the program (assets/src/comments/*.txt, see
# tools/make-comments.py for the markup):
#  - every claim {{shown|expr}} and {{?expr}} of the source, evaluated in exact arithmetic
#    (integers, fractions, numbers a + b·√d) or in decimal arithmetic with 70 significant
#    digits. A number shown with "≈" (or whose expression starts with "~", for the numbers of
#    a group after one "≈") must be the value rounded to the digits shown, one that ends in "…"
#    the value cut after them, any other the value itself; a text shown must be the value, a
#    text; {{shown|?expr}} and {{?expr}} must be true;
#  - that no decimal number of the text escapes a claim, that the coordinates of a point are
#    separated as the text says (by a comma; by a semicolon when one of them has decimals), and
#    the text's spelling (the program's European Portuguese, before the 1990 agreement);
#  - that assets/editor/comentários 1.rtf is what tools/make-comments.py makes of the source;
#  - with --lumedra PROGRAM, that the program's own RTF reader shows exactly the text of the
#    source, and that a file the editor saves (rtf normalize) keeps that text and every format.
# Run from anywhere: tools/check-comments.py [--lumedra build/app/lumedra] [-v]
import argparse
import importlib.util
import math
import pathlib
import re
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext, localcontext
from fractions import Fraction

HERE = pathlib.Path(__file__).resolve().parent
maker = importlib.util.spec_from_file_location("make_comments", HERE / "make-comments.py")
mc = importlib.util.module_from_spec(maker)
maker.loader.exec_module(mc)

PREC = 70
getcontext().prec = PREC

# ---- numbers


class Surd:
    """a + b·√d with rational a and b and a square-free integer d > 1: exact arithmetic in
    the field Q(√d)."""

    def __init__(self, a, b=0, d=5):
        self.a = Fraction(a)
        self.b = Fraction(b)
        self.d = d

    def _lift(self, other):
        if isinstance(other, Surd):
            if other.d != self.d and other.b != 0 and self.b != 0:
                raise ValueError(f"√{self.d} and √{other.d} do not mix")
            return other
        if isinstance(other, (int, Fraction)):
            return Surd(other, 0, self.d)
        return NotImplemented

    def __add__(self, o):
        o = self._lift(o)
        if o is NotImplemented:
            return D(self) + D(o) if isinstance(o, Decimal) else NotImplemented
        d = self.d if self.b != 0 else o.d
        return Surd(self.a + o.a, self.b + o.b, d)

    __radd__ = __add__

    def __neg__(self):
        return Surd(-self.a, -self.b, self.d)

    def __sub__(self, o):
        return self + (-o)

    def __rsub__(self, o):
        return (-self) + o

    def __mul__(self, o):
        o = self._lift(o)
        if o is NotImplemented:
            return NotImplemented
        d = self.d if self.b != 0 else o.d
        return Surd(self.a * o.a + self.b * o.b * d, self.a * o.b + self.b * o.a, d)

    __rmul__ = __mul__

    def inverse(self):
        n = self.a * self.a - self.b * self.b * self.d
        if n == 0:
            raise ZeroDivisionError("division by zero in Q(√d)")
        return Surd(self.a / n, -self.b / n, self.d)

    def __truediv__(self, o):
        o = self._lift(o)
        if o is NotImplemented:
            return NotImplemented
        return self * o.inverse()

    def __rtruediv__(self, o):
        return self._lift(o) * self.inverse()

    def __pow__(self, n):
        if not isinstance(n, int):
            return D(self) ** D(n)
        if n < 0:
            return (self.inverse()) ** (-n)
        result = Surd(1, 0, self.d)
        base = self
        while n:
            if n & 1:
                result = result * base
            base = base * base
            n >>= 1
        return result

    def __eq__(self, o):
        o = self._lift(o)
        if o is NotImplemented:
            return NotImplemented
        return self.a == o.a and self.b == o.b

    def __hash__(self):
        return hash((self.a, self.b, self.d))

    def __lt__(self, o):
        return D(self) < D(o)

    def __le__(self, o):
        return D(self) <= D(o)

    def __gt__(self, o):
        return D(self) > D(o)

    def __ge__(self, o):
        return D(self) >= D(o)

    def rational(self):
        return self.b == 0

    def __repr__(self):
        return f"({self.a} + {self.b}·√{self.d})"


class Real(Decimal):
    """A Decimal that also takes fractions and numbers a + b·√d as operands, so that exact and
    decimal values mix in one expression; results stay Real."""

    def _other(self, o):
        if isinstance(o, (Fraction, Surd)):
            return D(o)
        if isinstance(o, float):
            raise TypeError("a float in decimal arithmetic: write the number as a fraction")
        return o


def _wrap(name, reverse=False):
    base = getattr(Decimal, name)

    def op(self, o, *rest):
        o = self._other(o)
        if not isinstance(o, (Decimal, int)):
            return NotImplemented
        r = base(self, o, *rest)
        return Real(r) if isinstance(r, Decimal) else r

    return op


for _name in ("__add__", "__radd__", "__sub__", "__rsub__", "__mul__", "__rmul__",
              "__truediv__", "__rtruediv__", "__pow__", "__rpow__", "__mod__", "__rmod__",
              "__floordiv__", "__rfloordiv__"):
    setattr(Real, _name, _wrap(_name))
for _name in ("__neg__", "__pos__", "__abs__", "sqrt", "exp", "ln"):
    setattr(Real, _name, (lambda base: lambda self, *a: Real(base(self, *a)))(getattr(Decimal, _name)))


def D(x):
    """x as a decimal number (Real) of the working precision."""
    if isinstance(x, Decimal):
        return Real(+x)
    if isinstance(x, bool):
        raise TypeError("a truth value is not a number")
    if isinstance(x, int):
        return Real(x)
    if isinstance(x, Fraction):
        return Real(Decimal(x.numerator) / Decimal(x.denominator))
    if isinstance(x, Surd):
        return D(x.a) + D(x.b) * Real(x.d).sqrt()
    if isinstance(x, float):
        return Real(x)  # the exact value of the double
    if isinstance(x, str):
        return Real(x)
    raise TypeError(f"not a number: {x!r}")


def _pi():
    with localcontext() as ctx:
        ctx.prec = PREC + 10
        three = Decimal(3)
        lasts, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
        while s != lasts:
            lasts = s
            n, na = n + na, na + 8
            d, da = d + da, da + 32
            t = (t * n) / d
            s += t
    return Real(+s)


PI = _pi()


def sqrt(x):
    if isinstance(x, (int, Fraction)) and x >= 0:
        r = math.isqrt(int(x)) if isinstance(x, int) else None
        if r is not None and r * r == x:
            return r
    return D(x).sqrt()


def exp(x):
    return D(x).exp()


def ln(x):
    return D(x).ln()


def cos(x):
    x = D(x)
    with localcontext() as ctx:
        ctx.prec = PREC + 10
        x = x % (2 * PI)
        i, lasts, s, fact, num, sign = 0, 0, Decimal(1), 1, Decimal(1), 1
        while s != lasts:
            lasts = s
            i += 2
            fact *= i * (i - 1)
            num *= x * x
            sign *= -1
            s += num / fact * sign
    return Real(+s)


def sin(x):
    return cos(D(x) - PI / 2)


def tan(x):
    return sin(x) / cos(x)


def atan(x):
    x = D(x)
    if x < 0:
        return -atan(-x)
    if x > 1:
        return PI / 2 - atan(1 / x)
    with localcontext() as ctx:
        ctx.prec = PREC + 10
        halvings = 0
        while x > Decimal("0.05"):
            x = x / (1 + (1 + x * x).sqrt())
            halvings += 1
        s, term, n, x2, lasts = Decimal(0), x, 1, x * x, None
        while s != lasts:
            lasts = s
            s += term / n
            term *= -x2
            n += 2
        s *= 2 ** halvings
    return Real(+s)


def asin(x):
    x = D(x)
    if x == 1:
        return PI / 2
    if x == -1:
        return -PI / 2
    return atan(x / (1 - x * x).sqrt())


def acos(x):
    return PI / 2 - asin(x)


def atan2(y, x):
    y, x = D(y), D(x)
    if x > 0:
        return atan(y / x)
    if x < 0:
        return atan(y / x) + (PI if y >= 0 else -PI)
    return PI / 2 if y > 0 else -PI / 2


def deg(x):
    return D(x) * 180 / PI


def rad(x):
    return D(x) * PI / 180


def near(a, b, tol=Decimal("1e-50")):
    return abs(D(a) - D(b)) <= D(tol)


def fib(n):
    """F(n) for every integer n: F(0) = 0, F(1) = 1, F(−n) = (−1)^(n+1)·F(n)."""
    if n < 0:
        return fib(-n) * (1 if (-n) % 2 == 1 else -1)
    a, b = 0, 1
    for _ in range(n):
        a, b = b, a + b
    return a


def luc(n):
    """L(n): L(0) = 2, L(1) = 1, L(n + 1) = L(n) + L(n − 1), for every integer n."""
    if n < 0:
        return luc(-n) * (1 if n % 2 == 0 else -1)
    a, b = 2, 1
    for _ in range(n):
        a, b = b, a + b
    return a


def binom(n, k):
    return math.comb(n, k) if 0 <= k <= n else 0


# Points are tuples; these work on exact or decimal coordinates.
def dist(p, q):
    return sqrt((D(p[0]) - D(q[0])) ** 2 + (D(p[1]) - D(q[1])) ** 2)


def dist2(p, q):
    return (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2


def mid(p, q):
    return ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)


def lines_meet(p1, p2, p3, p4):
    """Where the line p1p2 meets the line p3p4."""
    x1, y1, x2, y2 = map(D, (*p1, *p2))
    x3, y3, x4, y4 = map(D, (*p3, *p4))
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def foot(p, a, b):
    """The foot of the perpendicular from p to the line ab."""
    px, py, ax, ay, bx, by = map(D, (*p, *a, *b))
    vx, vy = bx - ax, by - ay
    t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)
    return (ax + t * vx, ay + t * vy)


def angle(a, b, c):
    """The angle abc at b, in degrees."""
    ux, uy = D(a[0]) - D(b[0]), D(a[1]) - D(b[1])
    vx, vy = D(c[0]) - D(b[0]), D(c[1]) - D(b[1])
    return deg(acos((ux * vx + uy * vy) / (sqrt(ux * ux + uy * uy) * sqrt(vx * vx + vy * vy))))


def circles_meet(c1, r1, c2, r2):
    """The two points where two circles meet (the first to the left of c1→c2)."""
    x1, y1, x2, y2, r1, r2 = map(D, (*c1, *c2, r1, r2))
    dx, dy = x2 - x1, y2 - y1
    d2 = dx * dx + dy * dy
    a = (r1 * r1 - r2 * r2 + d2) / (2 * d2)
    h = (r1 * r1 / d2 - a * a).sqrt()
    mx, my = x1 + a * dx, y1 + a * dy
    return ((mx - h * dy, my + h * dx), (mx + h * dy, my - h * dx))


def line_circle(p, q, c, r):
    """The parameters t of the points p + t·(q − p) on the circle of centre c and radius r."""
    px, py, qx, qy, cx, cy, r = map(D, (*p, *q, *c, r))
    dx, dy = qx - px, qy - py
    fx, fy = px - cx, py - cy
    a = dx * dx + dy * dy
    b = 2 * (fx * dx + fy * dy)
    cc = fx * fx + fy * fy - r * r
    disc = (b * b - 4 * a * cc).sqrt()
    return sorted([(-b - disc) / (2 * a), (-b + disc) / (2 * a)])


def at(p, q, t):
    return (D(p[0]) + D(t) * (D(q[0]) - D(p[0])), D(p[1]) + D(t) * (D(q[1]) - D(p[1])))


def area(points):
    """The area of a polygon (shoelace formula), exact for exact coordinates."""
    s = 0
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        s += x1 * y2 - x2 * y1
    return abs(Fraction(s) / 2) if not isinstance(s, Decimal) else abs(s / 2)


def namespace():
    phi = (1 + D(5).sqrt()) / 2
    return {
        "Fraction": Fraction, "Fr": Fraction, "Decimal": Decimal, "D": D, "Surd": Surd,
        "PHI": Surd(Fraction(1, 2), Fraction(1, 2), 5), "PSI": Surd(Fraction(1, 2), Fraction(-1, 2), 5),
        "S5": Surd(0, 1, 5), "S2": Surd(0, 1, 2), "S3": Surd(0, 1, 3),
        "phi": phi, "psi": 1 - phi, "pi": PI,
        "sqrt": sqrt, "exp": exp, "ln": ln, "sin": sin, "cos": cos, "tan": tan, "atan": atan,
        "asin": asin, "acos": acos, "atan2": atan2, "deg": deg, "rad": rad, "near": near,
        "fib": fib, "luc": luc, "binom": binom, "gcd": math.gcd, "isqrt": math.isqrt,
        "floor": math.floor, "ceil": math.ceil,
        "dist": dist, "dist2": dist2, "mid": mid, "lines_meet": lines_meet, "foot": foot,
        "angle": angle, "circles_meet": circles_meet, "line_circle": line_circle, "at": at,
        "area": area,
    }


# ---- claims

BLANKS = "\u00a0\u2009\u202f "
NUMBER = re.compile(
    r"(?P<approx>≈\s*)?(?P<sign>[−-])?(?P<int>\d[\d" + BLANKS + r"]*?)"
    r"(?:,(?P<frac>\d[\d" + BLANKS + r"]*?))?(?P<cut>…)?\s*(?P<unit>°|%|rad)?")


def shown_number(shown):
    m = NUMBER.fullmatch(shown.strip())
    if not m:
        return None
    digits = re.sub("[" + BLANKS + "]", "", m["int"])
    frac = re.sub("[" + BLANKS + "]", "", m["frac"] or "")
    value = Decimal(digits + ("." + frac if frac else ""))
    if m["sign"]:
        value = -value
    mode = "approx" if m["approx"] else "cut" if m["cut"] else "exact"
    return value, len(frac), mode


def exact(v):
    return isinstance(v, (int, Fraction)) or (isinstance(v, Surd) and v.rational())


def check_value(shown, value, rounded=False):
    """None when the shown text says what the value is, else what is wrong. `rounded`: the
    number is rounded although no ≈ is part of the claim (one stands before a group)."""
    if isinstance(value, bool):
        return "the expression is a truth value: write {{shown|?expr}}"
    if isinstance(value, str):
        return None if value == shown else f"shows {shown!r}, the value is {value!r}"
    parsed = shown_number(shown)
    if parsed is None:
        return f"cannot read a number in {shown!r}"
    number, places, mode = parsed
    if rounded:
        mode = "approx"
    if mode == "exact":
        if exact(value):
            v = Fraction(value.a) if isinstance(value, Surd) else Fraction(value)
            return None if v == Fraction(number) else f"shows {number}, the value is {v}"
        v = D(value)
        return None if abs(v - number) < Decimal("1e-50") else f"shows {number}, the value is {v}"
    v = D(value)
    unit = Decimal(1).scaleb(-places)
    if mode == "approx":
        ok = abs(v - number) <= unit / 2 + Decimal("1e-60")
        return None if ok else f"shows ≈ {number}, the value is {v:.{places + 6}f}"
    # cut: the digits shown are the value's first digits
    cut = (abs(v) / unit).to_integral_value(rounding="ROUND_FLOOR") * unit
    if v < 0:
        cut = -cut
    return None if cut == number else f"shows {number}…, the value is {v:.{places + 6}f}"


def run_claims(claims, code, verbose):
    """Runs the source's code (all of it first, file by file: it defines the names that the
    claims use), then evaluates every claim."""
    ns = namespace()
    failures = 0
    checked = 0
    for file, line, text in merge_code(code):
        try:
            exec(compile(text, f"{file}:{line}", "exec"), ns)
        except Exception as e:  # a fault in the source's own code
            print(f"{file}:{line}: the code fails: {type(e).__name__}: {e}")
            failures += 1
    for claim in claims:
        where = f"{claim.file}:{claim.line}"
        try:
            value = eval(compile(claim.expr.removeprefix("~").strip(), where, "eval"), ns)
        except Exception as e:
            print(f"{where}: {claim.expr!r} fails: {type(e).__name__}: {e}")
            failures += 1
            continue
        checked += 1
        if claim.assertion:
            problem = None if value is True else f"is {value!r}, not true"
        else:
            problem = check_value(claim.shown, value, claim.expr.startswith("~"))
        if problem:
            failures += 1
            print(f"{where}: {claim.shown!r} | {claim.expr}: {problem}")
        elif verbose:
            print(f"{where}: ok {claim.shown!r} | {claim.expr}")
    return checked, failures


def merge_code(code):
    """Consecutive %! lines of one file make one block, run at its first line."""
    blocks = []
    for file, line, text in code:
        if blocks and blocks[-1][0] == file and blocks[-1][3] == line - 1:
            blocks[-1][2] += "\n" + text
            blocks[-1][3] = line
        else:
            blocks.append([file, line, text, line])
    return [(f, l, t) for f, l, t, _ in blocks]


# ---- the text's language and its unchecked numbers

FORBIDDEN = [
    # the 1990 agreement's spellings, and Brazilian words; the program writes "recta",
    # "fracção", "exacto", "actual", "selecção", "direcção", "óptimo", "sector" ...
    r"retas?", r"retângul\w*", r"retangular\w*", r"fraç(ão|ões)", r"bissetriz\w*",
    r"semirreta\w*", r"seleç(ão|ões)", r"selecion\w*", r"ótim\w*", r"direç(ão|ões)",
    r"diret\w*", r"exat\w*", r"inexat\w*", r"atua(l|is|lmente)", r"atualiz\w*", r"setor(es)?",
    r"fato(s)?", r"objet\w*", r"projeç\w*", r"aç(ão|ões)", r"corret\w*", r"incorret\w*",
    r"efetiv\w*", r"aspeto\w*", r"perspetiv\w*", r"espetador\w*", r"contato\w*", r"seç(ão|ões)",
    r"fator(es)?", r"teto", r"ótic\w*", r"arquitet\w*", r"caráter", r"caracter",
    r"tela(s)?", r"arquivo\w*", r"salvar", r"salve", r"usuári\w*", r"registro\w*",
    r"\w*ômi\w*", r"\w*ôni\w*", r"\w*ên(io|ero|ese)\w*", r"\w*ü\w*", r"time", r"trem",
    r"polinômio\w*", r"fenômeno\w*", r"gênero\w*", r"econômic\w*", r"quilômetro\w*",
    r"adotad\w*", r"adotar", r"elétric\w*", r"fatori\w*", r"atu(a|am|ar|ou)",
    r"conceç\w*", r"receç\w*", r"exce(to|ç\w*)", r"ótica\w*",
]
FORBIDDEN_RE = re.compile(r"\b(" + "|".join(FORBIDDEN) + r")\b", re.IGNORECASE)
ALLOWED = {"Helânio", "génio"}  # names and words the broad patterns would catch


def lint_text(blocks):
    problems = []
    for b in blocks:
        text = "".join(r.text for r in b.runs)
        for m in FORBIDDEN_RE.finditer(text):
            if m.group(0) not in ALLOWED:
                problems.append(f"{b.file}:{b.line}: {m.group(0)!r} is not the program's word")
        if re.search(r"=\s*≈", text):
            problems.append(f"{b.file}:{b.line}: «= ≈»: one of the two signs is enough")
        if "…." in text:
            problems.append(f"{b.file}:{b.line}: a full stop after …")
        if "..." in re.sub(r"«[^»]*»|Guardar como \.\.\.", "", text):  # the program's label
            problems.append(f"{b.file}:{b.line}: write … (one character), not ...")
        if re.search(r"(^|[\s(=\[,;])-(?=\d)", text):
            problems.append(f"{b.file}:{b.line}: a minus sign written as a hyphen")
        if "  " in text and b.kind != "formula":
            problems.append(f"{b.file}:{b.line}: two blanks in a row")
        for inner in bracketed(text):
            problems += [f"{b.file}:{b.line}: ({inner}): {p}" for p in coordinates_rule(inner)]
    return problems


def bracketed(text):
    """The text inside every pair of round brackets, outermost and nested alike."""
    opened = []
    for i, c in enumerate(text):
        if c == "(":
            opened.append(i)
        elif c == ")" and opened:
            yield text[opened.pop() + 1:i]


def coordinates_rule(inner):
    """The text's rule for a group of coordinates: separated by a comma, or by a semicolon when
    one of them has decimals, and only then."""
    top, depth = [], 0  # the group without what nested brackets hold
    for c in inner:
        depth += c == "("
        if depth == 0:
            top.append(c)
        depth -= c == ")" and depth > 0
    top = "".join(top)
    items = re.split(r"[,;]\s", top)
    if not 2 <= len(items) <= 3 or re.search(r"[A-Za-zà-ú]{3}", top):
        return []  # a list or words, not a point
    decimals = re.search(r"\d,\d", top)
    if re.search(r";\s", top) and not decimals:
        return ["no decimals: coordinates are separated by a comma"]
    if decimals and re.search(r",\s", top):
        return ["decimals: coordinates are separated by a semicolon"]
    return []


def lint_numbers():
    """Decimal numbers and long integers of the source that no claim checks. (A point between
    digits is a section's number: decimals are written with a comma. The years 1000 to 2029
    are history, not mathematics.)"""
    problems = []
    for path in sorted(mc.SOURCE.glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if line.startswith("%"):
                continue
            text = strip_claims(line)
            text = re.sub(r"«[^»]*»", "", text)
            for m in re.finditer(r"\d+,\d|\d{4,}|\d \d{3}", text):
                if re.fullmatch(r"1\d{3}|20[0-2]\d", m.group(0)):
                    continue  # a year
                problems.append(f"{path.name}:{number}: {m.group(0)!r} is not checked by a claim")
    return problems


def strip_claims(text):
    out = []
    i = 0
    while i < len(text):
        if text.startswith("{{", i):
            end = text.find("}}", i)
            if end < 0:
                break
            i = end + 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


# ---- the program's reader


def program_text(lumedra, path):
    result = subprocess.run([lumedra, "rtf", "text", str(path)], capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.decode("utf-8", "replace").strip())
    return result.stdout.decode("utf-8").rstrip("\n")


def check_program(lumedra, blocks):
    problems = []
    # The editor keeps no-break spaces; its plain text, like any, shows them as blanks.
    expected = mc.plain_text(blocks).replace("\u00a0", " ")
    shown = program_text(lumedra, mc.TARGET)
    problems += compare_lines("the editor shows", expected, shown)
    with tempfile.TemporaryDirectory() as tmp:
        saved = pathlib.Path(tmp) / "saved.rtf"
        again = pathlib.Path(tmp) / "again.rtf"
        for source, target in ((mc.TARGET, saved), (saved, again)):
            result = subprocess.run([lumedra, "rtf", "normalize", str(source), str(target)],
                                    capture_output=True)
            if result.returncode != 0:
                problems.append("rtf normalize fails: " + result.stderr.decode().strip())
                return problems
        problems += compare_lines("the saved file shows", expected, program_text(lumedra, saved))
        runs_expected = formats_of_blocks(blocks)
        for name, path in (("the saved file", saved), ("the file saved twice", again)):
            got = formats_of_rtf(path.read_bytes().decode("ascii"))
            problems += compare_formats(name, runs_expected, got)
    return problems


def compare_lines(what, expected, shown):
    if expected == shown:
        return []
    e, s = expected.split("\n"), shown.split("\n")
    for i, (a, b) in enumerate(zip(e, s)):
        if a != b:
            return [f"{what} line {i + 1}: {b!r}\n  the source has {a!r}"]
    return [f"{what} {len(s)} lines, the source {len(e)}"]


# Formats: each paragraph as a list of (text, bold, italic, vertical) with neighbouring runs
# of equal format joined, and the paragraph's alignment, size of its first run and list kind.


def formats_of_blocks(blocks):
    out = []
    for b in blocks:
        _, char_words, size = mc.STYLES[b.kind]
        base_bold = r"\b" in char_words
        runs = [(r.text, r.bold or base_bold, r.italic, r.vertical) for r in b.runs]
        align = "c" if b.kind in ("title", "formula") else "l"
        listed = "bullet" if b.kind == "bullet" else "number" if b.kind == "number" else ""
        out.append((align, size, listed, join_runs(runs)))
    return out


def join_runs(runs):
    joined = []
    for text, *fmt in runs:
        if joined and joined[-1][1:] == tuple(fmt):
            joined[-1] = (joined[-1][0] + text, *fmt)
        else:
            joined.append((text, *fmt))
    return joined


def formats_of_rtf(rtf):
    """A small reader for the RTF the editor writes: groups, \\b \\i \\super \\sub \\nosupersub
    \\plain \\fs \\q? \\ls \\par \\pard, \\uN with \\uc, \\'xx, \\~ and \\tab; the header
    destinations are skipped."""
    paragraphs = []
    stack = []
    state = {"b": False, "i": False, "v": 0, "fs": 24, "skip": False, "uc": 1}
    para = {"align": "l", "ls": 0}
    runs = []
    first_size = [None]
    skip_next = 0
    i = 0
    n = len(rtf)

    def emit(text):
        nonlocal skip_next
        if state["skip"]:
            return
        if first_size[0] is None:
            first_size[0] = state["fs"]
        runs.append((text, state["b"], state["i"], state["v"]))

    # The kind of each list: \ls → \listid → the first level's \levelnfc (23 is a bullet).
    nfc = {int(m.group(2)): int(m.group(1)) for m in re.finditer(
        r"\\list\\listtemplateid-?\d+\{\\listlevel\\levelnfc(\d+).*?\\listid(\d+)\}", rtf)}
    kinds = {int(m.group(2)): "bullet" if nfc.get(int(m.group(1))) == 23 else "number"
             for m in re.finditer(r"\\listoverride\\listid(\d+)\\listoverridecount\d+\\ls(\d+)", rtf)}

    def end_paragraph():
        listed = kinds.get(para["ls"], "?") if para["ls"] else ""
        paragraphs.append((para["align"], first_size[0], listed, join_runs(runs[:])))
        runs.clear()
        first_size[0] = None

    skip_dests = {"fonttbl", "colortbl", "listtable", "listoverridetable", "info", "stylesheet",
                  "listtext", "pntext", "*", "generator"}
    while i < n:
        c = rtf[i]
        if c == "{":
            stack.append(dict(state))
            i += 1
            m = re.match(r"\\(\*|[a-z]+)", rtf[i:])
            if m and m.group(1) in skip_dests:
                state["skip"] = True
            continue
        if c == "}":
            state = stack.pop()
            i += 1
            continue
        if c in "\r\n":
            i += 1
            continue
        if c != "\\":
            if skip_next:
                skip_next -= 1
            else:
                emit(c)
            i += 1
            continue
        m = re.match(r"\\([a-z]+)(-?\d+)? ?", rtf[i:])
        if not m:
            sym = rtf[i + 1]
            if sym == "'":
                if skip_next:
                    skip_next -= 1
                else:
                    emit(bytes([int(rtf[i + 2:i + 4], 16)]).decode("cp1252"))
                i += 4
            elif sym == "~":
                emit("\u00a0")
                i += 2
            else:
                emit(sym)
                i += 2
            continue
        word, param = m.group(1), m.group(2)
        i += m.end()
        if word == "u":
            code = int(param)
            emit(chr(code + 0x10000 if code < 0 else code))
            skip_next = state["uc"]
        elif word == "uc":
            state["uc"] = int(param)
        elif word == "b":
            state["b"] = param != "0"
        elif word == "i":
            state["i"] = param != "0"
        elif word == "super":
            state["v"] = 1
        elif word == "sub":
            state["v"] = 2
        elif word == "nosupersub":
            state["v"] = 0
        elif word == "plain":
            state.update(b=False, i=False, v=0, fs=24)  # RTF's default size
        elif word == "fs":
            state["fs"] = int(param)
        elif word == "pard":
            para = {"align": "l", "ls": 0}
        elif word in ("ql", "qc", "qr", "qj"):
            para["align"] = word[1]
        elif word == "ls":
            para["ls"] = int(param)
        elif word == "par":
            if not state["skip"]:
                end_paragraph()
        elif word == "tab":
            emit("\t")
        elif word == "line":
            emit("\u2028")
    if runs:
        end_paragraph()
    return paragraphs


def compare_formats(what, expected, got):
    if len(expected) != len(got):
        return [f"{what} has {len(got)} paragraphs, the source {len(expected)}"]
    for k, (e, g) in enumerate(zip(expected, got)):
        if e != g:
            return [f"{what}, paragraph {k + 1}: {g}\n  the source has {e}"]
    return []


def main():
    parser = argparse.ArgumentParser(description="Checks the comments that ship with Lumedra.")
    parser.add_argument("--lumedra", help="the program, to check its reader and writer too")
    parser.add_argument("-v", "--verbose", action="store_true", help="list every claim")
    args = parser.parse_args()
    try:
        blocks, claims, code = mc.read_source()
    except mc.SourceError as e:
        print(f"check-comments: {e}")
        return 1
    checked, failures = run_claims(claims, code, args.verbose)
    problems = lint_text(blocks) + lint_numbers()
    rtf = mc.make_rtf(blocks).encode("ascii")
    problems += compare_formats("the RTF made", formats_of_blocks(blocks),
                                formats_of_rtf(rtf.decode("ascii")))
    if not mc.TARGET.exists() or mc.TARGET.read_bytes() != rtf:
        problems.append(f"{mc.TARGET.name} is not what the source makes: run tools/make-comments.py")
    if args.lumedra:
        try:
            problems += check_program(args.lumedra, blocks)
        except RuntimeError as e:
            problems.append(f"the program fails: {e}")
    for p in problems:
        print(p)
    visible = sum(1 for c in claims if c.shown)
    print(f"check-comments: {checked} claims checked ({visible} printed in the text, "
          f"{len(claims) - visible} assertions beside it), {failures} false; "
          f"{len(problems)} other problems")
    return 1 if failures or problems or checked != len(claims) else 0


if __name__ == "__main__":
    sys.exit(main())
