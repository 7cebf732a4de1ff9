#!/usr/bin/env python3
"""An independent model of simlinea's piped report, from the title page to
the last prompt of the powers page.

It shares nothing with the program's sources: every quantity is worked out
here again from the line's equations, with the program's arithmetic rules:
every quantity is a double (as Python's floats are), each expression is
evaluated left to right, and the typed values are read in full within a
float's range. The maths functions, the complex square root and printf are
the C library's own, called through ctypes, so that infinities and NaNs
come out as C gives them; the complex division is C's, written out here.

    report_model.py [--esatto] R C G L F n Rc Xc Vc
                                      prints the model's transcript

With --esatto the pass is computed in the exact model of the line, as the
program computes it with --modello esatto: Zo = sqrt((R + jwL)/(G + jwC))
and gamma = alfa + j beta = sqrt((R + jwL)(G + jwC)), both complex, worked
out here with Python's own complex numbers.

Each value is what is typed at its prompt; "abc|40" types two lines, the
first refused and the second read. When Rc and Xc are typed as 0 the load is
a short and the last value is the short's current Ic instead of Vc. When Rc
is typed as "aperto" (or "inf", or the sign of infinity) the load is an
open circuit: Xc is not asked, and its value is not typed.
"""
import cmath
import ctypes
import re
import struct
import sys
from fractions import Fraction

_libm = ctypes.CDLL("libm.so.6")
_libc = ctypes.CDLL("libc.so.6")
for _name in ("sqrt", "exp", "cos", "sin", "log10", "expm1", "log1p"):
    getattr(_libm, _name).restype = ctypes.c_double
    getattr(_libm, _name).argtypes = [ctypes.c_double]
for _name in ("atan2", "hypot"):
    getattr(_libm, _name).restype = ctypes.c_double
    getattr(_libm, _name).argtypes = [ctypes.c_double, ctypes.c_double]


class _Complex(ctypes.Structure):
    """A C double complex: passed and returned as two doubles are."""
    _fields_ = [("re", ctypes.c_double), ("im", ctypes.c_double)]


_libm.csqrt.restype = _Complex
_libm.csqrt.argtypes = [_Complex]

sqrt, exp, cos, sin, log10, atan2, hypot = (_libm.sqrt, _libm.exp, _libm.cos, _libm.sin,
                                            _libm.log10, _libm.atan2, _libm.hypot)
expm1, log1p = _libm.expm1, _libm.log1p
LN10 = 2.302585092994045684


def csqrt(re, im):
    """The C library's complex square root, as (re, im)."""
    r = _libm.csqrt(_Complex(re, im))
    return r.re, r.im
INF = float("inf")
M_PI = 3.14159265358979323846
TWO_PI = 2 * M_PI
FOUR_PI2 = 4 * M_PI * M_PI
# A stored modulus below this is a zero phasor, whose phase is 0.
ZERO_PHASOR = 5e-7
# Halfway between the largest float and 2^128: from here on a double rounds
# to infinity.
F32_OVERFLOW = 2.0 ** 128 - 2.0 ** 103


def f32(x):
    """Stores a double into a float: rounded to nearest, infinity beyond."""
    if x == x and abs(x) >= F32_OVERFLOW:
        return INF if x > 0 else -INF
    return struct.unpack("f", struct.pack("f", x))[0]


def div(a, b):
    """a / b as the processor divides (Python refuses a zero divisor)."""
    if b != 0 or a != a or b != b:
        return a / b if b != 0 else a
    if a == 0:
        return INF - INF  # the processor's own NaN for 0/0
    negative = (a < 0) != (struct.pack(">d", b)[0] >= 0x80)
    return -INF if negative else INF


def pf(v):
    """A value as "%f" prints it with no sign that means nothing: a value
    that rounds to 0.000000 has no minus sign, a NaN none either."""
    if v != v:
        return abs(v)
    if abs(v) < 1 and cfmt("%f", abs(v)) == "0.000000":
        return 0.0
    return v


def pe(v):
    """The same for "%e" and "%g": only a zero or a NaN loses its sign."""
    return abs(v) if v == 0 or v != v else v


def cfmt(fmt, *values):
    """printf as the C library prints doubles."""
    buf = ctypes.create_string_buffer(2048)
    _libc.snprintf(buf, 2048, fmt.encode(), *[ctypes.c_double(v) for v in values])
    return buf.value.decode()


def typed_value(text, shift=0):
    """A typed decimal number times 10^shift read as a double in a float's
    range: infinite where a float is, a zero of its sign where a float is 0,
    else correctly rounded to double (comma as decimal point)."""
    f = typed_f32(text, shift)
    if f == 0 or f in (INF, -INF):
        return f
    return float(Fraction(text.strip().replace(",", ".")) * Fraction(10) ** shift)


