# The examples of docs/esempi, as a teacher hands them out: each file of
# keystrokes, piped in, runs the whole report to its last prompt and leaves
# with e, status 0 and nothing on standard error; the README names each.
# Each report is then held to the textbook physics of its case, worked out
# here from the values in the file (the ratios and formulas below, not the
# program's): a matched load reflects nothing, a quarter wave turns Zc into
# Zo^2/Zc, and so on.
source "$(dirname "$0")/lib/common.sh"
EXAMPLES=$DATA/../../docs/esempi
README=$DATA/../../README.md
LAST='  PREMERE INVIO PER CONTINUARE, e PER USCIRE'

# after NAME TEXT [N]: the numbers after TEXT on the Nth line (1st by
# default) of NAME's report that holds it.
after() {
  local line
  line=$(grep -F -- "$2" "$WORK/$1.out" | sed -n "${3:-1}p")
  [ -n "$line" ] || { fail "$1: no line with '$2'"; echo nan; return; }
  echo "${line#*"$2"}" | tr -d ':'
}

# near NAME WHAT HAVE WANT TOLERANCE: |HAVE - WANT| <= TOLERANCE.
near() {
  awk -v h="$3" -v w="$4" -v t="$5" 'BEGIN { d = h - w; exit !(d <= t && -d <= t) }' ||
    fail "$1: $2 is $3, expected $4 (within $5)"
}

# calc EXPRESSION: its value, in awk (with atan2, exp, log, sqrt), on the
# values the example file gives, R C G L F n Rc Xc Vc, and on: pi; Zo =
# sqrt(L/C); the constants per metre in SI units, r l g c; w = 2 pi F.
calc() {
  awk -v R="$R" -v C="$C" -v G="$G" -v L="$L" -v F="$F" -v n="$n" -v Rc="$Rc" -v Xc="$Xc" -v Vc="$Vc" \
    "BEGIN { pi = atan2(0, -1); Zo = sqrt(L * 1e-3 / (C * 1e-9)); w = 2 * pi * F
             r = R * 1e-3; l = L * 1e-6; g = G * 1e-9; c = C * 1e-12
             printf \"%.9g\", $1 }"
}

# The exact attenuation constant, 1/m: Re sqrt((r + jwl)(g + jwc)), that is
# sqrt((rg - w^2 lc)/2 + |r + jwl||g + jwc|/2).
ALFA='sqrt(0.5 * (r * g - w * w * l * c) + 0.5 * sqrt((r * r + w * w * l * l) * (g * g + w * w * c * c)))'

# The exact phase constant, rad/m: Im sqrt((r + jwl)(g + jwc)); the exact
# Zo by its modulus and phase, sqrt(|r + jwl| / |g + jwc|) at half the
# difference of their phases; |Γ| of Zc on that Zo.
BETA='sqrt(-0.5 * (r * g - w * w * l * c) + 0.5 * sqrt((r * r + w * w * l * l) * (g * g + w * w * c * c)))'
ZO='(m = sqrt(sqrt((r * r + w * w * l * l) / (g * g + w * w * c * c)))) * 0 + (p = 0.5 * (atan2(w * l, r) - atan2(w * c, g))) * 0'
ZORE="($ZO + m * cos(p))"
ZOIM="($ZO + m * sin(p))"
GAMMA_ESATTO="sqrt(((Rc - $ZORE) ^ 2 + (Xc - $ZOIM) ^ 2) / ((Rc + $ZORE) ^ 2 + (Xc + $ZOIM) ^ 2))"

