# Typed in a real terminal: Escape goes back two prompts, to C and its 40
# ready to edit, which is edited in the middle into 160; G's 1 comes back
# ready and Enter keeps it, and the phase velocity is printed again from
# the new C. A frequency typed with another quantity's unit is refused with
# its reason on the screen, which leaves once 1 kHz is taken. At Vc, Escape
# three times leads back over Xc and Rc to the length on the page before;
# the length is edited, and the load's values come back ready.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"

# answer PROMPT VALUE: at the new prompt PROMPT, VALUE and Enter.
answer() {
  wait_prompt "$1" || return 1
  keys -l "$2"
  keys Enter
}

REDIRECT="--rapporto $WORK/report.txt" start_in_terminal
pause 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
answer 'ZIONE LUNGO LA LINEA) :' 10
answer 'nF/Km):' 40
answer 'ZIONE LUNGO LA LINEA) :' 1
wait_prompt 'mH/Km):'
keys Escape
wait_prompt 'ZIONE LUNGO LA LINEA) :1'      # G, ready
keys Escape
wait_prompt 'nF/Km):40'                     # C, ready
keys Home 1 End BSpace BSpace
keys -l 60
wait_prompt 'nF/Km):160'
keys Enter
wait_prompt 'ZIONE LUNGO LA LINEA) :1'
keys Enter
answer 'mH/Km):' 0,4
wait_for 'LA VELOCITA'"'"' DI FASE VALE V = 1/√(LC) 125000.000000 (km/s)'   # 1/sqrt(0.4 mH * 160 nF) per km
answer 'FREQUENZA, F (Hz):' '40 nF'
wait_prompt 'VALORE NON VALIDO, REINSERIRE:'
shows "  UNITA' NON VALIDA QUI: SI ASPETTA Hz" || fail "no reason for a capacitance's unit at F"
keys -l '1 kHz'
keys Enter
wait_for "LA LUNGHEZZA D'ONDA LAMBDA VALE:125000.000000 (m)"
shows "SI ASPETTA Hz" && fail "the reason stayed once the frequency was taken"
answer '(<=10):' 2
pause
answer 'Rc(OHM):' 50
answer 'Xc (OHM):' 30
wait_prompt 'Vc (V):'
keys Escape
wait_prompt 'Xc (OHM):30'
keys Escape
wait_prompt 'Rc(OHM):50'
keys Escape
wait_prompt '(<=10):2'                      # the length, on the page before
keys BSpace 1 Enter
pause
wait_prompt 'Rc(OHM):50'
keys Enter
wait_prompt 'Xc (OHM):30'
keys Enter
answer 'Vc (V):' 100
pause; pause; pause; pause; pause
wait_prompt 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys e
wait_exit 0

# The report holds the session as the screen showed it: both Zo lines of
# 50 ohm (sqrt(0.4 mH / 160 nF)), the length taken last, one refusal.
R=$WORK/report.txt
[ "$(grep -c "L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE 50.000000 (OHM)" "$R")" -eq 2 ] || fail "Zo is not printed at each pass over the load page"
grep -qxF '  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):1' "$R" || fail "the length edited is not in the report"
grep -qxF "  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):160" "$R" || fail "C edited is not in the report"
grep -qxF '  FREQUENZA, F (Hz):40 nF' "$R" || fail "the refused line is not in the report"
grep -qxF '  VALORE NON VALIDO, REINSERIRE:1 kHz' "$R" || fail "the frequency taken is not in the report"
[ "$(grep -c 'VALORE NON VALIDO' "$R")" -eq 1 ] || fail "refusals in the report: $(grep -c 'VALORE NON VALIDO' "$R")"
# |Gamma| of 50 + j30 on 50 ohm: 30 / sqrt(100^2 + 30^2) = 0.287348
grep -qF '(0 <= R <= 1):0.28734' "$R" || fail "the reflection coefficient is not the new line's"
finish