def typed_f32(text, shift=0):
    """A typed decimal number times 10^shift read into a float, correctly
    rounded (comma as decimal point)."""
    text = text.strip().replace(",", ".")
    low = text.lower()
    if low in ("inf", "+inf", "infinity"):
        return INF
    if low in ("-inf", "-infinity"):
        return -INF
    q = Fraction(text) * Fraction(10) ** shift
    if q == 0:
        return -0.0 if text.startswith("-") else 0.0
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    e = max(e, -126)  # subnormals share the smallest exponent
    scale = Fraction(2) ** (e - 23)
    m = q / scale
    n = m.numerator // m.denominator
    rest = m - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    value = Fraction(n) * scale
    if value >= 2 ** 128:
        return sign * INF
    return sign * float(value)


# The SI prefixes and their powers of ten ("u" and both Greek spellings are
# micro, K is kilo as k is).
PREFIXES = {"p": -12, "n": -9, "u": -6, "\u00b5": -6, "\u03bc": -6, "m": -3,
            "k": 3, "K": 3, "M": 6, "G": 9}


def unit(power, symbols, prefixes):
    """What a prompt takes after its number: (prefix, symbol, power of ten)
    for its symbols alone, with each prefix it allows, and for each such
    prefix alone; `power` is that of the prompt's unit in the symbols'
    unit (nF/km is 10^-9 F/km)."""
    allowed = [p for p in PREFIXES
               if p in prefixes or (p in "\u00b5\u03bc" and "u" in prefixes) or (p == "K" and "k" in prefixes)]
    out = [("", sym, -power) for sym in symbols]
    out += [(p, sym, PREFIXES[p] - power) for p in allowed for sym in symbols + [""]]
    return out


OHMS = ["ohm", "\u03a9", "\u2126"]
UNITS = {
    "R": unit(0, [s + "/km" for s in OHMS], "mkM"),
    "C": unit(-9, ["f/km"], "pnu"),
    "G": unit(-6, ["s/km"], "pnum"),
    "L": unit(-3, ["h/km"], "um"),
    "F": unit(0, ["hz"], "kMG"),
    "n": unit(0, ["lambda", "\u03bb"], ""),
    "Rc": unit(0, OHMS, "mkM"),
    "Xc": unit(0, OHMS, "mkM"),
    "Vc": unit(0, ["v"], "umk"),
    "Ic": unit(0, ["a"], "umk"),
}


def unit_power(units, text):
    """The power of ten `text` stands for at a prompt taking `units`, or
    None: the prefix as typed, the symbol's ASCII letters in any case."""
    for prefix, sym, power in units:
        rest = "".join(c.lower() if c.isascii() else c for c in text[len(prefix):])
        if text.startswith(prefix) and rest == sym:
            return power
    return None


NUMBER = re.compile(r"[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?")
REFUSED = "\n  VALORE NON VALIDO, REINSERIRE:"


def finite(v):
    return v == v and v not in (INF, -INF)


def positive(v):
    """A capacitance, inductance, frequency, or the short's current."""
    return v > 0 and finite(v)


def not_negative(v):
    """A resistance or conductance: 0 is fine, -0 is not below 0."""
    return not v < 0 and finite(v)


def a_length(v):
    """The line's length in wavelengths: above 0, up to 10."""
    return 0 < v <= 10


def answer(line, units):
    """A line typed at a prompt: its one number with the prompt's unit read
    into a float, or None when it is not that (a second number, a word,
    another unit)."""
    m = re.fullmatch(r"\s*(" + NUMBER.pattern + r")\s*(\S*)\s*", line)
    if m is None:
        return None
    number, after = m.group(1), m.group(m.lastindex)
    if after == "":
        return typed_value(number)
    power = unit_power(units, after)
    return None if power is None else typed_value(number, power)


OPEN_WORDS = ("aperto", "inf", "\u221e")


def read(typed, out, accept=finite, units=None, open_end=False):
    """A number read at a prompt. `typed` holds the lines typed, separated
    by '|': a line that is not one number (perhaps with the prompt's unit),
    or whose number read into a float is not accepted, is refused, and the
    number is asked again. With `open_end` a line holding only a word for
    an open circuit is read as an infinite value."""
    words = typed.split("|")
    for k, word in enumerate(words):
        if open_end and word.strip().lower() in OPEN_WORDS:
            if k != len(words) - 1:
                raise ValueError("words typed after an accepted one: " + typed)
            return INF
        value = answer(word, units or {})
        if value is not None and accept(value):
            if k != len(words) - 1:
                raise ValueError("words typed after an accepted one: " + typed)
            return value
        if word.strip():
            out.append(REFUSED)
    raise ValueError("no accepted word in " + typed)


