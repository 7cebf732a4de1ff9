# The program does not link SDL: ldd names no SDL library, and with SDL's
# library made unfindable (SIMLINEA_SDL_LIBRARY naming a file that is not
# there) the piped report prints as ever; reaching the plots, the program
# writes "BGI Error..." as without a display, says on standard error that the
# graphics library could not be loaded, and ends with status 255.
source "$(dirname "$0")/lib/common.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lib/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

if ! command -v ldd >/dev/null; then
  echo "SKIP: ldd is not installed"
  exit 77
fi
ldd "$PROG" >"$WORK/ldd" || fail "ldd failed: $(cat "$WORK/ldd")"
grep -qi 'libc\.so' "$WORK/ldd" || fail "ldd listed nothing: $(cat "$WORK/ldd")"
! grep -i 'sdl' "$WORK/ldd" || fail "the program links SDL"

MISSING=$WORK/no-such-dir/libSDL2-2.0.so.0
LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'

run report "\n${LINE}\n${LOAD}\n\n\n\n\ne" SIMLINEA_SDL_LIBRARY="$MISSING" SDL_VIDEODRIVER=dummy
expect_status report 0
expect_same report "$DATA/report_example.txt"
[ -s "$WORK/report.err" ] && fail "report: standard error: $(cat "$WORK/report.err")"

WHY="simlinea: impossibile aprire la finestra dei grafici: la libreria grafica $MISSING non si trova o non si carica (va installata: pacchetto libsdl2-2.0-0)"
for where in SDL_VIDEODRIVER=dummy DISPLAY=:65000; do
  run plots "x${LINE}\n${LOAD}\n\n\n\n\n\nxe" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u DISPLAY "$where" \
    SIMLINEA_SDL_LIBRARY="$MISSING"
  expect_status "plots, $where" 255
  want=$(printf "  PREMERE INVIO PER CONTINUARE, e PER USCIRE\nBGI Error: Graphics not initialized (use 'initgraph')\n.")
  want=${want%.}
  have=$(tail -c ${#want} "$WORK/plots.out"; printf .); have=${have%.}
  [ "$have" = "$want" ] || fail "plots, $where: the output does not end with the last prompt and the message"
  # (the first line: the leak checker may report its suppressions after it)
  [ "$(head -1 "$WORK/plots.err")" = "$WHY" ] || fail "plots, $where: standard error: $(cat "$WORK/plots.err")"
done
finish
