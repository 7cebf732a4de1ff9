# The window's own keys on a private X server with a window manager: F11
# switches to the whole display and back (and --schermo-intero starts so);
# F1 shows the box of keys over a frozen animation until one key, which does
# nothing else; S, once the envelope is drawn, saves its figure (SVG) and
# its table (CSV) under one new name, never through a planted link, without
# ending the envelope: the table against the report's load values, the
# figure parsed as XML, its curves against the table through its own axes.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb
command -v evilwm >/dev/null || { fail "evilwm is not installed (scripts/setup test)"; finish; }
command -v xmllint >/dev/null || { fail "xmllint is not installed (scripts/setup test)"; finish; }
# A window manager: full screen is asked of it. On a loaded machine it has
# been seen to end at its start, unable to open the display: wm_running
# starts it (again) until it runs, and has marked the display as managed.
WM_PID=""
wm_running() {
  if ! ours "$WM_PID"; then
    [ -n "$WM_PID" ] && echo "the window manager ended ($(tr '\n' ' ' <"$WORK/wm.log")): started again" >&2
    evilwm -fn fixed >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    BACKGROUND_PIDS="$BACKGROUND_PIDS $WM_PID"
    return 1
  fi
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window
}
wait_until 30 wm_running

DISPLAY_SIZE=$(xdotool getdisplaygeometry | tr ' ' x)
size_of() { xdotool getwindowgeometry "$1" | grep -o '[0-9]*x[0-9]*$'; }
# wait_size WINDOW SIZE: the window reaches SIZE (30 s at most).
sized() { [ "$(size_of "$1")" = "$2" ]; }
wait_size() {
  poll 30 sized "$1" "$2" && return 0
  fail "window $(size_of "$1"), expected $2"
}
shot() { xwd -id "$W" -silent | /usr/bin/convert xwd:- "png:$WORK/$1.png"; }
# yellow_row PNG: yellow pixels on row 192 of the page (row 263 of the
# 640x480 picture F12 saves), the animation's divider between voltages and
# currents, which the waves touch only at their peaks (the envelope's grid
# is cyan there).
yellow_row() { /usr/bin/convert "$1" -crop 513x1+64+263 txt:- | grep -c '#FFFF55'; }
errors_with() { grep -c -- "$1" "$WORK/program.err"; }

LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
program_window "x${LINE}\n${LOAD}\n\n\n\n\n\n"
[ -n "$W" ] || { fail "no window"; finish; }

# --- F11 and back, during the animation.
[ "$(size_of "$W")" = 640x480 ] || fail "window $(size_of "$W") at first"
press "$W" F11
wait_size "$W" "$DISPLAY_SIZE"
press "$W" F11
wait_size "$W" 640x480

