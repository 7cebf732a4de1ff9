# A whole session as a student has it: the report typed in a real terminal,
# the window appearing with the animation, a key typed in the window
# stopping it, the envelope drawn over about a second, its F12 screenshot
# equal to the page the program computes in memory, then the window's close
# button ending the program with status 0 and the terminal as it was; then
# Ctrl-C in the window.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/tmux.sh"
trap 'stop_terminals; stop_all' EXIT
start_xvfb

# The reference: the same keystrokes on the in-memory screen alone.
"$HELPERS/simlinea_envelope_page" 'x10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\nx' "$WORK/envelope.ppm" \
  || fail "no reference page"
as_shown "$WORK/envelope.ppm" "$WORK/envelope.png"

start_in_terminal DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$WORK"
wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys Enter
number 'ZIONE LUNGO LA LINEA) :' 10
rest_of_report
W=$(window_named)
[ -n "$W" ] || { fail "no window with the animation"; finish; }
wait_until 30 moving "$(screen_sum)"  # the animation runs
press "$W" x   # stops the animation; the envelope is drawn, then waits

# shoot: F12 in the window; the new screenshot's differing pixels against
# the page in memory in $diff.
shot_saved() { shot=$(ls "$WORK"/simlinea-*.png 2>/dev/null | head -1); [ -n "$shot" ]; }
shoot() {
  rm -f "$WORK"/simlinea-*.png
  press "$W" F12
  diff=missing
  wait_until 30 shot_saved && diff=$(/usr/bin/compare -metric AE "$shot" "$WORK/envelope.png" null: 2>&1)
}
complete() { shoot; [ "$diff" = 0 ]; }
# The drawing takes about a second, its frames held although the key that
# stopped the animation waits meanwhile: a moment after the key it is not
# complete yet (this sleep is the test: the drawing takes its time); then
# shoot until it is, every half second (each shot a message in the terminal).
sleep 0.2
shoot
[ "$diff" != 0 ] || fail "the envelope was complete at once: its frames were not held"
WAIT_EVERY=0.5 poll 30 complete
[ "$diff" = 0 ] || fail "envelope screenshot against the page in memory: $diff"
# Reported on standard error, the terminal: the full path on a line of its own.
wait_for 'Schermata salvata:'
screen | grep -q '^Schermata salvata: *$' || fail "the screenshot message does not start a line of its own"
screen | grep -qx "$WORK/simlinea-[0-9]\{8\}-[0-9]\{6\}\(-[0-9]*\)\?\.png *" \
  || fail "the screenshot's full path is not on a line of its own"
screen -S -200 | grep -qF 'ROS = Vmax/Vmin' || fail "the report left the terminal"
"$HELPERS/simlinea_xclose" "$W"
wait_exit 0

# Ctrl-C typed in the window, during the animation: status 130 and the
# terminal as it was, as with Ctrl-C in the terminal.
start_in_terminal DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$WORK"
wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys -l $'x10\r40\r1\r0.4\r1000\r2\r\r50\r30\r100\r\r\r\r\r\r\r'
W=$(window_named)
[ -n "$W" ] && press "$W" ctrl+c
wait_exit 130
finish
