# Shared by the whole-program tests: $1 is the program, $2 the data folder.
set -u
PROG=$1
DATA=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run NAME KEYS [ENV...]: pipes KEYS (printf format) into the program.
# Leaves the output in $WORK/NAME.out and the status in $status.
run() {
  local name=$1 keys=$2
  shift 2
  printf "$keys" | env "$@" timeout 60 "$PROG" >"$WORK/$name.out" 2>"$WORK/$name.err"
  status=$?
}

expect_status() {  # NAME WANT
  [ "$status" -eq "$2" ] || fail "$1: exit status $status, expected $2"
}

expect_same() {  # NAME FILE
  cmp -s "$WORK/$1.out" "$2" || { fail "$1: output differs from $2"; diff <(cat -A "$2") <(cat -A "$WORK/$1.out") | head -20 >&2; }
}

expect_text() {  # NAME TEXT: the output contains TEXT (printf format)
  local want have
  want=$(printf "$2"; printf .)
  want=${want%.}
  have=$(cat "$WORK/$1.out"; printf .)
  [[ "$have" == *"$want"* ]] || fail "$1: output lacks '$2'"
}

count_text() {  # NAME TEXT
  grep -cF -- "$2" "$WORK/$1.out"
}

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s (every $WAIT_EVERY s if
# set) until it succeeds, for SECONDS at most by the clock; its status says
# whether it did. The deadlines are generous: a loaded machine running every
# suite at once, under the sanitizers too, is slow, and only a fault waits
# until the end.
poll() {
  local seconds=$1 now deadline
  shift
  now=${EPOCHREALTIME//[.,]/}
  deadline=$((now + seconds * 1000000))
  until "$@"; do
    now=${EPOCHREALTIME//[.,]/}
    [ "$now" -lt "$deadline" ] || return 1
    sleep "${WAIT_EVERY:-0.1}"
  done
}

# wait_until SECONDS COMMAND...: poll, and a failure naming COMMAND when
# SECONDS pass without it succeeding.
wait_until() {
  poll "$@" && return 0
  local seconds=$1
  shift
  fail "gave up after $seconds s waiting for: $*"
  return 1
}

# ours PID: PID is still a child of this script, not yet ended. (The system
# hands out the number of a process that has ended to new ones, and a
# loaded machine, every suite at once, soon comes round to it again.)
ours() {
  local stat state parent
  stat=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  read -r state parent _ <<<"$stat"
  [ "$state" != Z ] && [ "$parent" = "$$" ]
}

# ended PID: PID, a child of this script, has ended (gone, or a zombie
# waiting to be reaped).
ended() { ! ours "$1"; }

# finished PID [SECONDS]: waits for PID, a child of this shell, to end, 20 s
# (or SECONDS) at most before ending it; its exit status in $status. (Polled:
# `wait -n PID` cannot see a child that has already ended, and was cleaned
# from the shell's jobs, where `wait PID` still finds its status.)
finished() {
  if ! poll "${2:-20}" ended "$1"; then
    fail "process $1 still running after ${2:-20} s: ended it"
    kill "$1"
  fi
  wait "$1"
  status=$?
}

# ends_with FILE TEXT: the last line of FILE that is not blank ends with
# TEXT, trailing spaces aside.
ends_with() {
  [[ "$(sed 's/[[:space:]]*$//' "$1" 2>/dev/null | grep -v '^$' | tail -1)" == *"$2" ]]
}

# report_pages FILE: a --rapporto file without the lines it adds to what
# the screen showed: its first line (the program, the date and time), the
# passes' numbers and the lists of files saved.
report_pages() {
  awk 'NR == 1 || /^--- simulazione [0-9]+ ---$/ { next }
       /^file salvati:$/ { list = 1; next }
       list && /^  \// { next }
       { list = 0; print }' "$1"
}

finish() {
  [ "$failures" -eq 0 ] && echo "all passed"
  exit $((failures > 0))
}
