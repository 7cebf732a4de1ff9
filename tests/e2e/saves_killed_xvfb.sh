# S and F12 ended by a signal while they write, on a private X server: a
# build with the tests holds a save at a chosen moment (SIMLINEA_TEST_HOLD:
# its temporary just created, its data written but not yet named, its final
# name just given), and the program is ended there by TERM, INT or HUP. It
# dies of the signal, leaves no temporary (.part) behind, and every final
# file it leaves is whole: the same bytes as an S that was not cut short.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb

LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
TO_THE_PLOTS="x${LINE}\n${LOAD}\n\n\n\n\n\n"

# launch NAME [ENV...]: the program in its own folder $WORK/NAME, keys from
# a FIFO on descriptor 5, up to the animation; its pid in $pid, its window
# in $W.
launch() {
  local name=$1
  shift
  mkdir -p "$WORK/$name"
  rm -f "$WORK/keys"
  mkfifo "$WORK/keys"
  exec 5<>"$WORK/keys"
  (cd "$WORK/$name" && exec env "$@" "$PROG" <"$WORK/keys" >"$WORK/$name.out" 2>"$WORK/$name.err" 5>&-) &
  pid=$!
  BACKGROUND_PIDS="$BACKGROUND_PIDS $pid"
  printf "$TO_THE_PLOTS" >&5
  W=$(window_of "$pid")
  [ -n "$W" ] || fail "$name: no window"
}

# until_said NAME TEXT KEY: KEY typed into the window, again every half
# second, until standard error says TEXT (60 s at most): S answers only once
# the envelope is drawn.
until_said() {
  for _ in $(seq 120); do
    grep -qF -- "$2" "$WORK/$1.err" && return 0
    press "$W" "$3"
    sleep 0.5
  done
  fail "$1: standard error never said '$2'"
  return 1
}

# The files of an S that runs to its end, for comparison; the animation
# stopped with x, the envelope drawn.
launch reference
[ -n "$W" ] || finish
press "$W" x
until_said reference "Inviluppo salvato" s
for _ in $(seq 600); do [ "$(grep -c -- '-inviluppo\.' "$WORK/reference.err")" -ge 2 ] && break; sleep 0.1; done
"$HELPERS/simlinea_xclose" "$W"
finished "$pid" 60
expect_status reference 0
exec 5>&-
ref_svg=$(ls "$WORK"/reference/*-inviluppo.svg 2>/dev/null | head -1)
ref_csv=$(ls "$WORK"/reference/*-inviluppo.csv 2>/dev/null | head -1)
[ -s "$ref_svg" ] && [ -s "$ref_csv" ] || { fail "reference: S saved no files"; finish; }

# The key, the moment and the file at which the save is held, the signal,
# and the final files left (the figure is whole before the table begins).
CASES=(
  "F12 created .png TERM -"
  "F12 written .png INT -"
  "F12 linked .png HUP .png"
  "s created -inviluppo.svg HUP -"
  "s written -inviluppo.svg TERM -"
  "s linked -inviluppo.svg INT -inviluppo.svg"
  "s created -inviluppo.csv INT -inviluppo.svg"
  "s written -inviluppo.csv HUP -inviluppo.svg"
  "s linked -inviluppo.csv TERM -inviluppo.csv,-inviluppo.svg"
)
n=0
for row in "${CASES[@]}"; do
  read -r key moment suffix signal leaves <<<"$row"
  n=$((n + 1))
  name="case$n"
  what="$key held $moment at $suffix, $signal"
  launch "$name" SIMLINEA_TEST_HOLD="$moment $suffix"
  [ -n "$W" ] || continue
  [ "$key" = s ] && press "$W" x  # S saves the envelope
  if until_said "$name" "simlinea: test: held $moment " "$key"; then
    kill "-$signal" "$pid"
    finished "$pid" 60
    expect_status "$what" $((128 + $(kill -l "$signal")))
  else
    kill "$pid"
  fi
  exec 5>&-
  left=""
  for f in $(cd "$WORK/$name" && ls -A); do
    case $f in
      *-inviluppo.svg) left="$left,-inviluppo.svg"; cmp -s "$WORK/$name/$f" "$ref_svg" || fail "$what: $f is not whole" ;;
      *-inviluppo.csv) left="$left,-inviluppo.csv"; cmp -s "$WORK/$name/$f" "$ref_csv" || fail "$what: $f is not whole" ;;
      *.png)
        left="$left,.png"
        [ "$(/usr/bin/convert "$WORK/$name/$f" -format '%wx%h' info: 2>/dev/null)" = 640x480 ] \
          || fail "$what: $f is no whole picture" ;;
      *) left="$left,$f" ;;
    esac
  done
  left=${left#,}
  [ "${left:--}" = "$leaves" ] || fail "$what: left '${left:-nothing}', expected '$leaves'"
done
finish
