# A real terminal for the program: a private tmux server, 80x25, a new one
# (on a socket of its own) for every run, so that no run meets the previous
# server still shutting down.
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
TMUX_RUNS=0
TMUX_SOCK="simlinea-test-$$-0"
tm() { tmux -L "$TMUX_SOCK" "$@"; }
stop_terminals() {
  for n in $(seq 0 "$TMUX_RUNS"); do tmux -L "simlinea-test-$$-$n" kill-server 2>/dev/null; done
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/simlinea-test-$$-"*
}
trap 'stop_terminals; rm -rf "$WORK"' EXIT

# start_in_terminal [ENV...]: runs the program in a fresh pane; stty
# snapshots are taken just before and just after, by a plain shell. The
# words in $REDIRECT (say ">file") follow the program's name; a signal that
# dumps core leaves no file.
REDIRECT=""
start_in_terminal() {
  tm kill-server 2>/dev/null
  TMUX_RUNS=$((TMUX_RUNS + 1))
  TMUX_SOCK="simlinea-test-$$-$TMUX_RUNS"
  rm -f "$WORK/rc" "$WORK/stty.before" "$WORK/stty.after"
  ANSWERED=""
  # (the pane's last `sleep` only keeps its terminal, whose settings are read)
  tm -f /dev/null new-session -d -x 80 -y 25 \
    "cd $WORK; ulimit -c 0; trap : INT QUIT; stty -g >$WORK/stty.before; env $* $PROG $REDIRECT; echo \$? >$WORK/rc; stty -g >$WORK/stty.after; sleep 600"
  tm set-option -g remain-on-exit on >/dev/null
}

screen() { tm capture-pane -p "$@"; }

# program_pid: the program's process id, the pane shell's only child.
program_pid() { pgrep -P "$(tm display-message -p "#{pane_pid}")" | head -1; }

# terminal_modes: the pane terminal's settings as stty -g prints them.
terminal_modes() { stty -g -F "$(tm display-message -p "#{pane_tty}")"; }

shows() { screen | grep -qF -- "$1"; }

# wait_for TEXT: until the screen shows TEXT (30 s at most, for loaded machines).
wait_for() {
  poll 30 shows "$1" && return 0
  fail "screen never showed '$1'"
  screen >&2
  return 1
}

# pane_state: what tells one moment of the pane from another: the lines gone
# into its history, the cursor, the screen.
pane_state() { tm display-message -p '#{history_size} #{cursor_x},#{cursor_y}'; screen; }

# at_prompt TEXT: the last line written, the last that is not blank on the
# screen, ends with TEXT, and the pane has changed since the last prompt
# answered (so that the same prompt still showing is not taken for the
# next). The state seen is left in $PROMPT_STATE.
ANSWERED=""
at_prompt() {
  PROMPT_STATE=$(pane_state)
  [ "$PROMPT_STATE" != "$ANSWERED" ] || return 1
  [[ "$(tail -n +2 <<<"$PROMPT_STATE" | sed 's/ *$//' | grep -v '^$' | tail -1)" == *"$1" ]]
}

# wait_prompt [TEXT]: until the program shows a new prompt TEXT (by default
# a pause's), which the next keys answer.
wait_prompt() {
  local text=${1:-PREMERE INVIO PER CONTINUARE}
  if poll 30 at_prompt "$text"; then
    ANSWERED=$PROMPT_STATE
    return 0
  fi
  fail "no new prompt '$text' came"
  screen >&2
  return 1
}

keys() { tm send-keys "$@"; }

# wait_key_mode: until the program has put the terminal in key mode (its
# settings differ from the shell's), so that keys typed are its own.
key_mode() { [ -s "$WORK/stty.before" ] && [ "$(terminal_modes)" != "$(cat "$WORK/stty.before")" ]; }
wait_key_mode() {
  poll 30 key_mode && return 0
  fail "the terminal never went to key mode"
  return 1
}

# wait_exit WANT: the program ended with status WANT and left the terminal
# settings as it found them.
wait_exit() {
  poll 30 test -s "$WORK/stty.after"
  [ -s "$WORK/rc" ] || { fail "program did not end"; return 1; }
  [ "$(cat "$WORK/rc")" -eq "$1" ] || fail "exit status $(cat "$WORK/rc"), expected $1"
  cmp -s "$WORK/stty.before" "$WORK/stty.after" || fail "terminal settings changed"
}

# yellow_on_blue: every cell shown so far is yellow on blue (tmux writes a
# colour only where it changes, so the screen must set both and never leave).
yellow_on_blue() {
  local s
  s=$(screen -e)
  [[ "$s" == *$'\033[93m'* && "$s" == *$'\033[44m'* ]] || return 1
  [[ "$s" != *$'\033[39m'* && "$s" != *$'\033[49m'* && "$s" != *$'\033[0m'* ]]
}

# number PROMPT VALUE: waits for the prompt, types the value and Enter.
number() {
  wait_for "$1" || return 1
  keys -l "$2"
  keys Enter
}
# pause [PROMPT]: Enter at the next pause (or at the next PROMPT).
pause() {
  wait_prompt "$@" || return 1
  keys Enter
}

# rest_of_report: the example line after R (typed already), its load, Enter
# at every pause and at the last prompt, which leads to the plots.
rest_of_report() {
  number 'nF/Km):' 40
  wait_for 'G (da 1e-4'
  number 'ZIONE LUNGO LA LINEA) :' 1
  number 'mH/Km):' 0.4
  wait_for 'LA VELOCITA'"'"' DI FASE VALE V = 1/√(LC) 250000.000000 (km/s)'
  number 'FREQUENZA, F (Hz):' 1000
  number '(<=10):' 2
  pause
  number 'Rc(OHM):' 50
  number 'Xc (OHM):' 30
  number 'Vc (V):' 100
  pause; pause          # the load page
  pause; pause; pause   # the waves page
  wait_for 'TRA L'"'"'INGRESSO E L'"'"'USCITA DELLA LINEA:'
  pause 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
}
