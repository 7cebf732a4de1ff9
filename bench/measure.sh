#!/usr/bin/env bash
# Whole-process figures of the real program, each beside its target: start
# to title page, beside an empty C++ main that links the C++ runtime alone
# (the program links no more: SDL and libpng are loaded when used), with
# the page faults of both; CPU while waiting for a key (in a terminal, and with the window
# open); CPU while animating in a window, beside the least SDL program that
# presents a 640x480 texture at 25 frames a second; CPU drawing the
# envelope; resident memory at the title and with a window; how soon a
# key typed in the window stops the animation; and how soon a value changed
# in the panel, or the probe's step, shows on the envelope, beside a frame
# of the animation (40 ms). Then, if built, the
# benchmarks on the same display, so that the ratios and the CPU figures
# come from one run.
#
# Usage: bench/measure.sh [BUILD_DIR]   (default: build/release)
# Needs Xvfb, xdotool, tmux and python3; run it by hand on an otherwise idle
# machine.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../build/release}" && pwd) || exit 1
PROG=$BUILD/control/simlinea
BENCH=$BUILD/bench/simlinea_bench
WATCH=$BUILD/tests/simlinea_xwatch
EMPTY=$BUILD/bench/simlinea_empty_main
SDL_FLOOR=$BUILD/bench/simlinea_sdl_texture
FLOOR_PID=""
[ -x "$PROG" ] || { echo "no program at $PROG: build it first" >&2; exit 1; }
[ -x "$WATCH" ] || { echo "no $WATCH: build the tests first" >&2; exit 1; }
for floor in "$EMPTY" "$SDL_FLOOR"; do
  [ -x "$floor" ] || { echo "no $floor: build the benchmarks first" >&2; exit 1; }
done
for tool in Xvfb xdotool tmux python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

WORK=$(mktemp -d)
XVFB_PID=""
PROG_PID=""
TMUX_SOCK="simlinea-measure-$$"
TICK=$(getconf CLK_TCK)
LINE='x10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\n'  # up to the animation

cleanup() {
  exec 7>&- 2>/dev/null
  [ -n "$PROG_PID" ] && kill "$PROG_PID" 2>/dev/null && wait "$PROG_PID" 2>/dev/null
  [ -n "$FLOOR_PID" ] && kill "$FLOOR_PID" 2>/dev/null && wait "$FLOOR_PID" 2>/dev/null
  tmux -L "$TMUX_SOCK" kill-server 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$WORK/display")"
}

# ---- Reading a process ----

# Processor time of every thread of PID so far: utime + stime, in ticks.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# The same, in nanoseconds, from the scheduler's per-thread counters.
nanos() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }

# cpu PID SECONDS: share of one core PID used over the next SECONDS, as
# "ticks-based percent" and "scheduler-based percent".
cpu() {
  local t0 n0 w0 t1 n1 w1
  t0=$(ticks "$1"); n0=$(nanos "$1"); w0=$EPOCHREALTIME
  sleep "$2"
  t1=$(ticks "$1"); n1=$(nanos "$1"); w1=$EPOCHREALTIME
  awk -v t="$((t1 - t0))" -v n="$((n1 - n0))" -v hz="$TICK" -v w0="$w0" -v w1="$w1" \
    'BEGIN { w = w1 - w0; printf "%.3f %.3f\n", 100 * t / hz / w, 100 * n / 1e9 / w }'
}

status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

# ---- Printing ----

# figure NAME VALUE UNIT LIMIT [DETAIL]: one line, with whether VALUE < LIMIT.
figure() {
  local verdict
  verdict=$(awk -v v="$2" -v l="$4" 'BEGIN { print (v < l) ? "met" : "MISSED" }')
  printf '%-44s %10s %-3s  target < %s %-3s  %-6s %s\n' "$1" "$2" "$3" "$4" "$3" "$verdict" "${5:-}"
}

# ratio NAME VALUE LIMIT [DETAIL]: a ratio, with whether VALUE <= LIMIT.
ratio() {
  local verdict
  verdict=$(awk -v v="$2" -v l="$3" 'BEGIN { print (v <= l) ? "met" : "MISSED" }')
  printf '%-44s %10s %-3s  target <= %s %-3s %-6s %s\n' "$1" "$2" "x" "$3" "x" "$verdict" "${4:-}"
}