count=0
for file in "$EXAMPLES"/*.txt; do
  name=$(basename "$file" .txt)
  count=$((count + 1))
  grep -qF "docs/esempi/$name.txt" "$README" || fail "$name: the README does not name it"
  timeout 60 "$PROG" <"$file" >"$WORK/$name.out" 2>"$WORK/$name.err"
  status=$?
  expect_status "$name" 0
  [ -s "$WORK/$name.err" ] && fail "$name: standard error: $(head -3 "$WORK/$name.err")"
  [ "$(tail -c ${#LAST} "$WORK/$name.out")" = "$LAST" ] || fail "$name: the report does not end at its last prompt"
  grep -q 'VALORE NON VALIDO' "$WORK/$name.out" && fail "$name: a value refused"
  # The values typed: the title's key, R C G L F n, a pause, Rc Xc Vc (Ic
  # for a short).
  read -r R C G L F n Rc Xc Vc < <(sed -n '2,7p;9,11p' "$file" | tr ',' '.' | tr '\n' ' ')
  Zo=$(calc Zo)
  # |Γ|, after its bounds in the simplified model (the exact model gives none).
  gamma=$(after "$name" "MODULO DEL COEFFICIENTE DI RIFLESSIONE" | sed 's/^ *(0 <= R <= 1)//')
  arg=$(after "$name" "FASE DEL COEFFICIENTE DI RIFLESSIONE ")
  read -r Zi_re Zi_im _ <<<"$(after "$name" "Zi = V/I")"
  case $name in
    carico-adattato)
      near "$name" "|Γ|" "$gamma" 0 1e-6
      near "$name" "the input's ROS" "$(after "$name" "Imax/Imin " 1)" 1 1e-6
      near "$name" "the load's ROS" "$(after "$name" "Imax/Imin " 2)" 1 1e-6
      near "$name" "Re Zi" "$Zi_re" "$Zo" 1e-3
      near "$name" "Im Zi" "$Zi_im" 0 1e-3
      near "$name" "the load's power" "$(after "$name" "POTENZA FORNITA AL CARICO")" "$(calc 'Vc * Vc / Rc')" 1e-3 ;;
    circuito-aperto)  # a quarter wave ending open is a short at its input
      near "$name" "|Γ|" "$gamma" 1 1e-6
      near "$name" "arg Γ" "$arg" 0 1e-3
      near "$name" "Re Zi" "$Zi_re" 0 1e-3
      near "$name" "Im Zi" "$Zi_im" 0 1e-3 ;;
    cortocircuito)  # a quarter wave ending short is an open at its input
      [ "$Rc $Xc" = "0 0" ] || fail "$name: the load is not typed as a short"
      grep -qF 'CORRENTE (VALORE EFFICACE) NEL CORTOCIRCUITO Ic (A)' "$WORK/$name.out" || fail "$name: Ic not asked"
      near "$name" "|Γ|" "$gamma" 1 1e-6
      near "$name" "arg Γ" "$arg" 180 1e-3
      near "$name" "V+" "$(after "$name" "TENSIONE INCIDENTE SUL CARICO:")" "$(calc 'Zo * Vc / 2')" 1e-4
      near "$name" "V-" "$(after "$name" "TENSIONE RIFLESSA DAL CARICO:")" "$(calc 'Zo * Vc / 2')" 1e-4
      near "$name" "the generator's current" "$(after "$name" "EROGATA DAL GENERATORE:")" 0 1e-5
      [ "$(grep -c 'Imax/Imin :inf$' "$WORK/$name.out")" -eq 2 ] || fail "$name: ROS not inf at both ends" ;;
    quarto-d-onda)
      near "$name" "Re Zi" "$Zi_re" "$(calc 'Zo * Zo / Rc')" 1e-3
      near "$name" "Im Zi" "$Zi_im" 0 1e-3 ;;
    carico-reattivo)  # |Γ| = 1 and arg Γ = 180° - 2 atan(Xc/Zo); a whole wave gives the load back
      near "$name" "|Γ|" "$gamma" 1 1e-6
      near "$name" "arg Γ" "$arg" "$(calc '180 - 2 * atan2(Xc, Zo) * 180 / pi')" 1e-3
      near "$name" "the load's power" "$(after "$name" "POTENZA FORNITA AL CARICO")" 0 1e-5
      near "$name" "Re Zi" "$Zi_re" 0 1e-3
      near "$name" "Im Zi" "$Zi_im" "$Xc" 1e-3 ;;
    bassa-perdita-50khz)  # alfa ~ R/2Zo + G Zo/2; the load's ROS from |Γ| of Zc on Zo
      grep -q 'ATTENZIONE' "$WORK/$name.out" && fail "$name: told the line is not low-loss"
      near "$name" "lambda" "$(after "$name" "LAMBDA VALE")" "$(calc '1 / (F * sqrt(l * c))')" 1e-3
      near "$name" "alfa" "$(after "$name" "ALFA VALE ")" "$(calc 'r / (2 * Zo) + g * Zo / 2')" 2.5e-7
      near "$name" "the load's ROS" "$(after "$name" "Imax/Imin " 2)" \
        "$(calc '(1 + (k = sqrt(((Rc - Zo) ^ 2 + Xc ^ 2) / ((Rc + Zo) ^ 2 + Xc ^ 2)))) / (1 - k)')" 1e-5 ;;
    molto-dissipativa-1mhz)  # the exact alfa, and 20 log10 e^(alfa l) over l = n lambda
      grep -qF 'ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E'"'"' A BASSE PERDITE' "$WORK/$name.out" ||
        fail "$name: not told the line is not low-loss"
      near "$name" "alfa" "$(after "$name" "ALFA VALE ")" "$(calc "$ALFA")" "$(calc "$ALFA * 1e-6")"
      near "$name" "the attenuation in dB" "$(after "$name" "TRA L'INGRESSO E L'USCITA DELLA LINEA:")" \
        "$(calc "20 / log(10) * $ALFA * n / (F * sqrt(l * c))")" 1e-3 ;;
    doppino-telefonico-1khz)  # the exact model: lambda 43.4 km, Γ 0.406 at 95.7°, ROS 2.37
      [ "$(head -1 "$file")" = m ] || fail "$name: not in the exact model"
      grep -qxF '  MODELLO ESATTO: NESSUNA IPOTESI DI BASSE PERDITE' "$WORK/$name.out" || fail "$name: not told the model"
      grep -q 'ATTENZIONE' "$WORK/$name.out" && fail "$name: the simplified model's notice"
      near "$name" "lambda" "$(after "$name" "LAMBDA = 2π/β VALE")" "$(calc "2 * pi / $BETA")" 1e-3
      near "$name" "lambda, as the textbook has it" "$(after "$name" "LAMBDA = 2π/β VALE")" 43400 50
      near "$name" "Re Zo" "$(after "$name" "Zo VALE " | awk '{ print $1 }')" "$(calc "$ZORE")" 1e-5
      near "$name" "Im Zo" "$(after "$name" "Zo VALE " | awk '{ print $2 }')" "$(calc "$ZOIM")" 1e-5
      near "$name" "|Γ|" "$gamma" "$(calc "$GAMMA_ESATTO")" 1e-6
      near "$name" "|Γ|, as the textbook has it" "$gamma" 0.406 5e-4
      near "$name" "arg Γ, as the textbook has it" "$arg" 95.7 0.05
      near "$name" "the load's ROS" "$(after "$name" "Imax/Imin " 2)" "$(calc "(1 + (k = $GAMMA_ESATTO)) / (1 - k)")" 1e-5
      near "$name" "the load's ROS, as the textbook has it" "$(after "$name" "Imax/Imin " 2)" 2.37 5e-3 ;;
    linea-non-distorcente)  # R/L = G/C: Zo = sqrt(L/C) real, alfa = sqrt(RG), V = 1/sqrt(LC) at every F
      [ "$(head -1 "$file")" = m ] || fail "$name: not in the exact model"
      near "$name" "R/L - G/C" "$(calc 'r / l - g / c')" 0 1e-9
      grep -qxF "  LINEA NON DISTORCENTE: R/L = G/C ENTRO L'1 %" "$WORK/$name.out" || fail "$name: not named distortionless"
      near "$name" "alfa" "$(after "$name" "ALFA VALE ")" "$(calc 'sqrt(r * g)')" 1e-11
      near "$name" "w/beta" "$(after "$name" "V = ω/β ")" "$(calc '1 / sqrt(l * c) / 1000')" 1e-3
      near "$name" "Re Zo" "$(after "$name" "Zo VALE " | awk '{ print $1 }')" "$Zo" 1e-5
      near "$name" "Im Zo" "$(after "$name" "Zo VALE " | awk '{ print $2 }')" 0 1e-6
      near "$name" "|Γ|" "$gamma" "$(calc '(Rc - Zo) / (Rc + Zo)')" 1e-6 ;;
    *) fail "$name: no case for it here" ;;
  esac
done
[ "$count" -eq 9 ] || fail "$count examples, not the nine"
finish
