# Without a display the window cannot open: reaching the plots, the program
# writes "BGI Error..." between line ends, says on standard error how to get
# a display, and ends with status 255 at once. A headless driver asked for by name is a window.
source "$(dirname "$0")/lib/common.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lib/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
TO_THE_PLOTS="x${LINE}\n${LOAD}\n\n\n\n\n\n"
MESSAGE="\nBGI Error: Graphics not initialized (use 'initgraph')\n"
HOW_TO_GET_ONE="simlinea: nessuno schermo grafico disponibile: avviare il programma da una sessione grafica del desktop, oppure impostare DISPLAY (per esempio DISPLAY=:0)"

for display in unset :65000; do
  if [ "$display" = unset ]; then where=(-u DISPLAY); else where=(DISPLAY=$display); fi  # none, or a dead one
  start=$(date +%s%N)
  run nodisplay "${TO_THE_PLOTS}xe" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${where[@]}" XDG_RUNTIME_DIR="$WORK"
  elapsed=$((($(date +%s%N) - start) / 1000000))
  expect_status "display $display" 255
  want=$(printf "  PREMERE INVIO PER CONTINUARE, e PER USCIRE${MESSAGE}."); want=${want%.}
  have=$(tail -c ${#want} "$WORK/nodisplay.out"; printf .); have=${have%.}
  [ "$have" = "$want" ] || fail "display $display: the output does not end with the last prompt and the message"
  [ "$elapsed" -lt 1000 ] || fail "display $display: took $elapsed ms"
  # (the first line: the leak checker may report its suppressions after it)
  [ "$(head -1 "$WORK/nodisplay.err")" = "$HOW_TO_GET_ONE" ] \
    || fail "display $display: standard error: $(cat "$WORK/nodisplay.err")"
done

run offscreen "${TO_THE_PLOTS}xe" -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
expect_status offscreen 0
[ "$(count_text offscreen 'BGI Error')" -eq 0 ] || fail "offscreen: no screen"
finish
