# The Smith chart in a real window on a private X server: Z during the
# animation shows the chart over a frozen animation, and Z again lets the
# animation go on; on the envelope Z shows the chart, F12 saves it, S saves
# its figure, and Enter brings back the very picture the window showed
# before, with the envelope's own S. The figure parses as XML, its locus
# follows Gamma(d) = Gamma e^(-2 (alfa + j beta) d) worked out from the
# report's printed values, and its zi is the report's Zi over Zo.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb
command -v xmllint >/dev/null || { fail "xmllint is not installed (scripts/setup test)"; finish; }

shot() { xwd -id "$W" -silent | /usr/bin/convert xwd:- "png:$WORK/$1.png"; }
# The real axis at column 300 of the page, row 182, which the window shows
# at row 250: yellow on the chart, and on no other picture of this line.
chart_shown() { shot chart && [ "$(pixel "$WORK/chart.png" 300 250)" = FFFF55 ]; }
chart_gone() { shot gone && [ "$(pixel "$WORK/gone.png" 300 250)" != FFFF55 ]; }
errors_with() { grep -c -- "$1" "$WORK/program.err"; }

# A lossy line two wavelengths and a bit long, on 50 + j30 ohm: the locus
# spirals inward over more than four turns.
LINE='10\n40\n1\n0.4\n50000\n2.3\n'
LOAD='50\n30\n100\n'
program_window "x${LINE}\n${LOAD}\n\n\n\n\n\n"
[ -n "$W" ] || { fail "no window"; finish; }

# --- Z in the animation: the chart, the animation frozen beneath it.
press "$W" z
poll 30 chart_shown || fail "Z in the animation: no chart"
still 0.4 || fail "Z: the animation went on under the chart"  # (its sleep is the test)
press "$W" a  # no key for the program while the chart shows
sleep 0.3
chart_shown || fail "a key other than Z or Enter took the chart away"
press "$W" Z
poll 30 chart_gone || fail "Z again: the chart stayed"
poll 30 moving "$(screen_sum)" || fail "Z again: the animation did not go on"

# --- The envelope, once drawn (S saves it from then on).
press "$W" x
envelope_saved() {
  [ "$(errors_with 'Inviluppo salvato')" -gt 0 ] && return 0
  press "$W" s
  return 1
}
WAIT_EVERY=0.3 poll 30 envelope_saved || fail "the envelope was never saved"
# After a save the window says so for about 2 s in a box at the bottom (its
# blue inside at (13, 461) of the window); the pictures compared are taken
# once it is gone.
notice_gone() { shot "$1" && [ "$(pixel "$WORK/$1.png" 13 461)" != 0000AA ]; }
sleep 0.3
poll 30 notice_gone before || fail "the notice of S stayed"

press "$W" z
poll 30 chart_shown || fail "Z on the envelope: no chart"
press "$W" F12
wait_text "$WORK/program.err" "Schermata salvata"
png=$(grep -o '/[^ ]*simlinea-[0-9-]*\.png$' "$WORK/program.err" | tail -1)
[ -n "$png" ] && [ "$(pixel "$png" 300 250)" = FFFF55 ] || fail "F12 on the chart: '$png' is no chart"
press "$W" s
wait_text "$WORK/program.err" "Carta di Smith salvata:"
wait_text "$WORK/program.err" "-smith.svg"
svg=$(grep -o '/[^ ]*-smith\.svg$' "$WORK/program.err" | head -1)
[[ "$(basename "$svg")" =~ ^simlinea-[0-9]{8}-[0-9]{6}(-[0-9]+)?-smith\.svg$ ]] || fail "S: figure named '$svg'"

press "$W" Return
poll 30 chart_gone || fail "Enter: the chart stayed"
sleep 0.3
poll 30 notice_gone after || fail "the notice of S stayed"
diff=$(/usr/bin/compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1)
[ "$diff" = 0 ] || fail "back from the chart, $diff pixels differ from the envelope as it was"
press "$W" s
envelope_twice() { [ "$(errors_with 'Inviluppo salvato')" -ge 2 ]; }
poll 30 envelope_twice || fail "back from the chart, S does not save the envelope"

