# The main loop and the console with piped keystrokes: exact bytes, exit
# status, and no escape sequence ever written into a pipe.
source "$(dirname "$0")/lib/common.sh"

# The example line of the report, then a load; Enter at each pause.
LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
PAUSES_TO_END='\n\n\n\n\n'   # load page (2) and waves page (3); the powers page's key follows

run title_e 'e'
expect_status title_e 0
expect_same title_e "$DATA/title.txt"

run title_eof ''
expect_status title_eof 0
expect_same title_eof "$DATA/title.txt"

for first in 'E' '\r' ' ' '\n' '\033[A'; do
  run "continue" "$first"
  expect_status "continue $first" 0
  expect_text continue '  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n'
done

run report_e "x${LINE}\n${LOAD}${PAUSES_TO_END}e"
expect_status report_e 0
tail -c 44 "$WORK/report_e.out" | cmp -s - <(printf '  PREMERE INVIO PER CONTINUARE, e PER USCIRE') \
  || fail "report_e: does not end at the last prompt"
[ "$(count_text report_e 'SIMULAZIONE DI UNA LINEA')" -eq 1 ] || fail "report_e: a second pass began"

run invalid "x\nabc\n10\n40\n1\n0,4\n1000\n2\n"
expect_text invalid "ZIONE LUNGO LA LINEA) :\n  VALORE NON VALIDO, REINSERIRE:\n  CAPACITA'  KILOMETRICA"
expect_text invalid 'LA VELOCITA'"'"' DI FASE VALE V = 1/√(LC) 250000.000000 (km/s)'
[ "$(count_text invalid 'VALORE NON VALIDO')" -eq 1 ] || fail "invalid: notice count"

# Through the plots with the headless graphics driver: the first key stops
# the animation and is taken by the envelope, the second decides.
run decision_e "x${LINE}\n${LOAD}${PAUSES_TO_END}\nxe" SDL_VIDEODRIVER=dummy
expect_status decision_e 0
[ "$(count_text decision_e 'SIMULAZIONE DI UNA LINEA')" -eq 1 ] || fail "decision_e: passes"

run second_pass "x${LINE}\n${LOAD}${PAUSES_TO_END}\nxEe" SDL_VIDEODRIVER=dummy
expect_status second_pass 0
[ "$(count_text second_pass 'SIMULAZIONE DI UNA LINEA')" -eq 2 ] || fail "second_pass: passes"

for f in "$WORK"/*.out; do
  grep -q $'\033' "$f" && fail "$(basename "$f"): escape sequence in piped output"
done
finish
