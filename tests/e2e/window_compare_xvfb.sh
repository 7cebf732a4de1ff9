# Two passes of the real program in a window on a private X server, the same
# line with two loads: on the second envelope, C draws the first pass's
# under it and A the values on the axes (which A shows and hides in the
# animation too); the F12 screenshot is then the page
# the program computes in memory for both passes with both shown, and,
# pressed again, the page of the second envelope alone, every pixel as it
# was. C in the first pass changes nothing and says why.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb

LINE='10\n40\n1\n0.4\n50000\n2\n'
FIRST="x${LINE}\n50\n30\n100\n\n\n\n\n\n\n"
SECOND="x${LINE}\n1000\n0\n100\n\n\n\n\n\n\n"
"$HELPERS/simlinea_envelope_page" --previous "$FIRST" --compare --values "${SECOND}x" "$WORK/both.ppm" \
  || fail "no reference page with both envelopes"
"$HELPERS/simlinea_envelope_page" "${SECOND}x" "$WORK/alone.ppm" || fail "no reference page"
cmp -s "$WORK/both.ppm" "$WORK/alone.ppm" && fail "the two references are the same page"
as_shown "$WORK/both.ppm" "$WORK/both.png"
as_shown "$WORK/alone.ppm" "$WORK/alone.png"

program_window "$FIRST"
[ -n "$W" ] || { fail "no window"; finish; }

# same_as PNG: F12 until the screenshot is the page as shown, PNG (each shot replaces
# the one before). magentas: F12, then the count of the screenshot's pixels
# in the axes' values' colour, light magenta, which nothing else uses.
shot_saved() { shot=$(ls "$WORK"/simlinea-*.png 2>/dev/null | head -1); [ -n "$shot" ]; }
new_shot() {
  rm -f "$WORK"/simlinea-*.png
  press "$W" F12
  wait_until 30 shot_saved
}
same_as() {
  new_shot || return 1
  diff=$(/usr/bin/compare -metric AE "$shot" "$1" null: 2>&1)
  [ "$diff" = 0 ]
}
magentas() { new_shot && /usr/bin/convert "$shot" txt:- | grep -ci '#FF55FF'; }
values_shown() { [ "$(magentas)" -gt 300 ] 2>/dev/null; }
values_hidden() { [ "$(magentas)" = 0 ]; }

# A in the animation: its values in the margins, then gone again.
wait_until 30 moving "$(screen_sum)"
press "$W" A
poll 30 values_shown || fail "A: no values on the animation's axes"
press "$W" a
poll 30 values_hidden || fail "A again: values left on the animation's axes"
press "$W" x  # the envelope of the first load
press "$W" c
wait_text "$WORK/program.err" "Nessuna simulazione precedente da confrontare"
press "$W" y  # the next pass
second_pass() { [ "$(count_text program 'SIMULAZIONE DI UNA LINEA')" -ge 2 ]; }
poll 30 second_pass || fail "no second pass"
printf "$SECOND" >&5
poll 30 test -n "$(xdotool search --onlyvisible --pid "$pid" --name '^simlinea$' 2>/dev/null)"
press "$W" x  # the envelope of the second load
press "$W" C A

WAIT_EVERY=0.5 poll 30 same_as "$WORK/both.png" || fail "C and A: $diff pixels differ from both envelopes with the values"
press "$W" c a
WAIT_EVERY=0.5 poll 30 same_as "$WORK/alone.png" || fail "C and A again: $diff pixels differ from the envelope alone"
"$HELPERS/simlinea_xclose" "$W"
finished "$pid"
expect_status program 0
exec 5>&-
finish
