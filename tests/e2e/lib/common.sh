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

finish() {
  [ "$failures" -eq 0 ] && echo "all passed"
  exit $((failures > 0))
}
