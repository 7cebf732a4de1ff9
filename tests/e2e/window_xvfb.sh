# The graphics window on a private X server: the picture an F12 screenshot
# saves is the page in memory with its rows repeated to 480 by the nearest
# row, as the window shows it, once the notice F12 puts at its
# bottom for a moment is gone; keys typed in the window
# reach getch with their codes; Pause freezes the animation until a key,
# which it swallows; T shows and hides the total wave in white without
# stopping the animation; the real program's window hides between
# passes and comes back the same window; the close button, or the window's
# destruction, ends the program with status 0; a thousand openings use no
# more memory than ten.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb
DRIVER=$HELPERS/simlinea_window_driver

# --- A known picture (page 1 shown on a blue background) and F12.
background picture /dev/null "$DRIVER" picture "$WORK/page.ppm"
wait_text "$WORK/picture.out" ready
W=$(window_of "$bg_pid")
[ -n "$W" ] || fail "picture: no window"
[ "$(xdotool getwindowgeometry "$W" | grep -o '[0-9]*x[0-9]*$')" = 640x480 ] || fail "picture: window not 640x480"
# The names follow the clock: links planted at the temporary and the final
# names of the next seconds must not be written through.
echo "the user's own file" >"$WORK/victim"
now=$(date +%s)
for t in $(seq "$now" $((now + 5))); do
  name=$WORK/simlinea-$(date -d "@$t" +%Y%m%d-%H%M%S)
  ln -s "$WORK/victim" "$name.png.part"
  ln -s "$WORK/victim" "$name.png"
done
press "$W" F12
wait_text "$WORK/picture.err" "Schermata salvata:"
[ "$(cat "$WORK/victim")" = "the user's own file" ] || fail "F12 wrote through a planted link"
shot=$(cd "$WORK" && find . -maxdepth 1 -type f -name 'simlinea-*.png' -printf '%f\n' | head -1)
[[ "$shot" =~ ^simlinea-[0-9]{8}-[0-9]{6}-2\.png$ ]] || fail "screenshot name '$shot'"
printf 'Schermata salvata:\n%s\n' "$WORK/$shot" | cmp -s - "$WORK/picture.err" \
  || fail "screenshot message: $(cat "$WORK/picture.err")"
[ -z "$(find "$WORK" -maxdepth 1 -type f -name '*.part')" ] || fail "a temporary was left"
# Two more shots in the same second or the next: distinct names.
press "$W" F12 F12
three_shots() { [ "$(grep -c '^Schermata salvata:$' "$WORK/picture.err")" -ge 3 ]; }
wait_until 30 three_shots
[ "$(grep '^/' "$WORK/picture.err" | sort -u | wc -l)" -eq 3 ] || fail "three shots, not three names: $(cat "$WORK/picture.err")"
if [ -n "$shot" ]; then
  shot=$WORK/$shot
  [ "$(identify -format '%wx%h' "$shot")" = 640x480 ] || fail "screenshot not 640x480"
  as_shown "$WORK/page.ppm" "$WORK/shown.png"
  diff=$(/usr/bin/compare -metric AE "$shot" "$WORK/shown.png" null: 2>&1)
  [ "$diff" = 0 ] || fail "screenshot differs from the page in $diff pixels"
  # By hand: the line (0,0)-(5,2) in white over the blue background; page
  # 0's diagonal, not shown, would pass (320,175); the sixteen colours at
  # x = 100, 110, ... 250 of row 300, colour 0 showing the background. Page
  # row y is on the picture's rows r whose (23893 + 47786 r) >> 16 is y:
  # row 1 on 1 and 2, row 2 on 3, row 175 on 240, 300 on 411, 349 on 479.
  want="FFFFFF FFFFFF 0000AA FFFFFF FFFFFF FFFFFF 0000AA FF5555"
  have="$(for p in '0 0' '1 0' '2 0' '2 1' '2 2' '5 3' '320 240' '639 479'; do pixel "$shot" $p; done | xargs)"
  [ "$have" = "$want" ] || fail "screenshot pixels: $have, expected $want"
  want="0000AA 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA 555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF"
  have="$(for c in $(seq 0 15); do pixel "$shot" $((100 + 10 * c)) 411; done | xargs)"
  [ "$have" = "$want" ] || fail "palette: $have, expected $want"
