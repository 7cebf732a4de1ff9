# The console in a real terminal: yellow on blue, typed digits echoed and
# editable, and the terminal's settings as they were after every way out.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }

start_in_terminal
wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
yellow_on_blue || fail "title not yellow on blue"
keys e
wait_exit 0

# Typing at a number prompt: echoed, Backspace edits, then Ctrl-C.
start_in_terminal
wait_for 'PREMERE INVIO'
keys Enter
wait_for 'ZIONE LUNGO LA LINEA) :'
keys 1 2 BSpace 0
wait_for 'ZIONE LUNGO LA LINEA) :10'
keys Enter
wait_for 'CAPACITA'
keys C-c
wait_exit 130

# SIGTERM, hang-up, SIGQUIT and SIGPIPE while waiting for a key.
for sig in TERM HUP QUIT PIPE; do
  start_in_terminal
  wait_for 'PREMERE INVIO'
  pkill -"$sig" -P "$(tm display-message -p "#{pane_pid}")" || fail "no program to signal"
  wait_exit $((128 + $(kill -l "$sig")))
done

# NO_COLOR: the same screen without colours.
start_in_terminal NO_COLOR=1
wait_for 'PREMERE INVIO'
screen -e | grep -F 'SIMULAZIONE' | grep -q $'\033\\[4' && fail "NO_COLOR: colours used"
keys e
wait_exit 0
# Keys typed at the terminal, the report in a file: edits write nothing
# there, so the file is the report of the same values piped in.
REDIRECT=">$WORK/typed.txt"
start_in_terminal
wait_key_mode
keys Enter
keys 1 2 BSpace 0 Enter
keys 4 C-u 4 0 Enter
keys 1 Enter
keys Up Up Down Up C-u
keys -l 0.4
keys Enter
keys -l 1000
keys Enter 2 Enter
# Every key taken: the file ends at the pause after the length, in metres.
length_then_pause() {
  [ "$(sed 's/[[:space:]]*$//' "$WORK/typed.txt" 2>/dev/null | grep -v '^$' | tail -2 | paste -sd '|')" = \
    "  LA LUNGHEZZA DELLA LINEA VALE 500000.000000 (m)|  PREMERE INVIO PER CONTINUARE" ]
}
wait_until 30 length_then_pause
keys C-c
wait_exit 130
REDIRECT=""
printf '\n10\n40\n1\n0.4\n1000\n2\n' | "$PROG" >"$WORK/piped.txt"
cmp -s "$WORK/typed.txt" "$WORK/piped.txt" || { fail "typed report differs from the piped one"; diff <(cat -A "$WORK/piped.txt") <(cat -A "$WORK/typed.txt") | head -5 >&2; }

# Ctrl-Z: the terminal is the shell's while the program is stopped; fg
# (SIGCONT) gives back key mode and the page's colours.
start_in_terminal
wait_for 'PREMERE INVIO'
keys Enter
wait_for 'ZIONE LUNGO LA LINEA) :'
pid=$(program_pid)
keys C-z
stopped() { [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" = T ]; }
wait_until 30 stopped
[ "$(terminal_modes)" = "$(cat "$WORK/stty.before")" ] || fail "stopped: terminal not restored"
kill -CONT -- "-$(tm display-message -p "#{pane_pid}")"
wait_key_mode
keys 1 0
wait_for 'ZIONE LUNGO LA LINEA) :10'
yellow_on_blue || fail "after fg: the page is not yellow on blue"
keys C-c
wait_exit 130

# A terminal that understands no sequences (TERM dumb, or no TERM): plain
# text, no colour and no clearing.
for term in TERM=dumb "-u TERM"; do
  start_in_terminal $term
  wait_for 'PREMERE INVIO'
  screen -e | grep -q $'\033' && fail "$term: sequences written"
  keys e
  wait_exit 0
done
finish
