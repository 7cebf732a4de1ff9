#!/usr/bin/env python3
"""Pipes several hundred reports through the program and compares each
transcript, byte for byte, with the independent model of report_model.py.

    compare.py PROGRAM [--seed N] [--count N] [--show N] [--nan-sign]

The cases come from a fixed seed: typical lines and loads, and the corners a
student reaches (loads below, at and above Zo, pure reactances, shorts, near
shorts and opens, matched loads and a zero reflected wave, a lossless and a
very lossy line, lines whose generator end is beyond the float range, and
values refused at every prompt, then typed again), in the simplified
model; then a table of lines (a telephone pair, a coaxial cable, a lossy,
a distortionless and a lossless line) and loads in the exact model. Prints every case that
differs, with the differing lines side by side; exits 1 if any does.
"""
import argparse
import difflib
import os
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report_model  # noqa: E402

# A length of 0 is refused: it is typed, then a tiny length that is read.
ZERO = "0|1e-06"
LENGTHS = [ZERO, "0.125", "0.25", "0.375", "0.5", "0.75", "1", "1.25", "2", "2.125",
           "2.25", "2.5", "3.3", "5", "7.75", "10"]


def num(x, digits=4):
    """A typed number: a few significant digits, as a student types them."""
    return "%.*g" % (digits, x)


def typical_line(rng):
    F = 10 ** rng.uniform(1, 7)
    return [num(rng.uniform(0, 30)), num(rng.uniform(30, 60)), num(rng.uniform(0, 2)),
            num(rng.uniform(0.2, 0.6)), num(F, rng.choice([1, 2, 3, 4])), rng.choice(LENGTHS)]


def typical_load(rng):
    return [num(rng.uniform(0, 300)), num(rng.uniform(-200, 200)), num(rng.uniform(1, 200))]


def zo_of(line):
    return (float(line[3]) * 1e6 / float(line[1])) ** 0.5