fi

# --- After F12 the window says so for about 2 s, in a one-line box at the
# bottom of the picture: 620x20 at (10, 326) of the page, its yellow border
# at (10, 336) and its blue inside at (13, 336), row 461 of the 640x480
# window; then the picture alone again. The screenshots, compared with the
# page above, never show it.
window_shot() { xwd -id "$W" -silent | /usr/bin/convert xwd:- "$WORK/window.png"; }
notice_shown() { window_shot && [ "$(pixel "$WORK/window.png" 13 461)" = 0000AA ] && [ "$(pixel "$WORK/window.png" 10 461)" = FFFF55 ]; }
press "$W" F12
poll 30 notice_shown || fail "F12: no notice at the bottom of the window"

# --- What the window itself shows, 640x480: each row of the page's picture
# repeated by the nearest row, as ImageMagick's sampling picks it, once the
# notice is gone.
/usr/bin/convert "$WORK/page.ppm" -sample '640x480!' "$WORK/page480.png"
window_is_page() { window_shot && [ "$(/usr/bin/compare -metric AE "$WORK/window.png" "$WORK/page480.png" null: 2>&1)" = 0 ]; }
poll 30 window_is_page
diff=$(/usr/bin/compare -metric AE "$WORK/window.png" "$WORK/page480.png" null: 2>&1)
[ "$diff" = 0 ] || fail "window: $diff pixels differ from the page's rows repeated to 480"

# --- Keys typed in the window: characters as typed, Enter 13, keys that
# send two codes give one 0; Pause, F12, T (t, T) and S (s, S) are no keys
# for the program (nor are F1 and F11: the test of the window's own keys,
# with a window manager, has them).
press "$W" e E Return KP_Enter BackSpace Tab Escape Up F2 Home Pause t T s S eacute space q
finished "$bg_pid"
expect_status picture 0
printf 'ready\n101\n69\n13\n13\n8\n9\n27\n0\n0\n0\n0\n32\n113\n' >"$WORK/keys.want"
expect_same picture "$WORK/keys.want"

# --- The real program: the window comes with the plots, keys typed there
# stop the animation and decide, text mode hides the window, the next pass
# shows the same window again, and its close button ends the program.
LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
TO_THE_PLOTS="${LINE}\n${LOAD}\n\n\n\n\n\n"
mkfifo "$WORK/keys"
exec 5<>"$WORK/keys"  # held open: no end of input, the window must answer
background program "$WORK/keys" "$PROG"
pid=$bg_pid
printf "x${TO_THE_PLOTS}" >&5
W=$(window_of "$pid")
[ -n "$W" ] || fail "program: no window"
# whites: F12 in the window; the count of white pixels in the new
# screenshot (the animation draws nothing white but the total wave).
whites() {
  rm -f "$WORK"/simlinea-*.png
  press "$W" F12
  local shot=""
  shot_saved() { shot=$(ls "$WORK"/simlinea-*.png 2>/dev/null | head -1); [ -n "$shot" ]; }
  wait_until 30 shot_saved && /usr/bin/convert "$shot" txt:- | grep -ci '#FFFFFF'
}
total_wave() { [ "$(whites)" -gt 500 ] 2>/dev/null; }
no_total_wave() { [ "$(whites)" = 0 ]; }
wait_until 30 moving "$(screen_sum)"  # the animation runs
[ "$(whites)" = 0 ] || fail "program: white pixels before T"
press "$W" T
poll 30 total_wave || fail "program: no total wave after T"
press "$W" t
poll 30 no_total_wave || fail "program: white pixels after T again"
poll 30 moving "$(screen_sum)" || fail "program: T stopped the animation"
# still's own sleep is the test: no frame drawn over that time; polled, until
# the key has reached the program.
press "$W" Pause  # freezes the animation
poll 30 still 0.4 || fail "program: the animation went on in a pause"
press "$W" b    # ends the pause, and is no key for the program
# Pause also freezes the envelope's drawing, which takes about a second,
# although the key that stopped the animation waits meanwhile. (Were the
# drawing not frozen it would end, and stay still: then it would not move
# again after the pause.)
press "$W" x Pause
poll 30 still 0.5 || fail "program: the envelope went on drawing in a pause"
frozen=$(screen_sum)
press "$W" b    # ends the pause, and is no key for the program
poll 30 moving "$frozen" || fail "program: the envelope stayed frozen after the pause"
poll 30 still 0.5  # the drawing done, the envelope waits for the decision
press "$W" E    # a new pass (E is not e)
second_pass() { [ "$(count_text program 'SIMULAZIONE DI UNA LINEA')" -ge 2 ]; }
poll 30 second_pass
[ "$(count_text program 'SIMULAZIONE DI UNA LINEA')" -eq 2 ] || fail "program: no second pass"
sleep 0.3  # had a key been left over, the second pass would go on
[ "$(count_text program 'COSTANTI PRIMARIE')" -eq 1 ] || fail "program: a key too many reached the program"
[ -z "$(xdotool search --onlyvisible --pid "$pid" --name '^simlinea$')" ] || fail "program: window shown in text mode"
printf "x${TO_THE_PLOTS}" >&5
W2=$(window_of "$pid")
[ "$W2" = "$W" ] || fail "program: window $W2 on the second pass, $W on the first"
"$HELPERS/simlinea_xclose" "$W"
finished "$pid"
expect_status program 0

