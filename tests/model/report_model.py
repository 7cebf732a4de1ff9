#!/usr/bin/env python3
"""An independent model of simlinea's piped report, from the title page to
the last prompt of the powers page.

It shares nothing with the program's sources: every quantity is worked out
here again from the line's equations, with the program's arithmetic rules:
each stored quantity is a 32-bit float (rounded to nearest, infinity beyond
the float range), each expression is evaluated in double from the stored
values, left to right, and rounded only when stored. The maths functions and
printf are the C library's own, called through ctypes, so that infinities,
NaNs and their signs come out as C gives them.

    report_model.py R C G L F n Rc Xc Vc     prints the model's transcript

Each value is what is typed at its prompt; "abc|40" types two lines, the
first refused and the second read. When Rc and Xc are typed as 0 the load is
a short and the last value is the short's current Ic instead of Vc.
"""
import cmath
import ctypes
import re
import struct
import sys
from fractions import Fraction

_libm = ctypes.CDLL("libm.so.6")
_libc = ctypes.CDLL("libc.so.6")
for _name in ("sqrt", "exp", "cos", "sin", "log10"):
    getattr(_libm, _name).restype = ctypes.c_double
    getattr(_libm, _name).argtypes = [ctypes.c_double]
_libm.atan2.restype = ctypes.c_double
_libm.atan2.argtypes = [ctypes.c_double, ctypes.c_double]

sqrt, exp, cos, sin, log10, atan2 = (_libm.sqrt, _libm.exp, _libm.cos, _libm.sin,
                                     _libm.log10, _libm.atan2)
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


def cfmt(fmt, *values):
    """printf as the C library prints doubles."""
    buf = ctypes.create_string_buffer(512)
    _libc.snprintf(buf, 512, fmt.encode(), *[ctypes.c_double(v) for v in values])
    return buf.value.decode()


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
        return typed_f32(number)
    power = unit_power(units, after)
    return None if power is None else typed_f32(number, power)


def read(typed, out, accept=finite, units=None):
    """A number read at a prompt. `typed` holds the lines typed, separated
    by '|': a line that is not one number (perhaps with the prompt's unit),
    or whose number read into a float is not accepted, is refused, and the
    number is asked again."""
    words = typed.split("|")
    for k, word in enumerate(words):
        value = answer(word, units or {})
        if value is not None and accept(value):
            if k != len(words) - 1:
                raise ValueError("words typed after an accepted one: " + typed)
            return value
        if word.strip():
            out.append(REFUSED)
    raise ValueError("no accepted word in " + typed)


def phase(wi, wr):
    """Four-quadrant phase in degrees, stored."""
    return f32(atan2(wi, wr) * 180 / M_PI)


def phase_of(w, arg):
    """The stored phase of a phasor of stored modulus w: 0 for a zero one
    (a NaN modulus keeps its phase)."""
    return 0.0 if w < ZERO_PHASOR else arg


def modulus(wr, wi):
    return f32(sqrt(wr * wr + wi * wi))


class Line:
    """The record: every field a float, written in the pages' order."""


def constants_page(d, R, C, G, L, F, n, out):
    out += ["\n", "  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n",
            "  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n",
            " (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n",
            "  ZIONE LUNGO LA LINEA) :"]
    d.resistenzak = f32(read(R, out, not_negative, UNITS["R"]) + 1e-10)
    out += ["\n", "  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):"]
    d.capacitak = f32(read(C, out, positive, UNITS["C"]) + 1e-10)
    out += ["\n", "  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 \u00b5S/Km)\n",
            " (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n",
            "  ZIONE LUNGO LA LINEA) :"]
    d.conduttanzak = f32(read(G, out, not_negative, UNITS["G"]) + 1e-10)
    out += ["\n", "  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):"]
    d.induttanzak = f32(read(L, out, positive, UNITS["L"]) + 1e-10)
    out.append("\n")
    R, C, G, L = d.resistenzak, d.capacitak, d.conduttanzak, d.induttanzak
    d.Vf = f32(div(1, sqrt(L * 1e-6 * C * 1e-12)))
    out += ["\n", cfmt("  LA VELOCITA' DI FASE VALE V = 1/\u221a(LC) %f (km/s)\n", d.Vf * 0.001),
            "\n", "  FREQUENZA, F (Hz):"]
    d.F = F = read(F, out, positive, UNITS["F"])
    out.append("\n")
    # The radicand is never negative in exact arithmetic; a negative one is
    # rounding on a line without loss, taken as the zero it stands for.
    radicand = (0.5 * (R * 0.001 * G * 1e-9 - F * FOUR_PI2 * F * L * 1e-6 * C * 1e-12)
                + 0.5 * sqrt((F * FOUR_PI2 * F * C * C * 1e-24 + G * G * 1e-18)
                             * (F * FOUR_PI2 * F * L * L * 1e-12 + R * R * 1e-6)))
    d.alfa = f32(sqrt(0.0 if radicand < 0 else radicand))
    out += [cfmt("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", d.alfa), "\n"]
    d.beta = f32(sqrt(L * 1e-6 * C * 1e-12) * (F * TWO_PI))
    out.append(cfmt("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", d.beta))
    out += limits_notice(d)
    out.append("\n")
    d.lam = f32(div(TWO_PI, d.beta))
    out += [cfmt("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", d.lam), "\n"]
    d.Ro = f32(sqrt(div(L * 1000000, C)))
    out.append("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):")
    d.num_onde = read(n, out, a_length, UNITS["n"])
    out += ["  PREMERE INVIO PER CONTINUARE\n", "\n"]