# --- F1: the box over a frozen animation. The box is 568x296 at (36, 27)
# of the 640x350 picture, shown 480/350 as tall: (45, 90), inside its
# margin, is at (45, 124) of the window, in the box's blue; (37, 150), on
# its yellow border, at (37, 206).
box_shown() { shot help && [ "$(pixel "$WORK/help.png" 45 124)" = 0000AA ] && [ "$(pixel "$WORK/help.png" 37 206)" = FFFF55 ]; }
box_gone() { shot closed && [ "$(pixel "$WORK/closed.png" 45 124)" != 0000AA ]; }
press "$W" F1
poll 30 box_shown
[ "$(pixel "$WORK/help.png" 45 124)" = 0000AA ] || fail "F1: no box: $(pixel "$WORK/help.png" 45 124)"
[ "$(pixel "$WORK/help.png" 37 206)" = FFFF55 ] || fail "F1: no border: $(pixel "$WORK/help.png" 37 206)"
still 0.4 || fail "F1: the animation went on under the box"  # (its sleep is the test)
press "$W" a  # closes the box, and is no key for the program
poll 30 box_gone
[ "$(pixel "$WORK/closed.png" 45 124)" != 0000AA ] || fail "F1: the box stayed"
poll 30 moving "$(screen_sum)" || fail "F1: the animation did not go on"
press "$W" F12
wait_text "$WORK/program.err" "Schermata salvata"
png=$(ls "$WORK"/simlinea-*.png | head -1)
[ "$(yellow_row "$png")" -gt 400 ] || fail "F1: the key that closed the box stopped the animation"
press "$W" s
wait_text "$WORK/program.err" "Nessuna figura da salvare"
ls "$WORK"/*inviluppo* >/dev/null 2>&1 && fail "S in the animation saved files"

# --- S on the envelope, once it is drawn.
# saved: the figure saved; else S again, once the last S has had its answer
# (before the envelope is drawn, S has nothing to save), so that no S is
# still on its way when the figure is saved.
answers() { grep -c -e '^Nessuna figura da salvare' -e '^Inviluppo salvato' -e '^Inviluppo non salvato' "$WORK/program.err"; }
asked=$(answers)
saved() {
  [ "$(errors_with 'Inviluppo salvato')" -gt 0 ] && return 0
  if [ "$(answers)" -ge "$asked" ]; then
    press "$W" S
    asked=$((asked + 1))
  fi
  return 1
}
press "$W" x
WAIT_EVERY=0.2 poll 30 saved
wait_text "$WORK/program.err" "-inviluppo.csv"
svg=$(grep -o '/[^ ]*-inviluppo\.svg$' "$WORK/program.err" | head -1)
csv=$(grep -o '/[^ ]*-inviluppo\.csv$' "$WORK/program.err" | head -1)
[ -n "$svg" ] && [ -n "$csv" ] || { fail "S: no files named on standard error"; finish; }
[[ "$(basename "$svg")" =~ ^simlinea-[0-9]{8}-[0-9]{6}-inviluppo\.svg$ ]] || fail "S: figure named '$svg'"
[ "${svg%.svg}" = "${csv%.csv}" ] || fail "S: '$svg' and '$csv' do not share one name"
[ "$(dirname "$svg")" = "$(cd "$WORK" && pwd -P)" ] || fail "S: '$svg' not in the program's folder"

# Links planted under the next names are never written through.
base=$(basename "${svg%-inviluppo.svg}")
for n in 2 3; do ln -s "$WORK/victim-$n" "$WORK/$base-$n-inviluppo.svg"; done
press "$W" s
saved_twice() { [ "$(errors_with '-inviluppo.csv')" -ge 2 ]; }
poll 30 saved_twice
second=$(grep -o '/[^ ]*-inviluppo\.svg$' "$WORK/program.err" | sed -n 2p)
[ -n "$second" ] && [ "$second" != "$svg" ] || fail "S again: no second figure"
[ ! -L "$second" ] && [ -f "$second" ] || fail "S again: '$second' is not a new file"
ls "$WORK"/victim-* >/dev/null 2>&1 && fail "S again: written through a link"
kill -0 "$pid" 2>/dev/null || fail "S ended the program"
[ -n "$(xdotool search --onlyvisible --pid "$pid" --name '^simlinea$')" ] || fail "S closed the envelope"

# --- S and Z held with Ctrl or Alt are other keys, which do nothing: only
# the plain S after them saves, and saves the envelope (Z would have put the
# chart in its place).
csv_named() { [ "$(errors_with '-inviluppo.csv')" -ge "$1" ]; }
press "$W" ctrl+s alt+s ctrl+z s
poll 30 csv_named 3
press "$W" alt+z s
poll 30 csv_named 4
[ "$(errors_with 'Inviluppo salvato')" -eq 4 ] || fail "Ctrl+S or Alt+S saved: $(errors_with 'Inviluppo salvato') saves"
[ "$(errors_with 'Carta di Smith')" -eq 0 ] || fail "Ctrl+Z or Alt+Z showed the chart"

# --- The table: its header, 20000 points from the generator (the first at
# exactly 0 m from it), where |V| and |I| are the generator's as the report
# printed them, to the load (the last exactly on it), where |V| is the typed Vc and |I| the load current the report printed.
printed() { grep -A1 -F "$1" "$WORK/program.out" | grep -o ':[0-9.]*' | head -1 | tr -d :; }
Ic=$(printed 'MODULO DELLA CORRENTE DI CARICO')
Vg=$(printed 'MODULO DELLA TENSIONE APPLICATA DAL GENERATORE')
Ig=$(printed 'MODULO DELLA CORRENTE EROGATA DAL GENERATORE')
[ "$(head -1 "$csv")" = "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A" ] \
  || fail "CSV header: $(head -1 "$csv")"
[ "$(wc -l <"$csv")" -eq 20001 ] || fail "CSV: $(wc -l <"$csv") lines"
LC_ALL=C awk -F, -v Ic="$Ic" -v Vg="$Vg" -v Ig="$Ig" 'function near(a, b) { return (a - b)^2 <= (1e-6 * b)^2 }
  NR == 2 && !($1 == 0 && near($2, 500000) && near($3, Vg) && near($4, Ig)) { print "first row " $0 }
  NR == 20001 && !($2 == 0 && near($1, 500000) && ($3 - 100)^2 < 0.25 && ($4 - Ic)^2 < 1e-4) { print "last row " $0 }
  NR > 1 && NF != 4 { print "row " NR ": " $0; exit }' "$csv" >"$WORK/csv.bad"
[ -s "$WORK/csv.bad" ] && fail "CSV: $(head -3 "$WORK/csv.bad")"

# --- The figure: XML, with its axes, curves, legend and caption.
xmllint --noout "$svg" || fail "SVG does not parse"
for id in asse-distanza asse-tensione asse-corrente curva-tensione curva-corrente estremi legenda didascalia; do
  [ "$(xmllint --xpath "count(//*[@id='$id'])" "$svg")" = 1 ] || fail "SVG: no $id"
done
grep -qF 'Zc = 50 + j30 Ω,  Vc = 100 V' "$svg" || fail "SVG: caption lacks the load"

# ticks CLASS ATTRIBUTE: "value position" for each tick of an axis.
ticks() {
  paste -d' ' <(xmllint --xpath "//*[@class='$1']/*[local-name()='text']/text()" "$svg") \
    <(xmllint --xpath "//*[@class='$1']/*[local-name()='line'][last()]/@$2" "$svg" | grep -o '"[^"]*"' | tr -d '"')
}
# The unit's power of ten from an axis title such as "|V| (kV)".
factor() {
  case "$(xmllint --xpath "//*[@id='$1']/*[local-name()='text']/text()" "$svg" | sed 's/.*(\(.*\)[VA])/\1/')" in
    p) echo 1e-12 ;; n) echo 1e-9 ;; µ) echo 1e-6 ;; m) echo 1e-3 ;; "") echo 1 ;;
    k) echo 1e3 ;; M) echo 1e6 ;; G) echo 1e9 ;; T) echo 1e12 ;; *) echo 0 ;;
  esac
}
points() { xmllint --xpath "//*[@id='$1']/*/@points" "$svg" | grep -o '[-0-9.]*,[-0-9.]*'; }
ticks tacca-x x1 >"$WORK/x.ticks"
ticks tacca-v y1 >"$WORK/v.ticks"
ticks tacca-i y1 >"$WORK/i.ticks"
[ "$(head -1 "$WORK/x.ticks" | cut -d' ' -f1)" = 0 ] || fail "SVG: distance axis does not start at 0"
points curva-tensione >"$WORK/v.points"
points curva-corrente >"$WORK/i.points"
[ "$(wc -l <"$WORK/v.points")" -eq 20000 ] && [ "$(wc -l <"$WORK/i.points")" -eq 20000 ] \
  || fail "SVG: $(wc -l <"$WORK/v.points") and $(wc -l <"$WORK/i.points") points"
