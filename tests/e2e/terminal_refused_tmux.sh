# Typed in a real terminal as a student would: a frequency of 0 and a
# length of 11 are refused, each with its notice, and asked again; then a
# short circuit (Rc and Xc 0), whose prompt asks for the short's current,
# which is the waves page's phase reference. e at the last prompt.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"

start_in_terminal
wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys Enter
number 'ZIONE LUNGO LA LINEA) :' 0
number 'nF/Km):' 40
wait_for 'G (da 1e-4'
number 'ZIONE LUNGO LA LINEA) :' 0
number 'mH/Km):' 0.4
number 'FREQUENZA, F (Hz):' 0
wait_for 'FREQUENZA, F (Hz):0'
wait_for 'VALORE NON VALIDO, REINSERIRE:'
keys -l 1000000; keys Enter
number '(<=10):' 11
wait_for '(<=10):11'
wait_for 'VALORE NON VALIDO, REINSERIRE:'
keys -l 0.25; keys Enter
pause
number 'Rc(OHM):' 0
number 'Xc (OHM):' 0
number 'NEL CORTOCIRCUITO Ic (A):' 2
pause; pause          # the load page
wait_for 'SI ASSUME COME VETTORE DI RIFERIMENTO LA CORRENTE Ic'
wait_for 'RISPETTO A Ic:-180.000000'   # V- = -Zo Ic / 2
screen | grep -q 'RISPETTO A Vc' && fail "the short's waves are referred to Vc"
pause; pause; pause   # the waves page
wait_for 'TRA L'"'"'INGRESSO E L'"'"'USCITA DELLA LINEA:'
keys e
wait_exit 0
finish
