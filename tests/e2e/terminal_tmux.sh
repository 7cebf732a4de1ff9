# The console in a real terminal: yellow on blue, typed digits echoed and
# editable, and the terminal's settings as they were after every way out.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }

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

# SIGTERM and hang-up while waiting for a key.
for sig in TERM HUP; do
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
finish