def phase(wi, wr):
    """Four-quadrant phase in degrees."""
    return atan2(wi, wr) * 180 / M_PI


def phase_of(w, arg):
    """The stored phase of a phasor of stored modulus w: 0 for a zero one
    (a NaN modulus keeps its phase)."""
    return 0.0 if w < ZERO_PHASOR else arg


def modulus(wr, wi):
    return hypot(wr, wi)


class Line:
    """The record: every field a double, written in the pages' order."""


def gamma(d):
    """sqrt(Z'Y') of a metre of line, Z'Y' written out: (alfa, beta)."""
    w = TWO_PI * d.F
    R, wL = d.resistenzak * 0.001, w * (d.induttanzak * 1e-6)
    G, wC = d.conduttanzak * 1e-9, w * (d.capacitak * 1e-12)
    return csqrt(R * G - wL * wC, R * wC + wL * G)


def constants_page(d, R, C, G, L, F, n, out):
    out += ["\n", "  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n",
            "  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n",
            " (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n",
            "  ZIONE LUNGO LA LINEA) :"]
    d.resistenzak = read(R, out, not_negative, UNITS["R"])
    out += ["\n", "  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):"]
    d.capacitak = read(C, out, positive, UNITS["C"])
    out += ["\n", "  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 \u00b5S/Km)\n",
            " (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n",
            "  ZIONE LUNGO LA LINEA) :"]
    d.conduttanzak = read(G, out, not_negative, UNITS["G"])
    out += ["\n", "  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):"]
    d.induttanzak = read(L, out, positive, UNITS["L"])
    out.append("\n")
    R, C, G, L = d.resistenzak, d.capacitak, d.conduttanzak, d.induttanzak
    d.Vf = div(1, sqrt(L * 1e-6 * C * 1e-12))
    lossless_v = "SENZA PERDITE" if d.exact else "VALE"
    out += ["\n", cfmt("  LA VELOCITA' DI FASE " + lossless_v + " V = 1/\u221a(LC) %f (km/s)\n", pf(d.Vf * 0.001)),
            "\n", "  FREQUENZA, F (Hz):"]
    d.F = F = read(F, out, positive, UNITS["F"])
    out.append("\n")
    d.alfa = gamma(d)[0]
    out += [cfmt("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", pe(d.alfa)), "\n"]
    if d.exact:
        exact_constants(d, out)
    else:
        d.beta = sqrt(L * 1e-6 * C * 1e-12) * (F * TWO_PI)
        out.append(cfmt("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", pe(d.beta)))
        out += limits_notice(d)
        out.append("\n")
        d.lam = div(TWO_PI, d.beta)
        out += [cfmt("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", pf(d.lam)), "\n"]
        d.Ro = sqrt(div(L * 1000000, C))
        d.Xo = 0.0
    out.append("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):")
    d.num_onde = read(n, out, a_length, UNITS["n"])
    if d.exact:
        out += ["\n", cfmt("  LA LUNGHEZZA DELLA LINEA VALE %f (m)\n", pf(d.num_onde * d.lam))]
    out += ["  PREMERE INVIO PER CONTINUARE\n", "\n"]


def exact_line(d):
    """The series impedance Z = R + jwL and shunt admittance Y = G + jwC of
    a metre of line, as Python's complex numbers."""
    w = TWO_PI * d.F
    Z = complex(d.resistenzak * 0.001, w * (d.induttanzak * 1e-6))
    Y = complex(d.conduttanzak * 1e-9, w * (d.capacitak * 1e-12))
    return Z, Y