# --- The figure: XML, its parts, its locus against Gamma(d).
if [ -f "$svg" ]; then
  xmllint --noout "$svg" || fail "SVG does not parse"
  for id in cerchio-unitario asse-reale griglia valori cerchio-ros luogo carico ingresso didascalia legenda; do
    [ "$(xmllint --xpath "count(//*[@id='$id'])" "$svg")" = 1 ] || fail "SVG: no $id"
  done
  attr() { xmllint --xpath "string(//*[@id='cerchio-unitario']/@$1)" "$svg"; }
  printed() { grep -F "$1" "$WORK/program.out" | head -1 | grep -o "$2" | head -1; }
  R=$(printed 'MODULO DEL COEFFICIENTE DI RIFLESSIONE' ':[0-9.]*' | tr -d :)
  argR=$(printed 'FASE DEL COEFFICIENTE DI RIFLESSIONE' '[-0-9.]*:' | tr -d :)
  alfa=$(printed 'ALFA VALE' '[0-9.]*e[-+][0-9]*')
  beta=$(printed 'BETA VALE' '[0-9.]*e[-+][0-9]*')
  lambda=$(printed 'LAMBDA VALE' ':[0-9.]*' | tr -d :)
  Ro=$(printed 'Zo (REALE) VALE' '[0-9]*\.[0-9]*')
  Zi=$(grep -F "Zi = V/I" "$WORK/program.out" | head -1 | sed 's/.*V\/I://; s/ j (OHM).*//')
  xmllint --xpath "//*[@id='luogo']/*/@points" "$svg" | grep -o '[-0-9.]*,[-0-9.]*' >"$WORK/locus"
  [ "$(wc -l <"$WORK/locus")" -eq 2000 ] || fail "SVG: $(wc -l <"$WORK/locus") points on the locus"
  LC_ALL=C awk -F, -v R="$R" -v argR="$argR" -v a="$alfa" -v b="$beta" -v l="$(LC_ALL=C awk "BEGIN { print 2.3 * $lambda }")" \
    -v cx="$(attr cx)" -v cy="$(attr cy)" -v r="$(attr r)" '
    function off(x, y) { return x > y ? x - y : y - x }
    { d = l * (NR - 1) / 1999; m = R * exp(-2 * a * d); f = argR * 3.141592653589793 / 180 - 2 * b * d
      e = off($1, cx + r * m * cos(f)); e2 = off($2, cy - r * m * sin(f)); if (e2 > e) e = e2
      if (e > worst) worst = e; if (e > 0.5) bad++ }
    END { if (bad || NR != 2000 || r + 0 <= 0) print bad + 0 " of " NR " points off, the worst by " worst }' \
    "$WORK/locus" >"$WORK/locus.bad"
  [ -s "$WORK/locus.bad" ] && fail "SVG locus against Gamma(d): $(cat "$WORK/locus.bad")"
  # zi in the caption: the report's Zi over Ro, to the caption's six digits.
  zi=$(xmllint --xpath "//*[@id='didascalia']/*[starts-with(text(), 'zi')]/text()" "$svg" | sed 's/zi = Zi\/Zo = //')
  read -r Zr Zx <<<"$Zi"
  LC_ALL=C awk -v zi="$zi" -v Zr="$Zr" -v Zx="$Zx" -v Ro="$Ro" 'BEGIN {
    n = split(zi, p, " "); re = p[1]; im = substr(p[3], 2); if (p[2] != "+") im = -im
    if (n != 3 || (re - Zr / Ro)^2 + (im - Zx / Ro)^2 > 1e-8 * (1 + (Zr / Ro)^2 + (Zx / Ro)^2)) print "zi " zi ", Zi " Zr " " Zx
  }' >"$WORK/zi.bad"
  [ -s "$WORK/zi.bad" ] && fail "SVG caption: $(cat "$WORK/zi.bad")"
fi

"$HELPERS/simlinea_xclose" "$W"
finished "$pid"
expect_status program 0
exec 5>&-
finish