# --- Destroyed by another client instead (xdotool windowclose): X reports
# errors about the window, which also mean it was closed.
background destroyed "$WORK/keys" "$PROG"
printf "x${TO_THE_PLOTS}" >&5
W=$(window_of "$bg_pid")
[ -n "$W" ] && xdotool windowclose "$W"
finished "$bg_pid"
expect_status destroyed 0

# --- Ctrl-C typed in the window ends the program as in the terminal.
background interrupted "$WORK/keys" "$PROG"
printf "x${TO_THE_PLOTS}" >&5
W=$(window_of "$bg_pid")
[ -n "$W" ] && press "$W" ctrl+c
finished "$bg_pid"
expect_status "Ctrl-C in the window" 130
exec 5>&-

# --- Standard input, output or error closed before the start: nothing may
# take their place, the X connection least of all (the report would go into
# it and the program hang). With one F12 and the close button, each ends.
printf "x${TO_THE_PLOTS}" >"$WORK/plots.keys"
for closed in 0 1 2; do
  mkdir "$WORK/closed$closed"
  (cd "$WORK/closed$closed" && eval 'exec "$PROG" <../plots.keys >out 2>err' "$closed>&-") &
  pid=$!
  BACKGROUND_PIDS="$BACKGROUND_PIDS $pid"
  if [ "$closed" != 0 ]; then  # with no keys the program ends at the title
    W=$(window_of "$pid")
    [ -n "$W" ] || fail "descriptor $closed closed: no window"
    [ -n "$W" ] && press "$W" F12
    closed_shot() { ls "$WORK/closed$closed"/simlinea-*.png >/dev/null 2>&1; }
    poll 30 closed_shot
    ls "$WORK/closed$closed"/simlinea-*.png >/dev/null 2>&1 || fail "descriptor $closed closed: no screenshot"
    [ -n "$W" ] && "$HELPERS/simlinea_xclose" "$W"
  fi
  finished "$pid"
  expect_status "descriptor $closed closed" 0
done

# --- A thousand openings and closings of the window. Under the address
# sanitizer freed memory would be held back, and counted, without these.
asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
background cycles /dev/null env ASAN_OPTIONS="$asan" "$DRIVER" cycles 1000
finished "$bg_pid" 120
expect_status cycles 0
read -r _ after10 _ after1000 <<<"$(xargs <"$WORK/cycles.out")"
[ -n "$after1000" ] && [ "$after1000" -le $((after10 + 256)) ] \
  || fail "memory: ${after10:-?} kB after 10 openings, ${after1000:-?} kB after 1000"
finish