def cases(seed, count):
    """(label, nine typed values) for every case, always the same for a seed."""
    rng = random.Random(seed)
    out = [("example", "10 40 1 0.4 1000 2 50 30 100".split()),
           ("example 50 kHz", "10 40 1 0.4 50000 2 50 30 100".split())]
    matched = ["10", "40", "1", "0.4"]
    for F in ["10", "1000", "50000", "1e6"]:
        for n in [ZERO, "0.25", "2", "2.125"]:
            out.append(("matched", matched + [F, n, "100", "0", "100"]))
    lossless = ["0", "40", "0", "0.4"]
    for F in ["1000", "1e6", "50000"]:
        for n in [ZERO, "0.25", "0.5", "1", "2.125", "2.25"]:
            for load in (["50", "30", "100"], ["0", "100", "10"], ["1e6", "0", "100"],
                         ["200", "-50", "100"]):
                out.append(("lossless", lossless + [F, n] + load))
    for F in ["10", "1000", "1e6", "1e7"]:
        for n in [ZERO, "0.1", "0.25", "1", "2"]:
            out.append(("lossy R=100000", ["100000", "40", "1", "0.4", F, n, "50", "30", "100"]))
    for n in [ZERO, "1", "2.5"]:
        for load in (["50", "30", "100"], ["0", "50", "10"]):
            out.append(("F=0 refused", ["10", "40", "1", "0.4", "0|1000", n] + load))
    corners = [("pure reactance", lambda z: ["0", num(rng.choice([-1, 1]) * rng.uniform(1, 300))]),
               ("near short", lambda z: [rng.choice(["0.001", "1e-4"]), rng.choice(["0", "0.001", "-0.001"])]),
               ("near open", lambda z: [rng.choice(["1e5", "1e6", "1e9"]), rng.choice(["0", "10", "-10"])]),
               ("Rc below Zo", lambda z: [num(z * rng.uniform(0.05, 0.95)), num(rng.uniform(-150, 150))]),
               ("Rc above Zo", lambda z: [num(z * rng.uniform(1.05, 5)), num(rng.uniform(-150, 150))]),
               ("Rc equal Zo", lambda z: [num(z, 7), rng.choice(["0", "30", "-30"])]),
               ("Xc positive", lambda z: [num(rng.uniform(0, 300)), num(rng.uniform(0.5, 300))]),
               ("Xc negative", lambda z: [num(rng.uniform(0, 300)), num(-rng.uniform(0.5, 300))])]
    for label, load in corners:
        for _ in range(20):
            line = typical_line(rng)
            out.append((label, line + load(zo_of(line)) + [num(rng.uniform(1, 200))]))
    for _ in range(20):
        line = typical_line(rng)
        vc = num(rng.uniform(1, 200))
        out.append(("negative Vc refused", line + typical_load(rng)[:2] + ["-" + vc + "|" + vc]))
    for _ in range(15):
        line = typical_line(rng)
        line[5] = ZERO
        out.append(("zero length refused", line + typical_load(rng)))
    for _ in range(15):
        out.append(("Rc 50 Xc 50 on 100 ohm", ["10", "40", "1", "0.4", num(10 ** rng.uniform(1, 7)),
                                                 rng.choice(LENGTHS), "50", "50", "100"]))
    for _ in range(10):
        values = typical_line(rng) + typical_load(rng)
        out.append(("decimal comma", [v.replace(".", ",") for v in values]))
    refusals = [(1, "0|40"), (1, "-40 55|40"), (1, "1e999|40"), (1, "1e39|35"), (1, "1e-50|40"),
                (1, "abc|0|1e-46|45"), (1, "1e-45"), (3, "0|0.4"), (3, "-0.4|nan|0.35"), (3, "inf|0.5"),
                (0, "abc|12.5"), (2, "x|0"), (4, "12abc|1000"), (5, "-|2"), (6, "o|50"),
                (7, "j30|30"), (8, "100A|100"), (0, "1e39|10"), (2, "-1|1"), (0, "-5|5"),
                # one answer a line, its unit and prefix where it can only mean one thing
                (0, "10 20|10"), (0, "1 000|10"), (4, "1.000,5|1000"), (4, "40 nF|1000"),
                (4, "1 kHz 2|1k"), (8, "100V"), (4, "1 kHz"), (4, "0,001MHz"), (1, "0,04 \u00b5F/km"),
                (1, "40nF/Km"), (2, "1000 nS/km"), (3, "0.4 mH/km"), (3, "400 uH/km"), (3, "0.4 MH/km|0.4"),
                (5, "2 lambda"), (5, "2\u03bb"), (5, "2 m|2"), (6, "50 ohm"), (6, "0,05 k\u03a9"),
                (7, "30\u03a9"), (0, "10 OHM/Km"), (4, "1 mHz|1000"), (8, "100 V V|100")]
    for field, typed in refusals:
        values = ["10", "40", "1", "0.4", "1000", "2", "50", "30", "100"]
        values[field] = typed
        out.append(("refused or odd word", values))
    # Lines right at the edge of the low-loss notice: R/wL or G/wC at 0.2.
    for _ in range(12):
        line = typical_line(rng)
        R, C, G, L = (float(v) for v in line[:4])
        for edge in (R * 0.001 / (0.2 * 6.28 * L * 1e-6), G * 1e-9 / (0.2 * 6.28 * C * 1e-12)):
            out.append(("notice edge", line[:4] + ["%.9g" % edge] + line[5:] + typical_load(rng)))
    for R, L, F in [("12.56", "1", "10000"), ("6.28", "0.5", "10000"), ("25.12", "0.4", "50000"),
                    ("1.256", "0.1", "10000"), ("12.56", "0.4", "25000")]:
        out.append(("notice edge exact", [R, "40", "0", L, F, "1", "50", "30", "100"]))
    for G, C, F in [("0.2512", "40", "5000"), ("1.256", "50", "20000"), ("0.628", "50", "10000")]:
        out.append(("notice edge exact", ["0", C, G, "0.4", F, "1", "50", "30", "100"]))
    out += new_cases(rng)
    while len(out) < count:
        out.append(("typical", typical_line(rng) + typical_load(rng)))
    return [(label, values, False) for label, values in out] + exact_cases(random.Random(seed + 1))


# Lines for the exact model: the telephone pair at audio frequencies, a
# coaxial cable, a lossy line, a distortionless one (R/L = G/C) and a
# lossless one, each with its frequencies.
EXACT_LINES = [("telephone pair", ["130", "50", "1", "0,6"], ["300", "1000", "3400"]),
               ("coaxial", ["20", "100", "0.01", "0.25"], ["1e5", "1e7", "1e9"]),
               ("lossy", ["500", "40", "50", "0.4"], ["1000", "1e4"]),
               ("distortionless", ["10", "40", "1000", "0.4"], ["50", "1000", "1e5"]),
               ("lossless", ["0", "40", "0", "0.4"], ["1000", "1e6"])]
