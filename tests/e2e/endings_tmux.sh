# The ends found deep inside a run, in a real terminal with the keys piped:
# input ending at a number prompt, at a pause, while the animation looks for
# a key at every frame, and the window closed while it animates. Each ends
# the program with status 0, the terminal's settings as the shell had them,
# the last page on the screen and nothing on standard error.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/tmux.sh"
trap 'stop_terminals; stop_all' EXIT

LINE='x10\n40\n1\n0.4\n1000\n2\n'
REPORT="${LINE}\n50\n30\n100\n\n\n\n\n\n\n"

# name | keys piped (printf format) | what ends it | the last words shown,
# the last three lines joined by "|" (the window's pass: those of the powers
# page, whose key began the plots); the length in metres follows its prompt,
# nan where no line was typed
CASES=(
  "prompt|x10\n|input|(<=10):|  LA LUNGHEZZA DELLA LINEA VALE nan (m)|  PREMERE INVIO PER CONTINUARE"
  "pause|${LINE}|input|(<=10):|  LA LUNGHEZZA DELLA LINEA VALE 500000.000000 (m)|  PREMERE INVIO PER CONTINUARE"
  "animation|${REPORT}|input|PREMERE INVIO PER CONTINUARE, e PER USCIRE"
  "window|${REPORT}|close|PREMERE INVIO PER CONTINUARE, e PER USCIRE"
)
start_xvfb
for row in "${CASES[@]}"; do
  IFS='|' read -r name keys by last <<<"$row"
  last=${row#*|*|*|}
  rm -f "$WORK/keys" "$WORK/err"
  if [ "$by" = input ]; then
    printf "$keys" >"$WORK/keys"
    REDIRECT="<$WORK/keys 2>$WORK/err"
    # the animation's window headless: it gives no keys, so the poll ends
    start_in_terminal SDL_VIDEODRIVER=dummy
  else
    mkfifo "$WORK/keys"
    exec 5<>"$WORK/keys"  # held open: input never ends, the window must
    REDIRECT="<$WORK/keys 2>$WORK/err"
    start_in_terminal DISPLAY="$DISPLAY"
    printf "$keys" >&5
    W=$(window_named)
    [ -n "$W" ] || fail "$name: no window"
    "$HELPERS/simlinea_xclose" "$W"
  fi
  wait_exit 0
  [ "$by" = input ] || exec 5>&-
  # (the leak checker's list of suppressions, under the sanitizers, aside)
  said=$(sed '/^-----/,$d' "$WORK/err")
  [ -z "$said" ] || fail "$name: standard error: $said"
  [[ "$(screen | sed 's/ *$//' | grep -v '^$' | tail -3 | paste -sd '|')" == *"$last" ]] \
    || { fail "$name: the screen does not end with '$last'"; screen >&2; }
done
REDIRECT=""
finish