def limits_notice(d):
    """The notice when R is not small beside wL or G beside wC, else []."""
    w = TWO_PI * d.F
    Rm, Lm = d.resistenzak * 0.001, d.induttanzak * 1e-6
    Gm, Cm = d.conduttanzak * 1e-9, d.capacitak * 1e-12
    rl = div(Rm, w * Lm)
    gc = div(Gm, w * Cm)
    if not (rl > 0.2 or gc > 0.2):
        return []
    z = complex(Rm, w * Lm)
    y = complex(Gm, w * Cm)
    zo = cmath.sqrt(z / y)
    beta = cmath.sqrt(z * y).imag
    fmin = max(div(Rm, 0.2 * TWO_PI * Lm), div(Gm, 0.2 * TWO_PI * Cm))
    return ["  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n",
            cfmt("  (R/\u03c9L = %.3g, G/\u03c9C = %.3g)\n", rl, gc),
            cfmt("  Zo ESATTA = %f %+f j (OHM)\n", zo.real, zo.imag),
            cfmt("  BETA ESATTA = %e (rad/m)\n", beta),
            cfmt("  IL MODELLO SEMPLIFICATO VALE PER F > %.3g Hz\n", fmin)]


def load_page(d, Rc, Xc, Vc, out):
    out += ["\n", cfmt("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE %f (OHM)\n", d.Ro),
            "\n", "  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):"]
    rc = read(Rc, out, not_negative, UNITS["Rc"])
    d.Rc = f32(rc + 1e-10)
    out += ["\n", "  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):"]
    xc = read(Xc, out, finite, UNITS["Xc"])
    d.Xc = f32(xc + 1e-10)
    d.short = rc == 0 and xc == 0
    if d.short:
        out += ["\n", "  CORRENTE (VALORE EFFICACE) NEL CORTOCIRCUITO Ic (A):"]
        short_current = read(Vc, out, positive, UNITS["Ic"])
    else:
        out += ["\n", "  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):"]
        d.Vc = f32(read(Vc, out, positive, UNITS["Vc"]) + 1e-10)
    out += ["\n", "  PREMERE INVIO PER CONTINUARE\n", "\n", "\n", "\n"]
    if d.short:
        d.Vc, d.Icr, d.Ici = 0.0, short_current, 0.0
    else:
        Rc, Xc, Vc = d.Rc, d.Xc, d.Vc
        d.Icr = f32(div(Vc * Rc, Rc * Rc + Xc * Xc))
        d.Ici = f32(div(-Vc * Xc, Rc * Rc + Xc * Xc))
    d.Ic = modulus(d.Icr, d.Ici)
    d.argIc = phase_of(d.Ic, phase(d.Ici, d.Icr))
    out += ["  COMPONENTE Icr DELLA CORRENTE DI CARICO\n",
            cfmt("  IN FASE CON LA TENSIONE Vc:%f (A)\n", d.Icr),
            "  COMPONENTE Ici DELLA CORRENTE DI CARICO Ic\n",
            cfmt("  IN QUADRATURA CON LA TENSIONE Vc :%f (A)\n", d.Ici),
            cfmt("  MODULO DELLA CORRENTE DI CARICO:%f (A)\n", d.Ic), "\n",
            "  SFASAMENTO DELLA CORRENTE DI CARICO Ic\n",
            cfmt("  RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:%f \u00b0\n", d.argIc),
            "  PREMERE INVIO PER CONTINUARE\n", "\n"]


def wave_block(what, unit, wr, wi, ref, out):
    """Prints a wave's components, modulus and phase against the reference
    phasor `ref`; returns the modulus and the phase."""
    w = modulus(wr, wi)
    arg = phase_of(w, phase(wi, wr))
    head = "  COMPONENTE DELLA %s\n" % what
    out += [head, cfmt("  IN FASE CON Vc:%f (" + unit + ")\n", wr),
            head, cfmt("  IN QUADRATURA CON Vc:%f (" + unit + ")\n", wi),
            cfmt("  MODULO DELLA " + what + ":%f (" + unit + ")\n", w),
            "  SFASAMENTO DELLA %s\n" % what, cfmt("  RISPETTO A " + ref + ":%f \u00b0\n", arg)]
    return w, arg