def exact_constants(d, out):
    """The exact model's constants: beta = Im sqrt(ZY), Zo = sqrt(Z/Y), the
    phase velocity w/beta, lambda = 2 pi/beta, and whether R/L = G/C."""
    Z, Y = exact_line(d)
    d.beta = cmath.sqrt(Z * Y).imag
    zo = cmath.sqrt(Z / Y)
    d.Ro, d.Xo = zo.real, zo.imag
    d.Vf = div(TWO_PI * d.F, d.beta)
    d.lam = div(TWO_PI, d.beta)
    mod = abs(zo)
    rl = div(d.resistenzak * 0.001, d.induttanzak * 1e-6)
    gc = div(d.conduttanzak * 1e-9, d.capacitak * 1e-12)
    distortionless = abs(rl - gc) <= 0.01 * max(rl, gc)
    out += [cfmt("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", pe(d.beta)),
            cfmt("  LA VELOCITA' DI FASE A QUESTA FREQUENZA V = \u03c9/\u03b2 %f (km/s)\n", pf(d.Vf * 0.001)),
            cfmt("  L'IMPEDENZA CARATTERISTICA Zo VALE %f %+f j (OHM)\n", pf(d.Ro), pf(d.Xo)),
            cfmt("  MODULO DI Zo %f (OHM), FASE DI Zo %f \u00b0\n", pf(mod),
                 pf(phase_of(mod, cmath.phase(zo) * 180 / M_PI))),
            cfmt("  R/L = %e (1/s), G/C = %e (1/s)\n", pe(rl), pe(gc)),
            "  LINEA NON DISTORCENTE: R/L = G/C ENTRO L'1 %\n" if distortionless
            else "  LINEA CHE DISTORCE: R/L E G/C DIFFERISCONO DI PIU' DELL'1 %\n",
            "  MODELLO ESATTO: NESSUNA IPOTESI DI BASSE PERDITE\n", "\n",
            cfmt("  LA LUNGHEZZA D'ONDA LAMBDA = 2\u03c0/\u03b2 VALE:%f (m)\n", pf(d.lam)), "\n"]


def limits_notice(d):
    """The notice when R is not small beside wL or G beside wC, else []."""
    w = TWO_PI * d.F
    Rm, Lm = d.resistenzak * 0.001, d.induttanzak * 1e-6
    Gm, Cm = d.conduttanzak * 1e-9, d.capacitak * 1e-12
    rl = div(Rm, w * Lm)
    gc = div(Gm, w * Cm)
    if not (rl > 0.2 or gc > 0.2):
        return []
    zo = csqrt(*complex_div(Rm, w * (d.induttanzak * 1e-6), Gm, w * (d.capacitak * 1e-12)))
    beta = gamma(d)[1]
    fmin = max(div(Rm, 0.2 * TWO_PI * Lm), div(Gm, 0.2 * TWO_PI * Cm))
    return ["  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n",
            cfmt("  (R/\u03c9L = %.3g, G/\u03c9C = %.3g)\n", pe(rl), pe(gc)),
            cfmt("  Zo ESATTA = %f %+f j (OHM)\n", pf(zo[0]), pf(zo[1])),
            cfmt("  BETA ESATTA = %e (rad/m)\n", pe(beta)),
            cfmt("  IL MODELLO SEMPLIFICATO VALE PER F > %.3g Hz\n", pe(fmin))]


def load_page(d, Rc, Xc, Vc, out):
    if d.exact:
        out += ["\n", cfmt("  L'IMPEDENZA CARATTERISTICA COMPLESSA Zo VALE %f %+f j (OHM)\n", pf(d.Ro), pf(d.Xo))]
    else:
        out += ["\n", cfmt("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", pf(d.Ro))]
    out += ["\n", "  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):"]
    d.Rc = read(Rc, out, not_negative, UNITS["Rc"], open_end=True)
    out.append("\n")
    # An open end: infinite Rc, no reactance asked (its typed value unused).
    d.open = d.Rc == INF
    if d.open:
        d.Xc = 0.0
    else:
        out.append("  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):")
        d.Xc = read(Xc, out, finite, UNITS["Xc"])
        out.append("\n")
    d.short = d.Rc == 0 and d.Xc == 0
    if d.short:
        out.append("  CORRENTE (VALORE EFFICACE) NEL CORTOCIRCUITO Ic (A):")
        short_current = read(Vc, out, positive, UNITS["Ic"])
    else:
        out.append("  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):")
        d.Vc = read(Vc, out, positive, UNITS["Vc"])
    out += ["\n", "  PREMERE INVIO PER CONTINUARE\n", "\n", "\n", "\n"]
    if d.open:
        out.append("  IL CARICO E' UN CIRCUITO APERTO: Zc INFINITA, NESSUNA CORRENTE (Ic = 0)\n")
        d.Icr, d.Ici = 0.0, 0.0
    elif d.short:
        d.Vc, d.Icr, d.Ici = 0.0, short_current, 0.0
    else:
        Rc, Xc, Vc = d.Rc, d.Xc, d.Vc
        d.Icr = div(Vc * Rc, Rc * Rc + Xc * Xc)
        d.Ici = div(-Vc * Xc, Rc * Rc + Xc * Xc)
    d.Ic = modulus(d.Icr, d.Ici)
    d.argIc = phase_of(d.Ic, phase(d.Ici, d.Icr))
    out += ["  COMPONENTE Icr DELLA CORRENTE DI CARICO\n",
            cfmt("  IN FASE CON LA TENSIONE Vc:%f (A)\n", pf(d.Icr)),
            "  COMPONENTE Ici DELLA CORRENTE DI CARICO Ic\n",
            cfmt("  IN QUADRATURA CON LA TENSIONE Vc :%f (A)\n", pf(d.Ici)),
            cfmt("  MODULO DELLA CORRENTE DI CARICO:%f (A)\n", pf(d.Ic)), "\n",
            "  SFASAMENTO DELLA CORRENTE DI CARICO Ic\n",
            cfmt("  RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:%f \u00b0\n", pf(d.argIc)),
            "  PREMERE INVIO PER CONTINUARE\n", "\n"]