# Each point where the axes' first and last ticks put the table's row,
# within the figure's rounding to a hundredth.
tail -n +2 "$csv" | paste -d, - "$WORK/v.points" "$WORK/i.points" | LC_ALL=C awk -F, \
  -v fv="$(factor asse-tensione)" -v fi="$(factor asse-corrente)" \
  -v x="$(sed -n '1p;$p' "$WORK/x.ticks" | xargs)" -v v="$(sed -n '1p;$p' "$WORK/v.ticks" | xargs)" \
  -v i="$(sed -n '1p;$p' "$WORK/i.ticks" | xargs)" '
  function at(t, value,   a) { split(t, a, " "); return a[2] + (value - a[1]) * (a[4] - a[2]) / (a[3] - a[1]) }
  function off(a, b) { return a > b ? a - b : b - a }
  { e = off($5, at(x, $1 / 1000)); e2 = off($6, at(v, $3 / fv)); e3 = off($7, at(x, $1 / 1000)); e4 = off($8, at(i, $4 / fi))
    if (e2 > e) e = e2; if (e3 > e) e = e3; if (e4 > e) e = e4
    if (e > worst) worst = e
    if (e > 0.05) bad++ }
  END { if (bad || NR != 20000) print bad + 0 " of " NR " points off, the worst by " worst }' >"$WORK/svg.bad"
[ -s "$WORK/svg.bad" ] && fail "SVG curves against the CSV: $(cat "$WORK/svg.bad")"

"$HELPERS/simlinea_xclose" "$W"
finished "$pid"
expect_status program 0

# --- --schermo-intero: the window opens on the whole display.
background fullscreen "$WORK/keys" "$PROG" --schermo-intero
printf "x${LINE}\n${LOAD}\n\n\n\n\n\n" >&5
W=$(window_of "$bg_pid")
[ -n "$W" ] && wait_size "$W" "$DISPLAY_SIZE"
press "$W" F11
wait_size "$W" 640x480
"$HELPERS/simlinea_xclose" "$W"
finished "$bg_pid"
expect_status fullscreen 0
exec 5>&-
finish
