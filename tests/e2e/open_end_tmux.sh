# Typed in a real terminal: "aperto" at Rc makes the load an open circuit,
# so Xc is not asked and Vc comes next; Escape at Vc goes back over Xc to
# Rc, with "aperto" ready; a resistance typed there brings Xc back, and
# Escape there leads to Rc again, made open once more. An open end of a
# quarter wavelength of lossless line: the generator sees a short, Zi = 0.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"

answer() {
  wait_prompt "$1" || return 1
  keys -l "$2"
  keys Enter
}

REDIRECT="--rapporto $WORK/report.txt" start_in_terminal
pause 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
answer 'ZIONE LUNGO LA LINEA) :' 0
answer 'nF/Km):' 40
answer 'ZIONE LUNGO LA LINEA) :' 0
answer 'mH/Km):' 0,4
answer 'FREQUENZA, F (Hz):' '1 MHz'
answer '(<=10):' 0,25
pause
answer 'Rc(OHM):' aperto
wait_prompt 'Vc (V):'
shows 'Xc (OHM):' && fail "Xc asked for an open end"
keys Escape
wait_prompt 'Rc(OHM):aperto'               # back over Xc, the word ready
keys C-u
keys -l 50
keys Enter
wait_prompt 'Xc (OHM):'
keys Escape
wait_prompt 'Rc(OHM):50'
keys C-u
keys -l inf
keys Enter
answer 'Vc (V):' 10
pause
wait_for "IL CARICO E' UN CIRCUITO APERTO"
pause; pause; pause; pause
wait_prompt 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys e
wait_exit 0

R=$WORK/report.txt
grep -qxF "  IL CARICO E' UN CIRCUITO APERTO: Zc INFINITA, NESSUNA CORRENTE (Ic = 0)" "$R" || fail "no open-circuit line"
grep -qxF "  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:0.000000 +0.000000 j (OHM)" "$R" || fail "Zi of a quarter-wave open end is not 0"
grep -qxF "  MODULO DEL COEFFICIENTE DI RIFLESSIONE (0 <= R <= 1):1.000000" "$R" || fail "|Gamma| is not 1"
grep -qxF "  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):inf" "$R" || fail "the open end typed is not in the report"
finish
