#!/usr/bin/env bash
# Whole-process figures of the real program, each beside its target: start
# to title page, CPU while waiting for a key (in a terminal, and with the
# window open), CPU while animating in a window, resident memory with a
# window. Then, if built, the benchmarks on the same display, so that the
# ratios and the CPU figures come from one run.
#
# Usage: bench/measure.sh [BUILD_DIR]   (default: build/release)
# Needs Xvfb, xdotool and tmux; run it by hand on an otherwise idle machine.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../build/release}" && pwd) || exit 1
PROG=$BUILD/control/simlinea
BENCH=$BUILD/bench/simlinea_bench
[ -x "$PROG" ] || { echo "no program at $PROG: build it first" >&2; exit 1; }
for tool in Xvfb xdotool tmux; do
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

# ---- The figures ----

# Exec to the title page's last line on a pipe, with input at its end so
# the program leaves at once: median and best of 21 runs.
start_to_title() {
  local times=() t0 line
  for _ in $(seq 21); do
    t0=$EPOCHREALTIME
    while IFS= read -r line; do
      if [[ $line == *"PREMERE INVIO PER CONTINUARE, e PER USCIRE"* ]]; then
        times+=("$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", (b - a) * 1000 }')")
        break
      fi
    done < <("$PROG" </dev/null 2>/dev/null)
    wait
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1] }'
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
  cpu "$pid" 5
  tmux -L "$TMUX_SOCK" send-keys e
  sleep 0.3
  tmux -L "$TMUX_SOCK" kill-server 2>/dev/null
}

# keys TEXT: typed into the program's standard input (printf format).
keys() { printf "$1" >&7; }

main() {
  start_xvfb
  echo "display $DISPLAY, $(nproc) cores, program $PROG"
  echo

  read -r median best < <(start_to_title)
  figure "start to title page (median of 21)" "$median" ms 20 "(best $best ms)"

  read -r term_stat term_sched < <(terminal_wait)
  figure "CPU waiting for a key in a terminal, 5 s" "$term_stat" % 0.5 "(scheduler: $term_sched %)"

  mkfifo "$WORK/keys"
  (exec "$PROG" <"$WORK/keys" >"$WORK/out" 2>"$WORK/err") &
  PROG_PID=$!
  exec 7>"$WORK/keys"
  keys "$LINE"  # the report; then the animation runs until a key comes
  if ! timeout 10 xdotool search --sync --onlyvisible --pid "$PROG_PID" --name '^simlinea$' >/dev/null 2>&1; then
    echo "the window did not appear" >&2
    return 1
  fi
  sleep 1
  read -r anim_stat anim_sched < <(cpu "$PROG_PID" 5)
  figure "CPU animating in a window at 25 fps, 5 s" "$anim_stat" % 5 "(scheduler: $anim_sched %)"
  local rss hwm threads
  rss=$(status_kb "$PROG_PID" VmRSS); threads=$(status_kb "$PROG_PID" Threads)
  keys 'x'  # stops the animation; the envelope takes it, then the decision waits
  sleep 2.5
  read -r dec_stat dec_sched < <(cpu "$PROG_PID" 5)
  figure "CPU waiting for a key with the window, 5 s" "$dec_stat" % 0.5 "(scheduler: $dec_sched %)"
  hwm=$(status_kb "$PROG_PID" VmHWM)
  figure "resident memory animating (VmRSS)" "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')" MB 30 "($threads threads)"
  figure "peak resident memory (VmHWM)" "$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }')" MB 30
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
