# The session written with --rapporto: typed in a real terminal (values
# corrected with Backspace and Ctrl-U, a word that is not a number) and piped
# in from a file, the report file holds the screen's text, typed values and
# all, as plain UTF-8 text; after a Ctrl-C at a pause it holds the screen up
# to that pause; a file that cannot be created stops the program before the
# title page.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"

# The text of a report or of a screen, compared line by line: trailing
# spaces dropped, runs of empty lines as one (the terminal keeps in its
# history no empty lines at the bottom of a screen it clears), none at the
# start or the end.
text_of() { sed 's/[[:space:]]*$//' "$1" | cat -s | sed '/./,$!d' | sed '${/^$/d}'; }

# same_text NAME FILE SCREEN: FILE holds the text SCREEN showed, beside the
# lines a report adds (report_pages), as plain UTF-8 text without control
# characters.
same_text() {
  if ! diff <(text_of "$3") <(report_pages "$2" >"$WORK/$1.pages"; text_of "$WORK/$1.pages") >"$WORK/$1.diff"; then
    fail "$1: the report file differs from the screen"
    head -20 "$WORK/$1.diff" >&2
  fi
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$2" && fail "$1: a control character in the report file"
  iconv -f UTF-8 -t UTF-8 "$2" >/dev/null 2>&1 || fail "$1: the report file is not UTF-8"
}

has_line() {  # NAME FILE TEXT
  grep -qxF -- "$3" "$2" || fail "$1: no line '$3'"
}

whole_screen() { screen -J -S - >"$WORK/$1"; }

# run_args NAME KEYS ARGS...: as run, with the program's arguments.
run_args() {
  local name=$1 keys=$2
  shift 2
  printf "$keys" | timeout 60 "$PROG" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
  status=$?
}

# The example line up to its first pause: R corrected with Backspace, C
# with Ctrl-U.
typed_line() {
  wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
  keys Enter
  wait_for 'ZIONE LUNGO LA LINEA) :'
  keys 1 2 BSpace 0
  wait_for 'ZIONE LUNGO LA LINEA) :10'
  keys Enter
  wait_for 'nF/Km):'
  keys -l 99
  wait_for 'nF/Km):99'
  keys C-u
  keys -l 40
  keys Enter
  wait_for 'G (da 1e-4'
  number 'ZIONE LUNGO LA LINEA) :' 1
  number 'mH/Km):' 0.4
  number 'FREQUENZA, F (Hz):' 1000
  number '(<=10):' 2
  wait_for '  PREMERE INVIO PER CONTINUARE'
}

# --- Typed to the end of the report, where `e` leaves and the terminal
# keeps the whole session.
REDIRECT="--rapporto $WORK/typed.txt" start_in_terminal
typed_line
pause
number 'Rc(OHM):' 50
number 'Xc (OHM):' abc
number 'REINSERIRE:' 30
number 'Vc (V):' 100
pause; pause; pause; pause; pause
wait_for "TRA L'INGRESSO E L'USCITA DELLA LINEA:"
wait_prompt 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
keys e
wait_exit 0
whole_screen typed.screen
same_text typed "$WORK/typed.txt" "$WORK/typed.screen"
for line in "  ZIONE LUNGO LA LINEA) :10" "  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):40" \
  "  PARTE IMMAGINARIA (REATTANZA) DELL'IMPEDENZA DI CARICO, Xc (OHM):abc" \
  "  VALORE NON VALIDO, REINSERIRE:30" "  PREMERE INVIO PER CONTINUARE, e PER USCIRE"; do
  has_line typed "$WORK/typed.txt" "$line"
done
grep -qF -e 'nF/Km):99' -e 'LINEA) :12' "$WORK/typed.txt" && fail "typed: a value edited away is in the report file"

# --- The same values from a pipe: nothing echoed, the same report file.
run_args piped '\n10\n40\n1\n0.4\n1000\n2\n\n50\nabc\n30\n100\n\n\n\n\n\ne' --rapporto "$WORK/piped.txt"
expect_status piped 0
cmp -s <(tail -n +2 "$WORK/piped.txt") <(tail -n +2 "$WORK/typed.txt") ||
  fail "piped: report file differs from the typed one (its first line aside)"