def wave_block(what, unit, wr, wi, ref, out):
    """Prints a wave's components, modulus and phase against the reference
    phasor `ref`; returns the modulus and the phase."""
    w = modulus(wr, wi)
    arg = phase_of(w, phase(wi, wr))
    head = "  COMPONENTE DELLA %s\n" % what
    out += [head, cfmt("  IN FASE CON Vc:%f (" + unit + ")\n", pf(wr)),
            head, cfmt("  IN QUADRATURA CON Vc:%f (" + unit + ")\n", pf(wi)),
            cfmt("  MODULO DELLA " + what + ":%f (" + unit + ")\n", pf(w)),
            "  SFASAMENTO DELLA %s\n" % what, cfmt("  RISPETTO A " + ref + ":%f \u00b0\n", pf(arg))]
    return w, arg


def turn(t):
    """cos and sin of 2 pi t: whole quarter turns apart, then the rest."""
    q = float(round(t * 4))
    r = TWO_PI * (t - q / 4)
    c, s = cos(r), sin(r)
    return [(c, s), (-s, c), (-c, -s), (s, -c)][int(q) % 4]


def at_generator(d, dr, di, rr, ri):
    """The sum of the two waves at the generator end, d = l from the load,
    where they have turned by num_onde whole turns, as its in-phase and
    quadrature components and modulus."""
    dist = d.num_onde * d.lam
    c, s = turn(d.num_onde)
    grow, decay = exp(d.alfa * dist), exp(-d.alfa * dist)
    wr = (dr * c - di * s) * grow + (rr * c + ri * s) * decay
    wi = (dr * s + di * c) * grow + (ri * c - rr * s) * decay
    return wr, wi, modulus(wr, wi)


def reflection(d):
    Ro, Xo = d.Ro, d.Xo
    d.R = div(hypot(d.Rc - Ro, d.Xc - Xo), hypot(d.Rc + Ro, d.Xc + Xo))
    a = atan2(d.Xc - Xo, d.Rc - Ro) - atan2(d.Xc + Xo, d.Rc + Ro)
    if a > M_PI:
        a -= 2 * M_PI
    elif a <= -M_PI:
        a += 2 * M_PI
    d.argR = phase_of(d.R, a * 180 / M_PI)


def exact_reflection(d):
    """Gamma = N/D = (Zc - Zo)/(Zc + Zo) with the complex Zo: its modulus
    |N|/|D| may exceed 1; its phase is that of N D*, which has the sign of
    Gamma's imaginary part exactly (a quotient rounded to -0 would turn a
    short's 180 degrees into -180). A real Zo (a lossless line) reflects
    as in the simplified model."""
    if d.Xo == 0:
        return reflection(d)
    zc, zo = complex(d.Rc, d.Xc), complex(d.Ro, d.Xo)
    n, den = zc - zo, zc + zo
    d.R = div(abs(n), abs(den))
    d.argR = phase_of(d.R, cmath.phase(n * den.conjugate()) * 180 / M_PI)


