#!/usr/bin/env python3
"""Pipes several hundred reports through the program and compares each
transcript, byte for byte, with the independent model of report_model.py.

    compare.py PROGRAM [--seed N] [--count N] [--show N] [--nan-sign]

The cases come from a fixed seed: typical lines and loads, and the corners a
student reaches (loads below, at and above Zo, pure reactances, near shorts
and opens, negative voltages, matched loads, no length, no frequency, a
lossless and a very lossy line). Prints every case that differs, with the
differing lines side by side; exits 1 if any does.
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

LENGTHS = ["0", "0.125", "0.25", "0.375", "0.5", "0.75", "1", "1.25", "2", "2.125",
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
        for n in ["0", "0.25", "2", "2.125"]:
            out.append(("matched", matched + [F, n, "100", "0", "100"]))
    lossless = ["0", "40", "0", "0.4"]
    for F in ["1000", "1e6", "50000"]:
        for n in ["0", "0.25", "0.5", "1", "2.125", "2.25"]:
            for load in (["50", "30", "100"], ["0", "100", "10"], ["1e6", "0", "100"],
                         ["200", "-50", "100"]):
                out.append(("lossless", lossless + [F, n] + load))
    for F in ["10", "1000", "1e6", "1e7"]:
        for n in ["0", "0.1", "0.25", "1", "2"]:
            out.append(("lossy R=100000", ["100000", "40", "1", "0.4", F, n, "50", "30", "100"]))
    for n in ["0", "1", "2.5"]:
        for load in (["50", "30", "100"], ["0", "50", "10"]):
            out.append(("F=0", ["10", "40", "1", "0.4", "0", n] + load))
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
        out.append(("negative Vc", line + typical_load(rng)[:2] + [num(-rng.uniform(1, 200))]))
    for _ in range(15):
        line = typical_line(rng)
        line[5] = "0"
        out.append(("zero length", line + typical_load(rng)))
    for _ in range(15):
        out.append(("Rc 50 Xc 50 on 100 ohm", ["10", "40", "1", "0.4", num(10 ** rng.uniform(1, 7)),
                                                 rng.choice(LENGTHS), "50", "50", "100"]))
    for _ in range(10):
        values = typical_line(rng) + typical_load(rng)
        out.append(("decimal comma", [v.replace(".", ",") for v in values]))
    refusals = [(1, "0|40"), (1, "-40 55|40"), (1, "1e999|40"), (1, "1e39|35"), (1, "1e-50|40"),
                (1, "abc|0|1e-46|45"), (1, "1e-45"), (3, "0|0.4"), (3, "-0.4|nan|0.35"), (3, "inf|0.5"),
                (0, "abc|12.5"), (2, "x|0"), (4, "12abc|1000"), (5, "-|2"), (6, "o|50"),
                (7, "j30|30"), (8, "100V|100"), (0, "1e39"), (2, "-1"), (0, "-5")]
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
    while len(out) < count:
        out.append(("typical", typical_line(rng) + typical_load(rng)))
    return out


def without_nan_sign(text):
    """The sign of a NaN carries no meaning: whether a NaN prints as nan or
    -nan depends on the order in which the compiler takes the operands."""
    return text.replace(b"-nan", b"nan").replace(b"+nan", b"nan")


def run_program(program, values):
    done = subprocess.run([program], input=report_model.keys(values), capture_output=True,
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
    ap.add_argument("--count", type=int, default=600)
    ap.add_argument("--show", type=int, default=1000, help="cases shown at most")
    ap.add_argument("--nan-sign", action="store_true", help="tell nan from -nan too")
    args = ap.parse_args()
    todo = cases(args.seed, args.count)
    with ThreadPoolExecutor(max_workers=4) as pool:
        have = list(pool.map(lambda c: run_program(args.program, c[1]), todo))
    differ = 0
    for (label, values), got in zip(todo, have):
        want = report_model.transcript(values)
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