# Loads: matched to the lossless line, resistive, reactive both ways, a
# short, a pure reactance, an open end; and Rc 0, Xc 300 on the telephone pair, whose
# |Gamma| exceeds 1 with its complex Zo (ROS "non definito").
EXACT_LOADS = [["600", "0", "0,775"], ["100", "0", "100"], ["50", "30", "100"], ["20", "-300", "10"],
               ["0", "0", "2"], ["0", "300", "1"], ["1e6", "0", "100"], ["aperto", "", "1"]]


def exact_cases(rng):
    """(label, nine typed values, True) for the exact model: every line of
    the table at each of its frequencies and lengths with every load, then
    random lines and loads and the refusals."""
    out = []
    for label, line, freqs in EXACT_LINES:
        for F in freqs:
            for n in ["0.1", "0.25", "1", "2.125"]:
                for load in EXACT_LOADS:
                    out.append(("exact " + label, line + [F, n] + load, True))
    for _ in range(60):
        out.append(("exact typical", typical_line(rng) + typical_load(rng), True))
    for R, G in (("100000", "1"), ("10", "100000")):
        for F in ["1000", "50000"]:
            for n in ["0.5", "2", "10"]:
                out.append(("exact R or G 100000", [R, "40", G, "0.4", F, n, "50", "30", "100"], True))
    good = ["130", "50", "1", "0.6", "1000", "0.1", "600", "0", "0.775"]
    for label, line, freqs in EXACT_LINES:
        for n in ["0.125", "0.25", "0.5", "1", "2.125"]:
            out.append(("exact open end", line + [freqs[-1], n, "aperto", "", "1"], True))
    for field, typed in [(0, "-1|130"), (4, "0|1 kHz"), (5, "11|0.1"), (6, "nan|600"), (8, "0|0.775")]:
        values = list(good)
        values[field] = typed
        out.append(("exact refused value", values, True))
    return out


def stored_zo(C, L):
    """Zo as the program stores it, from C and L as typed."""
    f32, typed = report_model.f32, report_model.typed_f32
    C, L = f32(typed(C) + 1e-10), f32(typed(L) + 1e-10)
    return f32(report_model.sqrt(L * 1000000 / C))


def new_cases(rng):
    """Shorts, matched loads, a zero reflected wave, refused values at every
    prompt, and lines whose generator end overflows."""
    out = []
    # Shorts: Rc and Xc typed 0, then the short's current.
    for line in (["0", "40", "0", "0.4"], ["10", "40", "1", "0.4"], ["0", "100", "0", "0.25"],
                 ["25", "55", "0.5", "0.3"]):
        for F in ["1000", "50000", "1e6"]:
            for n in ["0.125", "0.25", "1", "2.125", "10"]:
                out.append(("short", line + [F, n, "0", "0", rng.choice(["1", "2", "0.5", "12.5"])]))
    for _ in range(15):
        line = typical_line(rng)
        out.append(("short", line + ["0", "0", num(rng.uniform(0.01, 50))]))
    # Matched loads on a round Zo: L 0.4 C 40 is 100 ohm, L 0.25 C 100 is 50 ohm.
    for C, L, zo in (("40", "0.4", "100"), ("100", "0.25", "50")):
        for R, G in (("0", "0"), ("10", "1"), ("30", "2")):
            for F in ["50", "1000", "50000", "1e6"]:
                for n in ["0.25", "1", "2.125", "7.75"]:
                    out.append(("matched round Zo", [R, C, G, L, F, n, zo, "0",
                                                     rng.choice(["100", "1", "230"])]))
    # A zero reflected wave: Rc typed as Zo's stored value, Vc the same, Xc 0.
    for _ in range(20):
        line = typical_line(rng)
        zo = "%.9g" % stored_zo(line[1], line[3])
        out.append(("zero reflected wave", line + [zo, "0", rng.choice([zo, num(rng.uniform(1, 200))])]))
    # Every prompt that refuses, each refusal followed by a value read.
    good = ["10", "40", "1", "0.4", "1000", "2", "50", "30", "100"]
    refused = {0: ["-1|10", "-1e-6|0", "nan|10", "inf|10", "1e39|10", "-inf|5", "1e999|0"],
               1: ["nan|40", "-inf|40", "1e39|40"],
               2: ["-1|1", "-1e-30|0", "nan|1", "inf|0.5", "1e39|1"],
               3: ["nan|0.4", "-inf|0.4", "1e39|0.3"],
               4: ["0|1000", "-1000|1000", "-0|50000", "nan|1000", "inf|50", "1e39|1000", "1e-50|1000"],
               5: ["0|2", "-1|2", "10.5|2", "11|10", "nan|1", "inf|2", "1e39|0.25", "1e-50|3",
                   "10.000001|2", "10.0000001|10", "10", "10,0"],
               6: ["-1|50", "-0.001|0", "nan|50", "-inf|50", "1e39|100", "-1e39|0"],
               7: ["nan|30", "inf|-30", "-inf|30", "1e39|0", "-1e39|30"],
               8: ["0|100", "-100|100", "nan|100", "inf|100", "1e39|100", "-0|5", "1e-50|5"]}
    for field, typings in sorted(refused.items()):
        for typed in typings:
            values = list(good)
            values[field] = typed
            out.append(("refused value", values))
    for typed in ["0|1", "-1|1", "nan|2", "inf|2", "1e39|3", "-0|1", "1e-50|0.5"]:
        out.append(("refused short current", good[:6] + ["0", "0", typed]))
    for rc, xc in (("-0", "0"), ("0.0", "-0"), ("0,0", "0e3"), ("1e-50", "0"), ("0", "-1e-50")):
        out.append(("short typed otherwise", good[:6] + [rc, xc, "3"]))
    for rc, xc in (("-1|0", "0"), ("0", "nan|0"), ("1e39|0", "1e39|0")):
        out.append(("refused, then a short", good[:6] + [rc, xc, "0|2"]))
    # Open ends, typed each way, on lossless and lossy lines: Xc is not asked.
    for line in (["0", "40", "0", "0.4"], ["10", "40", "1", "0.4"], ["0", "100", "0", "0.25"],
                 ["100000", "40", "1", "0.4"]):
        for F in ["1000", "50000", "1e6"]:
            for n in ["0.125", "0.25", "0.5", "1", "2.125", "10"]:
                out.append(("open end", line + [F, n, rng.choice(["aperto", "inf", "\u221e", " APERTO "]),
                                                "", rng.choice(["1", "10", "100", "0.775"])]))
    for typed in ["-1|aperto", "abc|Inf", "aperto x|\u221e", "1e39|aperto"]:
        out.append(("open end after a refusal", good[:6] + [typed, "", "100"]))
    out.append(("open end, Vc refused", good[:6] + ["aperto", "", "0|-5|100"]))
    # The prompt's own R or G of 100000: the generator end is beyond the float range.
    for R, G in (("100000", "1"), ("10", "100000"), ("100000", "100000")):
        for F in ["1000", "50000", "1e6"]:
            for n in ["0.1", "0.5", "1", "2", "5", "10"]:
                out.append(("R or G 100000", [R, "40", G, "0.4", F, n, "50", "30", "100"]))
    return out