grep -q 'LINEA) :10' "$WORK/piped.out" && fail "piped: typed values echoed into the pipe"

# --- Pass after pass: two whole passes through the plots (on the headless
# driver), the second with another length, then e at the third title.
PASS='x10\n40\n1\n0.4\n1000\n%s\n\n50\n30\n100\n\n\n\n\n\n\nxy'
printf "$(printf "$PASS" 2)$(printf "$PASS" 0.5)e" | SDL_VIDEODRIVER=dummy timeout 60 "$PROG" \
  --rapporto "$WORK/passes.txt" >"$WORK/passes.out" 2>"$WORK/passes.err"
status=$?
expect_status passes 0
[ "$(grep -c 'SIMULAZIONE DI UNA LINEA' "$WORK/passes.txt")" -eq 3 ] || fail "passes: not three title pages"
has_line passes "$WORK/passes.txt" "  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):2"
has_line passes "$WORK/passes.txt" "  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):0.5"
[ "$(grep -c 'Vc (V):100$' "$WORK/passes.txt")" -eq 2 ] || fail "passes: Vc not in both passes"
# Each pass numbered once its title's key is pressed: two, not the third
# title left with e; nothing saved, nothing listed.
[ "$(grep -x -- '--- simulazione [0-9]* ---' "$WORK/passes.txt" | tr '\n' ,)" = "--- simulazione 1 ---,--- simulazione 2 ---," ] ||
  fail "passes: not the two passes numbered"
grep -A2 -- '--- simulazione' "$WORK/passes.txt" | grep -c 'INSERIRE I VALORI DELLE COSTANTI PRIMARIE' | grep -qx 2 ||
  fail "passes: a pass's number not right before its first page"
grep -q 'file salvati' "$WORK/passes.txt" && fail "passes: files listed where none was saved"

# --- Ctrl-C at a pause: the file holds the screen up to it.
REDIRECT="--rapporto=$WORK/cut.txt" start_in_terminal
typed_line
# At the pause the program has flushed the file: the key comes at the pause.
wait_until 30 ends_with "$WORK/cut.txt" "  PREMERE INVIO PER CONTINUARE"
keys C-c
wait_exit 130
whole_screen cut.screen
same_text cut "$WORK/cut.txt" "$WORK/cut.screen"
[ "$(text_of "$WORK/cut.txt" | tail -1)" = "  PREMERE INVIO PER CONTINUARE" ] || fail "cut: the file does not end at the pause"

# --- An existing file is truncated; a file that cannot be created stops
# the program before the title page, with one line on standard error.
printf 'an older session\n%.0s' $(seq 100) >"$WORK/old.txt"
run_args old 'e' --rapporto "$WORK/old.txt"
expect_status old 0
cmp -s <(tail -n +2 "$WORK/old.txt") "$DATA/title.txt" || fail "old: the file is not the title page alone"
grep -qx 'simlinea [0-9.]* - sessione del [0-9/]*, ore [0-9:]*' <(head -1 "$WORK/old.txt") ||
  fail "old: the first line does not name the program and the moment"
for bad in "$WORK/no/such/folder.txt:cartella inesistente" "$WORK:è una cartella"; do
  run_args refused 'e' --rapporto "${bad%%:*}"
  expect_status "refused ${bad%%:*}" 2
  [ -s "$WORK/refused.out" ] && fail "refused: the program printed before stopping"
  want="simlinea: impossibile creare il rapporto ${bad%%:*}: ${bad#*:}"
  [ "$(cat "$WORK/refused.err")" = "$want" ] || fail "refused: '$(cat "$WORK/refused.err")', expected '$want'"
done
run_args help '' --help
expect_status help 0
for text in '--rapporto FILE' '--schermo-intero' 'F11 passa' 'F1 mostra' 'S, con'; do
  grep -qF -- "$text" "$WORK/help.out" || fail "--help says nothing of '$text'"
done
for args in "--rapporto" "--nessuna" "extra"; do
  run_args usage 'e' $args
  expect_status "usage $args" 2
  [ "$(wc -l <"$WORK/usage.err")" -eq 1 ] || fail "usage $args: not one line on standard error"
done
finish
