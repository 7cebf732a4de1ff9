# Every catchable signal that ends the program, sent at the title page and
# during the animation: the program ends with the signal's own status and
# the terminal's settings are as they were before it started.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }

SIGNALS="INT TERM HUP QUIT PIPE XFSZ USR1 USR2 ALRM VTALRM PROF PWR SYS TRAP XCPU
         ABRT SEGV BUS FPE ILL STKFLT IO RTMIN RTMAX"
# The sanitizers' own fault handlers would answer these with their report.
NO_FAULT_HANDLERS="ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0"
REPORT=$'x10\r40\r1\r0.4\r1000\r2\r\r50\r30\r100\r\r\r\r\r\r\r'  # typed ahead, to the animation

for place in title animation; do
  for sig in $SIGNALS; do
    start_in_terminal SDL_VIDEODRIVER=dummy "$NO_FAULT_HANDLERS"
    wait_for 'PREMERE INVIO PER CONTINUARE, e PER USCIRE' || continue
    if [ "$place" = animation ]; then
      keys -l "$REPORT"
      wait_for "TRA L'INGRESSO E L'USCITA DELLA LINEA:" || continue
      # Nothing in the terminal shows the animation (the headless driver,
      # the last page kept): the sleep gives the Enter typed ahead time to
      # start it. A signal a little early meets the last page instead.
      sleep 0.3
    fi
    kill -s "$sig" "$(program_pid)" || fail "$sig: no program to signal"
    before=$failures
    wait_exit $((128 + $(kill -l "$sig")))
    [ "$failures" -eq "$before" ] || echo "  ($sig at the $place)" >&2
  done
done
finish