def at_generator(d, dr, di, rr, ri):
    """The sum of the two waves at the generator end, d = l from the load,
    as its in-phase and quadrature components and modulus, all stored."""
    dist = f32(d.num_onde * d.lam)
    c, s = cos(d.beta * dist), sin(d.beta * dist)
    grow, decay = exp(d.alfa * dist), exp(-d.alfa * dist)
    wr = f32((dr * c - di * s) * grow + (rr * c + ri * s) * decay)
    wi = f32((dr * s + di * c) * grow + (ri * c - rr * s) * decay)
    return wr, wi, modulus(wr, wi)


def reflection(d):
    Xo = 0.0
    d.R = f32(sqrt(div((d.Rc - d.Ro) * (d.Rc - d.Ro) + (d.Xc - Xo) * (d.Xc - Xo),
                       (d.Rc + d.Ro) * (d.Rc + d.Ro) + (d.Xc + Xo) * (d.Xc + Xo))))
    a = atan2(d.Xc - Xo, d.Rc - d.Ro) - atan2(d.Xc + Xo, d.Rc + d.Ro)
    if a > M_PI:
        a -= 2 * M_PI
    elif a <= -M_PI:
        a += 2 * M_PI
    d.argR = phase_of(d.R, f32(a * 180 / M_PI))