def waves_page(d, out):
    if d.open:
        d.R, d.argR = 1.0, 0.0  # Zc infinite: all reflected, in phase
    elif d.exact:
        exact_reflection(d)
    else:
        reflection(d)
    ref = "Ic" if d.short else "Vc"
    ref_name = "LA CORRENTE Ic" if d.short else "LA TENSIONE Vc"
    bounds = "" if d.exact else " (0 <= R <= 1)"
    out += ["\n", cfmt("  MODULO DEL COEFFICIENTE DI RIFLESSIONE" + bounds + ":%f", pf(d.R)), "\n",
            cfmt("  FASE DEL COEFFICIENTE DI RIFLESSIONE %f:\u00b0", pf(d.argR)), "\n", "\n",
            "  N.B.:PER LE ROTAZIONI DI FASE DI TENSIONI E CORRENTI\n",
            "  SI ASSUME COME VETTORE DI RIFERIMENTO %s\n" % ref_name, "\n"]
    zir = d.Ro * d.Icr - d.Xo * d.Ici  # Zo Ic
    zii = d.Ro * d.Ici + d.Xo * d.Icr
    d.Vdcr = (zir + d.Vc) / 2
    d.Vdci = zii / 2
    d.Vdc, d.argVdc = wave_block("TENSIONE INCIDENTE SUL CARICO", "V", d.Vdcr, d.Vdci, ref, out)
    out += ["\n", "\n"]
    d.Vrcr = (d.Vc - zir) / 2
    d.Vrci = -d.Vdci
    d.Vrc, d.argVrc = wave_block("TENSIONE RIFLESSA DAL CARICO", "V", d.Vrcr, d.Vrci, ref, out)
    out += ["\n", "  PREMERE INVIO PER CONTINUARE\n", "\n", "\n"]
    d.al = d.alfa * (d.num_onde * d.lam)
    d.Vdg = d.Vdc * exp(d.al)
    d.Vrg = d.Vrc * exp(-d.al)
    vre, vim, vg = at_generator(d, d.Vdcr, d.Vdci, d.Vrcr, d.Vrci)
    out += ["  MODULO DELLA TENSIONE APPLICATA DAL GENERATORE\n",
            cfmt("  ALLA LINEA:%f (V)\n", pf(vg))]
    if not finite(vg) and finite(d.Vdc) and isinf(d.Vdg):
        out += [cfmt("  ATTENZIONE: ATTENUAZIONE TOTALE alfa\u00b7l = %.3g Np: I VALORI ALL'INGRESSO"
                     " SUPERANO LA SCALA DEL CALCOLO\n", pe(d.al)),
                "  (RIDURRE R O G, LA LUNGHEZZA, O AUMENTARE LA FREQUENZA)\n"]
    out += ["\n", "  PREMERE INVIO PER CONTINUARE\n"]
    if d.exact:
        incident = complex(d.Vdcr, d.Vdci) / complex(d.Ro, d.Xo)
        reflected = -(complex(d.Vrcr, d.Vrci) / complex(d.Ro, d.Xo))
    d.Idcr, d.Idci = (incident.real, incident.imag) if d.exact else complex_div(d.Vdcr, d.Vdci, d.Ro, d.Xo)
    d.Idc, d.argIdc = wave_block("CORRENTE INCIDENTE SUL CARICO", "A", d.Idcr, d.Idci, ref, out)
    if d.exact:
        d.Ircr, d.Irci = reflected.real, reflected.imag
    else:
        ir, ii = complex_div(d.Vrcr, d.Vrci, d.Ro, d.Xo)
        d.Ircr, d.Irci = -ir, -ii
    out += ["\n", "\n"]
    d.Irc, d.argIrc = wave_block("CORRENTE RIFLESSA DAL CARICO", "A", d.Ircr, d.Irci, ref, out)
    out += ["\n", "\n"]
    d.Idg = d.Idc * exp(d.al)
    d.Irg = d.Irc * exp(-d.al)
    ire, iim, ig = at_generator(d, d.Idcr, d.Idci, d.Ircr, d.Irci)
    if ire == 0 and iim == 0 and (vre != 0 or vim != 0):
        zr, zi = INF, 0.0  # no current at the input: it is itself an open
    else:
        zr, zi = complex_div(vre, vim, ire, iim)
    out += [cfmt("  MODULO DELLA CORRENTE EROGATA DAL GENERATORE:%f (A)\n", pf(ig)),
            cfmt("  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:%f %+f j (OHM)\n", pf(zr), pf(zi)),
            "\n", "\n", "  PREMERE INVIO PER CONTINUARE\n"]


DBL_MIN = 2.0 ** -1022
DBL_EPS = 2.0 ** -52
RBIG = 1.7976931348623157e308 / 2
RMAX2 = RBIG * DBL_EPS


def isinf(x):
    return x in (INF, -INF)


def copysign(x, y):
    """x with the sign bit of y (a NaN's sign included)."""
    negative = struct.pack(">d", y)[0] >= 0x80
    return -abs(x) if negative else abs(x)


