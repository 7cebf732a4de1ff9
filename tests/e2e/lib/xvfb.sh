# A private X server for the window tests, on a free display; sourced after
# common.sh. Programs started with `background` are ended with the server.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
BACKGROUND_PIDS=""
XVFB_PID=""
HELPERS=$(cd "$(dirname "$PROG")/../tests" && pwd)  # the build's test programs

stop_all() {
  # A subshell forked here but killed before it became its command would
  # run this too: only the script itself cleans up.
  [ "$BASHPID" = "$$" ] || return 0
  for pid in $BACKGROUND_PIDS; do ours "$pid" && kill "$pid" 2>/dev/null; done
  ours "$XVFB_PID" && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap stop_all EXIT

start_xvfb() {
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/xvfb.display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  if ! poll 30 test -s "$WORK/xvfb.display"; then
    fail "Xvfb did not start"
    cat "$WORK/xvfb.log" >&2
    finish
  fi
  export DISPLAY=":$(cat "$WORK/xvfb.display")"
}

# background NAME INPUT COMMAND...: runs COMMAND in $WORK, standard input
# from INPUT, output in $WORK/NAME.out and .err; its pid in $bg_pid.
background() {
  local name=$1 input=$2
  shift 2
  (cd "$WORK" && exec "$@" <"$input" >"$WORK/$name.out" 2>"$WORK/$name.err" 5>&-) &
  bg_pid=$!
  BACKGROUND_PIDS="$BACKGROUND_PIDS $bg_pid"
}

has_text() { grep -qF -- "$2" "$1" 2>/dev/null; }  # FILE TEXT

# wait_text FILE TEXT: until FILE contains TEXT (30 s at most).
wait_text() {
  poll 30 has_text "$1" "$2" && return 0
  fail "$(basename "$1") never showed '$2'"
  return 1
}

# window_of PID: the id of PID's window once it is showing (30 s at most).
window_of() {
  timeout 30 xdotool search --sync --onlyvisible --pid "$1" --name '^simlinea$' 2>/dev/null | head -1
}

# program_window KEYS: the program started on a FIFO held open as fd 5 (no
# end of input: the window must answer), KEYS (printf format) typed into
# it; its pid in $pid, its window, once showing, in $W (empty: none).
program_window() {
  mkfifo "$WORK/keys"
  exec 5<>"$WORK/keys"
  background program "$WORK/keys" "$PROG"
  pid=$bg_pid
  printf "$1" >&5
  W=$(window_of "$pid")
}

# window_named: the id of the window of the program (started elsewhere, in a
# terminal) once it is showing (30 s at most).
window_named() {
  timeout 30 xdotool search --sync --onlyvisible --name '^simlinea$' 2>/dev/null | head -1
}

# press WINDOW KEY...: the keys, typed into the window.
press() {
  local w=$1
  shift
  xdotool windowfocus --sync "$w" && xdotool key --delay 20 "$@"
}

# screen_sum: a checksum of the whole screen's pixels (xwd files also carry
# bytes that vary from dump to dump).
screen_sum() { xwd -root -silent | /usr/bin/convert xwd:- rgb:- | md5sum; }

# moving SUM: the screen is no longer the one whose screen_sum was SUM; with
# poll, until something draws.
moving() { [ "$(screen_sum)" != "$1" ]; }

# still SECONDS: the screen stays the same for SECONDS. Its sleep is the
# test itself: no drawing over that time.
still() {
  local before
  before=$(screen_sum)
  sleep "$1"
  [ "$(screen_sum)" = "$before" ]
}

# pixel PNG X Y: the colour at (X, Y) as RRGGBB.
pixel() { /usr/bin/convert "$1" -format "%[hex:p{$2,$3}]\n" info:; }
# as_shown PAGE PNG: the 640x350 PAGE as the window shows it and F12 saves
# it, its rows repeated to 480 by the nearest row.
as_shown() { /usr/bin/convert "$1" -sample '640x480!' "$2"; }