def waves_page(d, out):
    reflection(d)
    ref = "Ic" if d.short else "Vc"
    ref_name = "LA CORRENTE Ic" if d.short else "LA TENSIONE Vc"
    out += ["\n", cfmt("  MODULO DEL COEFFICIENTE DI RIFLESSIONE (0 <= R <= 1):%f", d.R), "\n",
            cfmt("  FASE DEL COEFFICIENTE DI RIFLESSIONE %f:\u00b0", d.argR), "\n", "\n",
            "  N.B.:PER LE ROTAZIONI DI FASE DI TENSIONI E CORRENTI\n",
            "  SI ASSUME COME VETTORE DI RIFERIMENTO %s\n" % ref_name, "\n"]
    d.Vdcr = f32((d.Ro * d.Icr + d.Vc) / 2)
    d.Vdci = f32(d.Ro * d.Ici / 2)
    d.Vdc, d.argVdc = wave_block("TENSIONE INCIDENTE SUL CARICO", "V", d.Vdcr, d.Vdci, ref, out)
    out += ["\n", "\n"]
    d.Vrcr = f32((d.Vc - d.Ro * d.Icr) / 2)
    d.Vrci = f32(-d.Vdci)
    d.Vrc, d.argVrc = wave_block("TENSIONE RIFLESSA DAL CARICO", "V", d.Vrcr, d.Vrci, ref, out)
    out += ["\n", "  PREMERE INVIO PER CONTINUARE\n", "\n", "\n"]
    d.Vdg = f32(d.Vdc * exp(d.alfa * d.num_onde * d.lam))
    d.Vrg = f32(d.Vrc * exp(-d.alfa * d.num_onde * d.lam))
    vre, vim, vg = at_generator(d, d.Vdcr, d.Vdci, d.Vrcr, d.Vrci)
    out += ["  MODULO DELLA TENSIONE APPLICATA DAL GENERATORE\n",
            cfmt("  ALLA LINEA:%f (V)\n", vg)]
    if not finite(vg) and finite(d.Vdc):
        length = d.num_onde * d.lam
        out += [cfmt("  ATTENZIONE: ATTENUAZIONE TOTALE alfa\u00b7l = %.3g Np: I VALORI ALL'INGRESSO"
                     " SUPERANO LA SCALA DEL CALCOLO\n", d.alfa * length),
                "  (RIDURRE R O G, LA LUNGHEZZA, O AUMENTARE LA FREQUENZA)\n"]
    out += ["\n", "  PREMERE INVIO PER CONTINUARE\n"]
    d.Idcr = f32(div(d.Ro * d.Icr + d.Vc, 2 * d.Ro))
    d.Idci = f32(d.Ici / 2)
    d.Idc, d.argIdc = wave_block("CORRENTE INCIDENTE SUL CARICO", "A", d.Idcr, d.Idci, ref, out)
    d.Ircr = f32(div(-(d.Vc - d.Ro * d.Icr), 2 * d.Ro))
    d.Irci = d.Idci
    out += ["\n", "\n"]
    d.Irc, d.argIrc = wave_block("CORRENTE RIFLESSA DAL CARICO", "A", d.Ircr, d.Irci, ref, out)
    out += ["\n", "\n"]
    d.Idg = f32(div(d.Vdg, d.Ro))
    d.Irg = f32(div(d.Vrg, d.Ro))
    ire, iim, ig = at_generator(d, d.Idcr, d.Idci, d.Ircr, d.Irci)
    zr, zi = complex_div(vre, vim, ire, iim)
    out += [cfmt("  MODULO DELLA CORRENTE EROGATA DAL GENERATORE:%f (A)\n", ig),
            cfmt("  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:%f %+f j (OHM)\n", zr, zi),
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
    """Vmax, Vmin, Imax, Imin at one end, stored."""
    return f32(vd + vr), f32(vd - vr - 1e-10), f32(id_ + ir), f32(id_ - ir - 1e-9)


def ros(vmax, vmin):
    # Total reflection leaves no minimum above zero: the ratio is infinite.
    return INF if not vmin > 0 else div(vmax, vmin)


def powers_page(d, out):
    d.Pdg = f32(d.Vdg * d.Idg)
    d.Prg = f32(d.Vrg * d.Irg)
    out += [cfmt("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", d.Pdg),
            cfmt("  POTENZA D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", d.Prg),
            cfmt("  POTENZA IMMESSA NELLA LINEA:%f (W)\n", d.Pdg - d.Prg)]
    d.Pdc = f32(d.Vdc * d.Idc)
    d.Prc = f32(d.Vrc * d.Irc)
    lost = ((d.Pdg - d.Prg) - ((d.Pdc - d.Prc) - 1e-10)) - 1e-10
    out += ["\n", cfmt("  POTENZA D'USCITA TRASPORTATA DALL'ONDA DIRETTA:%f (W)\n", d.Pdc),
            cfmt("  POTENZA D'USCITA TRASPORTATA DALL'ONDA RIFLESSA:%f (W)\n", d.Prc), "\n",
            cfmt("  POTENZA FORNITA AL CARICO:%f (W)\n", d.Pdc - d.Prc),
            cfmt("  POTENZA DISSIPATA PER LE PERDITE OHMICHE DELLA LINEA:%f (W)\n", lost), "\n"]
    p_in = d.Pdg - d.Prg - 1e-10
    p_out = d.Pdc - d.Prc - 1e-10
    if p_in > 0 and p_out <= 0:
        d.perditelineadB = INF
    else:
        d.perditelineadB = f32(10 * log10(div(p_in, p_out)))
    out += ["  PERDITA DI POTENZA IN dB TRA L'INGRESSO\n",
            cfmt("  E L'USCITA DELLA LINEA:%f (dB)\n", d.perditelineadB), "\n"]
    vmax, vmin, imax, imin = standing(d.Vdg, d.Vrg, d.Idg, d.Irg)
    out += [cfmt("  INGRESSO LINEA:Vmax = %f (V) ;Vmin = %f (V);\n", vmax, vmin),
            cfmt("                 Imax = %f (A); Imin =%f  (A);\n", imax, imin),
            cfmt("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", ros(vmax, vmin)), "\n"]
    vmax, vmin, imax, imin = standing(d.Vdc, d.Vrc, d.Idc, d.Irc)
    out += [cfmt("  USCITA LINEA  :Vmax = %f (V) ;Vmin = %f (V);\n", vmax, vmin),
            cfmt("                 Imax = %f (A) ;Imin = %f (A);\n", imax, imin),
            cfmt("                 ROS = Vmax/Vmin =Imax/Imin :%f\n", ros(vmax, vmin))]
    d.attenuazlineadB = f32(20 * log10(div(d.Vdg, d.Vdc)))
    out += ["  ATTENUAZIONE DI TENSIONE E DI CORRENTE IN dB\n",
            cfmt("  TRA L'INGRESSO E L'USCITA DELLA LINEA:%f (dB)\n", d.attenuazlineadB),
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


def transcript(values):
    """The piped transcript of one pass for the nine typed values (strings),
    from the title page to the last prompt, which is answered with `e`."""
    R, C, G, L, F, n, Rc, Xc, Vc = values
    d = Line()
    out = [TITLE]
    constants_page(d, R, C, G, L, F, n, out)
    load_page(d, Rc, Xc, Vc, out)
    waves_page(d, out)
    powers_page(d, out)
    return "".join(out).encode("utf-8")


def keys(values):
    """The keys the program is fed for the same pass."""
    R, C, G, L, F, n, Rc, Xc, Vc = (v.replace("|", "\n") for v in values)
    return ("\n" + "\n".join([R, C, G, L, F, n]) + "\n\n"
            + "\n".join([Rc, Xc, Vc]) + "\n" + "\n" * 5 + "e").encode()


if __name__ == "__main__":
    if len(sys.argv) != 10:
        sys.exit(__doc__)
    sys.stdout.buffer.write(transcript(sys.argv[1:]))