def complex_div(a, b, c, e):
    """(a + jb) / (c + je) in double as C's complex division does it: by the
    ratio of the divisor's parts, scaled away from overflow and underflow,
    then the infinities and zeros of C's complex arithmetic recovered from a
    NaN result (a part infinite makes the number infinite)."""
    if abs(c) < abs(e):
        a, b, c, e = scaled(a, b, c, e, e)
        ratio = div(c, e)
        den = c * ratio + e
        if abs(ratio) > DBL_MIN:
            x, y = div(a * ratio + b, den), div(b * ratio - a, den)
        else:
            x, y = div(c * div(a, e) + b, den), div(c * div(b, e) - a, den)
    else:
        a, b, c, e = scaled(a, b, c, e, c)
        ratio = div(e, c)
        den = e * ratio + c
        if abs(ratio) > DBL_MIN:
            x, y = div(b * ratio + a, den), div(b - a * ratio, den)
        else:
            x, y = div(a + e * div(b, c), den), div(b - e * div(a, c), den)
    if x == x or y == y:
        return x, y
    finite = lambda v: v == v and not isinf(v)
    if c == 0 and e == 0 and (a == a or b == b):
        return copysign(INF, c) * a, copysign(INF, c) * b
    if (isinf(a) or isinf(b)) and finite(c) and finite(e):
        a, b = copysign(1.0 if isinf(a) else 0.0, a), copysign(1.0 if isinf(b) else 0.0, b)
        return INF * (a * c + b * e), INF * (b * c - a * e)
    if (isinf(c) or isinf(e)) and finite(a) and finite(b):
        c, e = copysign(1.0 if isinf(c) else 0.0, c), copysign(1.0 if isinf(e) else 0.0, e)
        return 0.0 * (a * c + b * e), 0.0 * (b * c - a * e)
    return x, y


def scaled(a, b, c, e, big):
    """The four parts scaled by a power of two when the divisor's larger
    part is near the top or the bottom of the double range."""
    if abs(big) >= RBIG:
        return a / 2, b / 2, c / 2, e / 2
    up = 1 / DBL_EPS
    if abs(big) < DBL_EPS:
        return a * up, b * up, c * up, e * up
    if ((abs(a) < DBL_MIN and abs(b) < RMAX2 and abs(big) < RMAX2)
            or (abs(b) < DBL_MIN and abs(a) < RMAX2 and abs(big) < RMAX2)):
        return a * up, b * up, c * up, e * up
    return a, b, c, e


def standing(vd, vr, id_, ir):
    """Vmax, Vmin, Imax, Imin at one end."""
    return vd + vr, vd - vr, id_ + ir, id_ - ir


def ros(vmax, vmin):
    # Total reflection leaves no minimum above zero: the ratio is infinite.
    return INF if not vmin > 0 else div(vmax, vmin)


def wave_power(d, v):
    """|V|^2 Re(Zo) / |Zo|^2."""
    return div(v * v * d.Ro, d.Ro * d.Ro + d.Xo * d.Xo)


def dissipated(d):
    """P(l) - P(0), P = Re(V I*), with nothing that cancels: the waves'
    |V|^2 change by e^(+-2 alfa l) - 1, the cross term only turns."""
    waves = d.Vdc * d.Vdc * expm1(2 * d.al) - d.Vrc * d.Vrc * expm1(-2 * d.al)
    pr = d.Vdcr * d.Vrcr + d.Vdci * d.Vrci
    pi = d.Vdci * d.Vrcr - d.Vdcr * d.Vrci
    s = turn(d.num_onde)[1]
    turned = pr * turn(2 * d.num_onde)[1] - 2 * pi * (s * s)
    return div(waves * d.Ro + 2 * turned * d.Xo, d.Ro * d.Ro + d.Xo * d.Xo)


def loss_db(p_out, p_diss):
    if p_diss == 0:
        return 0.0
    if not p_out > 0:
        return INF if p_diss > 0 else INF - INF
    return 10 * log1p(div(p_diss, p_out)) / LN10


def ros_lines(d, vmax, vmin):
    """The standing-wave ratio of one end; in the exact model a reflected
    wave larger than the incident one leaves it without meaning (equal, it
    is infinite: total reflection)."""
    if d.exact and not vmin >= 0:
        return ["                 ROS = Vmax/Vmin =Imax/Imin :non definito\n",
                "                 (|V-| >= |V+|: Vmin = |V+| - |V-| NON E' POSITIVO)\n"]
    return [cfmt("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", pf(ros(vmax, vmin)))]


