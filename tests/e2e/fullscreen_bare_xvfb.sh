# Full screen on a private X server with no window manager, which alone
# could grant it: F11, and --schermo-intero, leave the window as it is, its
# picture fitted to it pixel for pixel, and say once a press why; F11 is no
# key for the program all the same.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb
DRIVER=$HELPERS/simlinea_window_driver
NO_FULL_SCREEN="Schermo intero non disponibile senza un gestore di finestre: la finestra resta com'è"

size_of() { xdotool getwindowgeometry "$1" | grep -o '[0-9]*x[0-9]*$'; }
# told NAME N: until standard error holds N lines saying so (60 s at most).
told() {
  for _ in $(seq 600); do
    [ "$(grep -cxF -- "$NO_FULL_SCREEN" "$WORK/$1.err")" -ge "$2" ] && break
    sleep 0.1
  done
  [ "$(grep -cxF -- "$NO_FULL_SCREEN" "$WORK/$1.err")" -eq "$2" ] \
    || fail "$1: said $(grep -cxF -- "$NO_FULL_SCREEN" "$WORK/$1.err") times why there is no full screen, not $2"
}

# --- A known picture, F11 twice: each time the window keeps its size and
# shows the page's rows repeated to 480 by the nearest row, as before.
background picture /dev/null "$DRIVER" picture "$WORK/page.ppm"
for _ in $(seq 600); do grep -q ready "$WORK/picture.out" && break; sleep 0.1; done
W=$(window_of "$bg_pid")
[ -n "$W" ] || { fail "picture: no window"; finish; }
/usr/bin/convert "$WORK/page.ppm" -sample '640x480!' "$WORK/page480.png"
for n in 1 2; do
  press "$W" F11
  told picture "$n"
  press "$W" b  # its code printed: F11 was handled before it
  for _ in $(seq 600); do [ "$(grep -c '^98$' "$WORK/picture.out")" -ge "$n" ] && break; sleep 0.1; done
  [ "$(size_of "$W")" = 640x480 ] || fail "F11 $n: window $(size_of "$W")"
  xwd -id "$W" -silent | /usr/bin/convert xwd:- "$WORK/window.png"
  diff=$(/usr/bin/compare -metric AE "$WORK/window.png" "$WORK/page480.png" null: 2>&1)
  [ "$diff" = 0 ] || fail "F11 $n: $diff pixels differ from the page's rows repeated to 480"
done
press "$W" q
finished "$bg_pid" 60
expect_status picture 0
printf 'ready\n98\n98\n113\n' >"$WORK/keys.want"
expect_same picture "$WORK/keys.want"

# --- --schermo-intero: the program's window opens at its own size, and
# F1's box sits where a fitted picture puts it: the box is 568x296 at
# (36, 27) of the 640x350 picture, shown 480/350 as tall, so its yellow
# border is at (37, 206) of the window and its blue inside at (45, 124).
mkfifo "$WORK/keys"
exec 5<>"$WORK/keys"
background program "$WORK/keys" "$PROG" --schermo-intero
printf 'x10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\n' >&5
W=$(window_of "$bg_pid")
[ -n "$W" ] || { fail "program: no window"; finish; }
told program 1
[ "$(size_of "$W")" = 640x480 ] || fail "--schermo-intero: window $(size_of "$W")"
press "$W" F1
for _ in $(seq 100); do
  xwd -id "$W" -silent | /usr/bin/convert xwd:- "$WORK/help.png"
  [ "$(pixel "$WORK/help.png" 37 206)" = FFFF55 ] && break
  sleep 0.2
done
[ "$(pixel "$WORK/help.png" 37 206)" = FFFF55 ] || fail "--schermo-intero: no border at (37, 206): $(pixel "$WORK/help.png" 37 206)"
[ "$(pixel "$WORK/help.png" 45 124)" = 0000AA ] || fail "--schermo-intero: no box at (45, 124): $(pixel "$WORK/help.png" 45 124)"
"$HELPERS/simlinea_xclose" "$W"
finished "$bg_pid" 60
exec 5>&-
expect_status program 0
finish
