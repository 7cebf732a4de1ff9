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
finish
