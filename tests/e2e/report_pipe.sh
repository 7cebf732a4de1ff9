# A whole report piped through the program, compared byte for byte: the
# example line (R 10, C 40, G 1, L 0.4, F 1000) two wavelengths long, with a
# load of 50 + j30 ohm at 100 V, Enter at every pause and `e` at the last
# prompt. Nothing is echoed into a pipe, so each prompt is followed directly
# by the page's next line end.
source "$(dirname "$0")/lib/common.sh"

LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
PAUSES='\n\n\n\n\n'  # load page (2) and waves page (3)

run example "\n${LINE}\n${LOAD}${PAUSES}e"
expect_status example 0
expect_same example "$DATA/report_example.txt"

# A capacitance of 0, -40 and 1e999 and an inductance of 0 are refused, each
# with the rest of its line, and asked again; the values typed next are used.
run refused "\n10\n0\n-40 55\n1e999\n40\n1\n0 0.4\n0,4\n1000\n2\n\n${LOAD}${PAUSES}e"
expect_status refused 0
AGAIN='\n  VALORE NON VALIDO, REINSERIRE:'
expect_text refused "  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):${AGAIN}${AGAIN}${AGAIN}\n  CONDUTTANZA"
expect_text refused "  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):${AGAIN}\n\n"
# Past the prompts, the report is the example's own.
cmp -s <(sed -n '/LA VELOCITA/,$p' "$WORK/refused.out") <(sed -n '/LA VELOCITA/,$p' "$DATA/report_example.txt") \
  || fail "refused: the report differs from the example's"

# What no line can have, at every other prompt that refuses it: R -1, G
# nan, F 0 and -1000, lengths 0, 11 and 10.5, Rc -50, Xc inf, Vc 0 and -100;
# each is asked again and the value after it is taken: the whole report,
# once the eleven notices are taken out, is the example's.
run nonsense "\n-1\n10\n40\nnan\n1\n0.4\n0\n-1000\n1000\n0\n11\n10.5\n2\n\n-50\n50\ninf\n30\n0\n-100\n100\n${PAUSES}e"
expect_status nonsense 0
[ "$(count_text nonsense 'VALORE NON VALIDO, REINSERIRE:')" -eq 11 ] || fail "nonsense: $(count_text nonsense 'VALORE NON VALIDO') refusals"
cmp -s <(perl -0pe 's/\n  VALORE NON VALIDO, REINSERIRE://g' "$WORK/nonsense.out") "$DATA/report_example.txt" ||
  fail "nonsense: the report differs from the example's"
finish
