# The X server going away under the program: while the window is shown it
# is the window closed (status 0, nothing said); between two passes, with
# the window hidden, the next plots have no display and end as they do
# without one (the message where the plots begin, how to get a display on
# standard error, status 255).
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"

PASS='x10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\n'
MESSAGE="\nBGI Error: Graphics not initialized (use 'initgraph')\n"
HOW_TO_GET_ONE="simlinea: nessuno schermo grafico disponibile: avviare il programma da una sessione grafica del desktop, oppure impostare DISPLAY (per esempio DISPLAY=:0)"

# count_at_least FILE TEXT N: until FILE holds TEXT N times (60 s at most).
count_at_least() {
  for _ in $(seq 600); do
    [ "$(grep -cF -- "$2" "$1" 2>/dev/null)" -ge "$3" ] && return 0
    sleep 0.1
  done
  fail "$(basename "$1") never showed '$2' $3 times"
  return 1
}

# stop_xvfb: the server ended, and gone (60 s at most). Its status is not
# waited for here: a wait would drop the record of a program that ended
# meanwhile, which `finished` reads.
stop_xvfb() {
  kill "$XVFB_PID"
  for _ in $(seq 600); do
    [ "$(awk '{ print $3 }' "/proc/$XVFB_PID/stat" 2>/dev/null)" = Z ] && break
    [ -e "/proc/$XVFB_PID" ] || break
    sleep 0.1
  done
  BACKGROUND_PIDS="$BACKGROUND_PIDS $XVFB_PID"
  XVFB_PID=""
}

# When the server goes, the status, and whether the program says it had no
# display.
CASES=(
  "between_passes 255 no_display"
  "window_shown 0 nothing"
)
for row in "${CASES[@]}"; do
  read -r name want said <<<"$row"
  rm -f "$WORK/xvfb.display" "$WORK/keys"
  start_xvfb
  mkfifo "$WORK/keys"
  exec 5<>"$WORK/keys"
  background "$name" "$WORK/keys" "$PROG"
  pid=$bg_pid
  printf "$PASS" >&5
  W=$(window_of "$pid")
  [ -n "$W" ] || fail "$name: no window"
  if [ "$name" = between_passes ]; then
    # A key that is not e stops the animation and leaves the envelope once
    # drawn, another goes on: the window hides and the second title page is
    # printed.
    printf 'xy' >&5
    count_at_least "$WORK/$name.out" 'SIMULAZIONE DI UNA LINEA' 2
    stop_xvfb
    printf "$PASS" >&5
  else
    # F12 answered: the window handles its events, the animation has begun.
    press "$W" F12
    count_at_least "$WORK/$name.err" 'Schermata salvata' 1
    stop_xvfb
  fi
  finished "$pid" 60
  exec 5>&-
  expect_status "$name" "$want"
  case $said in
    no_display)
      want_end=$(printf "  PREMERE INVIO PER CONTINUARE, e PER USCIRE${MESSAGE}."); want_end=${want_end%.}
      have=$(tail -c ${#want_end} "$WORK/$name.out"; printf .); have=${have%.}
      [ "$have" = "$want_end" ] || fail "$name: the output does not end with the last prompt and the message"
      [ "$(grep -cF "TRA L'INGRESSO E L'USCITA DELLA LINEA:" "$WORK/$name.out")" -eq 2 ] \
        || fail "$name: not two whole reports"
      # (the first line: the leak checker may report its suppressions after it)
      [ "$(head -1 "$WORK/$name.err")" = "$HOW_TO_GET_ONE" ] || fail "$name: standard error: $(cat "$WORK/$name.err")"
      ;;
    nothing)
      grep -q 'BGI Error' "$WORK/$name.out" && fail "$name: said there was no display"
      grep -q '^simlinea:' "$WORK/$name.err" && fail "$name: standard error: $(cat "$WORK/$name.err")"
      ;;
  esac
done
finish