# note NAME VALUE UNIT [DETAIL]: a figure without a target.
note() { printf '%-44s %10s %-3s  %-24s %s\n' "$1" "$2" "$3" "" "${4:-}"; }

# Lines of numbers on standard input: their median and their least.
median_and_best() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1] }'; }

# ---- The figures ----

# The libraries FILE links (its NEEDED entries), one a line, sorted.
needed() { readelf -d "$1" 2>/dev/null | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort; }

# What the program links that the empty main does not: "none", or the names.
linked_beyond_floor() {
  local more
  more=$(comm -23 <(needed "$PROG") <(needed "$EMPTY") | tr '\n' ' ')
  echo "${more:-none}"
}

# Spawn to the title page's last line on a pipe, with input at its end so
# the program leaves at once, and, in turn with it, spawn to the end of the
# empty main: median and best of 41 runs of each, in milliseconds, then the
# median of each one's page faults over its whole run (getrusage's minor
# and major faults, from wait4). Spawned and timed by python3 (posix_spawn,
# a monotonic clock), whose own cost is far below a shell's fork.
start_to_title() {
  python3 - "$PROG" "$EMPTY" <<'PY'
import os, statistics, sys, time
TITLE = b"PREMERE INVIO PER CONTINUARE, e PER USCIRE"
def once(prog, text):
    r, w = os.pipe()
    null = os.open(os.devnull, os.O_RDWR)
    t0 = time.perf_counter()
    pid = os.posix_spawn(prog, [prog], os.environ, file_actions=[
        (os.POSIX_SPAWN_DUP2, null, 0), (os.POSIX_SPAWN_DUP2, w, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
    os.close(w)
    seen = b""
    while True:
        chunk = os.read(r, 65536)
        if not chunk or (text and text in seen + chunk):
            break
        seen += chunk
    t = (time.perf_counter() - t0) * 1000
    os.close(r)
    os.close(null)
    usage = os.wait4(pid, 0)[2]
    return t, usage.ru_minflt + usage.ru_majflt
prog, empty = sys.argv[1], sys.argv[2]
runs = {prog: [], empty: []}
for _ in range(41):
    runs[prog].append(once(prog, TITLE))
    runs[empty].append(once(empty, None))
p, e = ([t for t, _ in runs[k]] for k in (prog, empty))
pf, ef = (statistics.median(f for _, f in runs[k]) for k in (prog, empty))
print("%.2f %.2f %.2f %.2f %d %d" % (statistics.median(p), min(p), statistics.median(e), min(e), pf, ef))
PY
}

# The program at its title page in a real terminal (tmux), for 5 s.
terminal_wait() {
  local pid
  tmux -L "$TMUX_SOCK" -f /dev/null new-session -d -x 80 -y 25 "exec $PROG"
  pid=$(tmux -L "$TMUX_SOCK" display-message -p '#{pane_pid}')
  for _ in $(seq 100); do
    tmux -L "$TMUX_SOCK" capture-pane -p | grep -qF 'PREMERE INVIO' && break
    sleep 0.1
  done
  sleep 0.5
  echo "$(cpu "$pid" 5) $(status_kb "$pid" VmRSS)"
  tmux -L "$TMUX_SOCK" send-keys e
  sleep 0.3
  tmux -L "$TMUX_SOCK" kill-server 2>/dev/null
}

# keys TEXT: typed into the program's standard input (printf format).
keys() { printf "$1" >&7; }

# The program's window once it shows (10 s at most), or nothing.
window() { timeout 10 xdotool search --sync --onlyvisible --pid "$PROG_PID" --name '^simlinea$' 2>/dev/null | head -1; }

# Milliseconds from key $2 typed in window $1 (by xdotool), as it reaches
# the window, to the window's pixel ($3, $4) showing colour $5.
key_to_pixel() {
  local watch
  xdotool windowfocus --sync "$1"
  "$WATCH" "$1" "$3" "$4" "$5" 5 >"$WORK/watch" &
  watch=$!
  for _ in $(seq 200); do
    grep -q ready "$WORK/watch" && break
    sleep 0.01
  done
  xdotool key --delay 0 "$2"
  wait "$watch" || { echo "the window did not answer $2" >&2; return 1; }
  tail -1 "$WORK/watch"
}

# A key typed in window $1 to the envelope on screen: the pixel of page
# (77, 131), window row 180 at 640x480, on the voltage zero line between two
# grid columns, is yellow, a wave or black while animating and only turns
# light cyan with the envelope's grid.
key_to_envelope() { key_to_pixel "$1" x 77 180 55FFFF; }

# A key that only repaints the whole window: Z holds the Smith chart over
# the envelope, and Enter gives the envelope's page back as it was, the
# same pixel turning light cyan again.
key_to_repaint() {
  xdotool windowfocus --sync "$1"
  xdotool key --delay 0 z
  sleep 0.3
  key_to_pixel "$1" Return 77 180 55FFFF || return 1
  sleep 0.2
}

# back_and_forth WINDOW KEY X Y BACK X Y COLOUR: KEY, then BACK, 11 times
# each, each timed to the pixel (X, Y) of the window turning COLOUR.
back_and_forth() {
  for _ in $(seq 11); do
    key_to_pixel "$1" "$2" "$3" "$4" "$8" || return 1
    sleep 0.2
    key_to_pixel "$1" "$5" "$6" "$7" "$8" || return 1
    sleep 0.2
  done
}

# Keys that change what the envelope shows, each to the picture that
# follows, 11 times each way, their milliseconds one a line. With the
# panel of values open (V), + and - step R between 10 and 11 ohm/km: its
# value's second digit, in the panel at the picture's top right, turns
# from 0 to 1 (the window's pixel (395, 122) yellow) and back (394, 121).
# Only the whole picture shows it: the envelope, drawn again whole, comes
# before the panel, and the window presents an action's drawing once done.
key_to_value() {
  xdotool windowfocus --sync "$1"
  xdotool key --delay 0 v
  sleep 0.5
  back_and_forth "$1" plus 395 122 minus 394 121 FFFF55 || return 1
  xdotool key --delay 0 v
  sleep 0.3
}

# The panel closed and the probe at the generator (Home), Right and Left
# move it by 1/200 of the line: its magenta cursor, drawn after the
# envelope, reaches the window's column 67, and is back on 64 (row 300,
# below the probe's box).
key_to_probe() {
  xdotool windowfocus --sync "$1"
  xdotool key --delay 0 Home
  sleep 0.3
  back_and_forth "$1" Right 67 300 Left 64 300 FF55FF || return 1
}

# A frame of the animation, in milliseconds: what a change shown has to beat.
FRAME_MS=40

main() {
  start_xvfb
  echo "display $DISPLAY, $(nproc) cores, program $PROG"
  echo

  read -r median best empty_median empty_best faults empty_faults < <(start_to_title)
  figure "start to title page (median of 41)" "$median" ms 20 "(best $best ms)"
  figure "an empty C++ main, the C++ runtime linked" "$empty_median" ms 20 "(best $empty_best ms)"
  ratio "start to title over the empty main's" "$(awk -v a="$median" -v b="$empty_median" 'BEGIN { printf "%.2f", a / b }')" 1.3
  note "page faults, start to exit (median)" "$faults" "" "(the empty main: $empty_faults)"
  if command -v readelf >/dev/null; then
    echo "libraries linked beyond the empty main's: $(linked_beyond_floor) (the empty main links: $(needed "$EMPTY" | tr '\n' ' '))"
  fi

  read -r term_stat term_sched title_rss < <(terminal_wait)
  figure "CPU waiting for a key in a terminal, 5 s" "$term_stat" % 0.5 "(scheduler: $term_sched %)"
  figure "resident memory at the title (VmRSS)" "$(awk -v k="$title_rss" 'BEGIN { printf "%.1f", k / 1024 }')" MB 30

  # The least SDL program animating a 640x480 window, on the same display.
  "$SDL_FLOOR" >/dev/null 2>&1 &
  FLOOR_PID=$!
  sleep 1
  read -r floor_stat floor_sched < <(cpu "$FLOOR_PID" 5)
  kill "$FLOOR_PID"; wait "$FLOOR_PID" 2>/dev/null; FLOOR_PID=""
  figure "CPU, least SDL program at 25 fps, 5 s" "$floor_stat" % 2.2 "(scheduler: $floor_sched %)"

  mkfifo "$WORK/keys"
  (exec "$PROG" <"$WORK/keys" >"$WORK/out" 2>"$WORK/err") &
  PROG_PID=$!
  exec 7>"$WORK/keys"
  keys "$LINE"  # the report; then the animation runs until a key comes
  local W
  W=$(window)
  [ -n "$W" ] || { echo "the window did not appear" >&2; return 1; }
  sleep 1
  read -r anim_stat anim_sched < <(cpu "$PROG_PID" 5)
  figure "CPU animating in a window at 25 fps, 5 s" "$anim_stat" % 2.2 "(scheduler: $anim_sched %)"
  local rss hwm threads
  rss=$(status_kb "$PROG_PID" VmRSS); threads=$(status_kb "$PROG_PID" Threads)
  ratio "CPU animating over the least SDL program's" \
    "$(awk -v a="$anim_sched" -v b="$floor_sched" 'BEGIN { printf "%.2f", a / b }')" 1.4 "(scheduler's figures)"
  # The window's key stops the animation; the envelope takes it and is drawn
  # over about a second, then the decision waits.
  local n0 n1
  n0=$(nanos "$PROG_PID")
  key_to_envelope "$W" >"$WORK/latency" || return 1
  sleep 1.5
  n1=$(nanos "$PROG_PID")
  note "CPU drawing the envelope (about 1 s)" "$(awk -v n="$((n1 - n0))" 'BEGIN { printf "%.1f", n / 1e6 }')" ms \
    "(from the key; the drawing done, the wait uses none)"
  key_to_repaint "$W" >"$WORK/repaint" || return 1
  sleep 1
  read -r dec_stat dec_sched < <(cpu "$PROG_PID" 5)
  figure "CPU waiting for a key with the window, 5 s" "$dec_stat" % 0.5 "(scheduler: $dec_sched %)"
  hwm=$(status_kb "$PROG_PID" VmHWM)
  figure "resident memory animating (VmRSS)" "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')" MB 30 "($threads threads)"
  figure "peak resident memory (VmHWM)" "$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }')" MB 30
  for _ in $(seq 10); do  # ten more passes, each stopped the same way
    keys "n$LINE"
    W=$(window)
    [ -n "$W" ] || { echo "the window did not come back" >&2; return 1; }
    sleep 0.5
    key_to_envelope "$W" >>"$WORK/latency" || return 1
    sleep 1.5
    key_to_repaint "$W" >>"$WORK/repaint" || return 1
  done
  read -r lat_median lat_best < <(median_and_best <"$WORK/latency")
  figure "key in the window to the envelope (median of 11)" "$lat_median" ms 5 "(best $lat_best ms)"
  local rep_median rep_best
  read -r rep_median rep_best < <(median_and_best <"$WORK/repaint")
  figure "Enter giving the envelope back after Z (median of 11)" "$rep_median" ms 5 "(best $rep_best ms)"
  ratio "the envelope's first picture over a repaint's" \
    "$(awk -v a="$lat_median" -v b="$rep_median" 'BEGIN { printf "%.2f", a / b }')" 1.5
  key_to_value "$W" >"$WORK/value" || return 1
  key_to_probe "$W" >"$WORK/probe" || return 1
  local val_median val_best probe_median probe_best
  read -r val_median val_best < <(median_and_best <"$WORK/value")
  read -r probe_median probe_best < <(median_and_best <"$WORK/probe")
  figure "a value changed in the panel to its picture (median of 22)" "$val_median" ms "$FRAME_MS" \
    "(best $val_best ms; a frame is $FRAME_MS ms)"
  ratio "the value's change over a frame" \
    "$(awk -v a="$val_median" -v b="$FRAME_MS" 'BEGIN { printf "%.3f", a / b }')" 1
  figure "the probe's step to its picture (median of 22)" "$probe_median" ms "$FRAME_MS" \
    "(best $probe_best ms; a frame is $FRAME_MS ms)"
  ratio "the probe's step over a frame" \
    "$(awk -v a="$probe_median" -v b="$FRAME_MS" 'BEGIN { printf "%.3f", a / b }')" 1
  keys 'e'
  exec 7>&-
  wait "$PROG_PID"
  echo "program ended with status $?"
  PROG_PID=""

  if [ -x "$BENCH" ]; then
    echo
    "$BENCH"
  fi
}

main