def powers_page(d, out):
    d.Pdg = wave_power(d, d.Vdg)
    d.Prg = wave_power(d, d.Vrg)
    d.Pdc = wave_power(d, d.Vdc)
    d.Prc = wave_power(d, d.Vrc)
    p_out = d.Vc * d.Icr
    p_diss = dissipated(d)
    p_in = p_out + p_diss
    out += [cfmt("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", pf(d.Pdg)),
            cfmt("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", pf(d.Prg)),
            cfmt("  POTENZA IMMESSA NELLA LINEA:%f (W)\n", pf(p_in))]
    out += ["\n", cfmt("  POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", pf(d.Pdc)),
            cfmt("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", pf(d.Prc))]
    if d.exact:
        out.append("  (CON Zo COMPLESSA LA POTENZA NETTA NON E' DIRETTA MENO RIFLESSA)\n")
    out += ["\n",
            cfmt("  POTENZA FORNITA AL CARICO:%f (W)\n", pf(p_out)),
            cfmt("  POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA:%f (W)\n", pf(p_diss)), "\n"]
    d.perditelineadB = loss_db(p_out, p_diss)
    out += ["  PERDITA DI POTENZA IN dB TRA L'INGRESSO\n",
            cfmt("  E L'USCITA DELLA LINEA:%f (dB)\n", pf(d.perditelineadB)), "\n"]
    vmax, vmin, imax, imin = standing(d.Vdg, d.Vrg, d.Idg, d.Irg)
    out += [cfmt("  INGRESSO LINEA:Vmax = %f (V) ;Vmin = %f (V);\n", pf(vmax), pf(vmin)),
            cfmt("                 Imax = %f (A); Imin =%f  (A);\n", pf(imax), pf(imin)),
            *ros_lines(d, vmax, vmin), "\n"]
    vmax, vmin, imax, imin = standing(d.Vdc, d.Vrc, d.Idc, d.Irc)
    out += [cfmt("  USCITA LINEA  :Vmax = %f (V) ;Vmin = %f (V);\n", pf(vmax), pf(vmin)),
            cfmt("                 Imax = %f (A) ;Imin = %f (A);\n", pf(imax), pf(imin)),
            *ros_lines(d, vmax, vmin)]
    d.attenuazlineadB = 20 * d.al / LN10
    out += ["  ATTENUAZIONE DI TENSIONE E DI CORRENTE IN dB\n",
            cfmt("  TRA L'INGRESSO E L'USCITA DELLA LINEA:%f (dB)\n", pf(d.attenuazlineadB)),
            "\n", "  PREMERE INVIO PER CONTINUARE, e PER USCIRE"]


TITLE = ("\n\n"
         "                    SIMULAZIONE DI UNA LINEA DI TRASMISSIONE\n"
         "                    CON IMPEDENZA CARATTERISTICA RESISTIVA\n"
         "                  UGUALE ALLA RESISTENZA INTERNA DEL GENERATORE\n"
         "\n"
         "                      Programma didattico di elettrotecnica\n"
         "                      Linee di trasmissione in regime sinusoidale\n"
         "\n"
         "                  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n"
         "\n\n")


TITLE_EXACT = ("\n\n"
               "                    SIMULAZIONE DI UNA LINEA DI TRASMISSIONE\n"
               "                    CON IMPEDENZA CARATTERISTICA COMPLESSA\n"
               "                  UGUALE ALL'IMPEDENZA INTERNA DEL GENERATORE\n"
               "                  MODELLO ESATTO: Zo E GAMMA = ALFA + j BETA\n"
               "                  DALLE COSTANTI PRIMARIE, SENZA APPROSSIMAZIONI\n"
               "\n"
               "                      Programma didattico di elettrotecnica\n"
               "                      Linee di trasmissione in regime sinusoidale\n"
               "\n"
               "                  PREMERE INVIO PER CONTINUARE, e PER USCIRE\n"
               "                  M PER IL MODELLO SEMPLIFICATO\n"
               "\n\n")


def transcript(values, exact=False):
    """The piped transcript of one pass for the nine typed values (strings),
    from the title page to the last prompt, which is answered with `e`; in
    the exact model with `exact`, as --modello esatto starts the program."""
    R, C, G, L, F, n, Rc, Xc, Vc = values
    d = Line()
    d.exact = exact
    out = [TITLE_EXACT if exact else TITLE]
    constants_page(d, R, C, G, L, F, n, out)
    load_page(d, Rc, Xc, Vc, out)
    waves_page(d, out)
    powers_page(d, out)
    return "".join(out).encode("utf-8")


def open_end(rc):
    """Whether the load resistance typed (its last line) is an open end."""
    return rc.split("|")[-1].strip().lower() in OPEN_WORDS


def keys(values):
    """The keys the program is fed for the same pass; an open end's Xc is
    not asked, so not typed."""
    R, C, G, L, F, n, Rc, Xc, Vc = (v.replace("|", "\n") for v in values)
    load = [Rc, Vc] if open_end(values[6]) else [Rc, Xc, Vc]
    return ("\n" + "\n".join([R, C, G, L, F, n]) + "\n\n"
            + "\n".join(load) + "\n" + "\n" * 5 + "e").encode()


if __name__ == "__main__":
    args = sys.argv[1:]
    exact = args[:1] == ["--esatto"]
    if exact:
        args = args[1:]
    if len(args) != 9:
        sys.exit(__doc__)
    sys.stdout.buffer.write(transcript(args, exact))
