# Two whole passes typed as a student would, in a real terminal: numbers
# with Enter, one corrected with Backspace, one recalled with Up (the value
# typed at the same prompt) and cleared with Ctrl-U, Enter at each pause, a key to stop the animation (which the
# envelope then takes), a key at the decision for the second pass, then e.
# The graphics run on the headless driver; leaving at the decision clears
# the screen.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"

# The headless driver shows nothing, and the terminal keeps the last page
# all through the plots: nothing tells when the animation runs or the
# envelope is done. These sleeps stay as a student's pace, so that each key
# comes where a student's would (keys typed earlier would wait for the same
# reads: the outcome is the same either way).
rest_of_pass() {
  rest_of_report
  sleep 0.5; keys x     # stops the animation; the envelope takes this key
  sleep 1.8             # the envelope is drawn, the decision waits
}

start_in_terminal SDL_VIDEODRIVER=dummy
wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys Enter
wait_for 'ZIONE LUNGO LA LINEA) :'
keys 1 2 BSpace 0
wait_for 'ZIONE LUNGO LA LINEA) :10'
keys Enter
yellow_on_blue || fail "report not yellow on blue"
rest_of_pass
keys z                  # the decision: another pass
wait_for 'SIMULAZIONE DI UNA LINEA'
keys Enter
wait_for 'ZIONE LUNGO LA LINEA) :'
keys Up
wait_prompt 'ZIONE LUNGO LA LINEA) :10'   # R's own, not the 100 typed last for Vc
keys C-u
keys -l 10
keys Enter
rest_of_pass
keys e
wait_exit 0
# Leaving from the decision: back to text mode, the screen cleared.
screen | grep -q '[^ ]' && fail "screen not cleared after e at the decision"
finish