def without_nan_sign(text):
    """The sign of a NaN carries no meaning: whether a NaN prints as nan or
    -nan depends on the order in which the compiler takes the operands."""
    return text.replace(b"-nan", b"nan").replace(b"+nan", b"nan")


def run_program(program, values, exact):
    args = [program] + (["--modello", "esatto"] if exact else [])
    done = subprocess.run(args, input=report_model.keys(values), capture_output=True,
                          timeout=60, env=dict(os.environ, DISPLAY=""))
    return done.stdout


def side_by_side(have, want):
    """The differing lines, program | model."""
    a = have.decode("utf-8", "replace").split("\n")
    b = want.decode("utf-8", "replace").split("\n")
    rows = []
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
        if tag == "equal":
            continue
        for k in range(max(i2 - i1, j2 - j1)):
            left = a[i1 + k] if i1 + k < i2 else "(none)"
            right = b[j1 + k] if j1 + k < j2 else "(none)"
            rows.append("    program: %s\n    model:   %s" % (left, right))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--seed", type=int, default=20261223)
    ap.add_argument("--count", type=int, default=900)
    ap.add_argument("--show", type=int, default=1000, help="cases shown at most")
    ap.add_argument("--nan-sign", action="store_true", help="tell nan from -nan too")
    args = ap.parse_args()
    todo = cases(args.seed, args.count)
    with ThreadPoolExecutor(max_workers=4) as pool:
        have = list(pool.map(lambda c: run_program(args.program, c[1], c[2]), todo))
    differ = 0
    for (label, values, exact), got in zip(todo, have):
        want = report_model.transcript(values, exact)
        if got == want or (not args.nan_sign and without_nan_sign(got) == without_nan_sign(want)):
            continue
        differ += 1
        if differ <= args.show:
            print("case %s: %s" % (label, " ".join(values)))
            print("\n".join(side_by_side(got, want)))
    print("%d of %d cases differ%s" % (differ, len(todo), "" if args.nan_sign else " (the sign of a NaN aside)"))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
