# What the window presents, counted where SDL is called: the program loads,
# in place of SDL's library, one that forwards every call to SDL and writes
# down each presentation of the window (tests/present_log.cpp): a checksum
# of the picture and its light cyan pixels. Two passes, each animating, then
# drawing the envelope and waiting for the decision. A picture is presented
# once: never twice the same in a row, neither while the program waits nor
# as the window shows again; and the envelope, drawn over about a second in
# 25 frames, is presented about as many times (not 60).
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb
LOGGER=$HELPERS/libsimlinea_present_log.so
[ -f "$LOGGER" ] || { fail "no $LOGGER: build the tests"; finish; }

LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
TO_THE_PLOTS="x${LINE}\n${LOAD}\n\n\n\n\n\n"
mkfifo "$WORK/keys"
exec 5<>"$WORK/keys"  # held open: the keys come one by one
background program "$WORK/keys" env SIMLINEA_SDL_LIBRARY="$LOGGER" SIMLINEA_PRESENT_LOG="$WORK/presents" "$PROG"
pid=$bg_pid
for pass in 1 2; do
  [ "$pass" = 1 ] && printf "$TO_THE_PLOTS" >&5 || printf "E$TO_THE_PLOTS" >&5
  [ -n "$(window_of "$pid")" ] || fail "pass $pass: no window"
  sleep 1    # animating
  printf x >&5  # stops the animation: the envelope is drawn, then waits
  sleep 2.5
done
printf e >&5
finished "$pid"
expect_status program 0
exec 5>&-

[ -s "$WORK/presents" ] || { fail "nothing was presented"; finish; }
# The same picture twice in a row: the line of the second.
twice=$(awk '$2 == last { print NR; exit } { last = $2 }' "$WORK/presents")
[ -z "$twice" ] || fail "the same picture presented twice in a row, at presentation $twice of $(wc -l <"$WORK/presents")"
# The envelope's presentations: runs of pictures with its grid (the pixel
# watched light cyan; a page cleared to its background, which the window
# shows as it comes back, is no frame of it).
runs=$(awk '{ e = $4 == "55FFFF" && $3 < 640 * 480 * 0.9 } e { n++ } !e && n { print n; n = 0 } END { if (n) print n }' \
  "$WORK/presents" | xargs)
[ "$(wc -w <<<"$runs")" = 2 ] || fail "envelope presentations, run by run: '$runs', not two runs"
for n in $runs; do
  [ "$n" -ge 20 ] && [ "$n" -le 32 ] || fail "the envelope presented $n times, not about 25 (runs: $runs)"
done
finish
