# Where --rapporto may point, a table of targets: a pipe whose reader leaves
# after 100 bytes, a full disk and a limit on file sizes stop the report
# alone, with one line on standard error, the session's own output whole
# and status 0; a FIFO that
# nobody reads, the file the keys come from (under its own name or another
# link) and the file standard output goes to are refused at once, before
# the title page and before anything is emptied, with status 2 and one line
# that says why; so is an empty name.
source "$(dirname "$0")/lib/common.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lib/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
NO_DISPLAY=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
EXAMPLE_KEYS='\n10\n40\n1\n0,4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\ne'
printf "$EXAMPLE_KEYS" >"$WORK/keys.txt"
STOPPED="simlinea: rapporto non più scritto in"
REFUSED="simlinea: impossibile creare il rapporto"

# said NAME: the lines the run wrote on standard error, empty ones and the
# leak checker's list of suppressions left out.
said() { grep -v '^$' "$WORK/$1.err" | sed '/^-\{20,\}/,$d'; }

# wait_file FILE: until FILE exists (60 s at most, for loaded machines).
wait_file() {
  for _ in $(seq 600); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  fail "$(basename "$1") never appeared"
  return 1
}

# Each target: how the run is made (a function below, which leaves the
# status in $status and the report's name in $target), the status, the one
# line on standard error ($target stands for the report's name), and what
# standard output holds: the whole example, or nothing.
CASES=(
  "reader_gone|0|$STOPPED \$target: il lettore ha chiuso il canale|example"
  "no_reader|2|$REFUSED \$target: nessun programma legge la FIFO|nothing"
  "full_disk|0|$STOPPED \$target: spazio esaurito sul disco|example"
  "size_limit|0|$STOPPED \$target: file troppo grande (limite di dimensione)|example"
  "stdin_file|2|$REFUSED \$target: è lo stesso file dell'ingresso standard, da cui si leggono i tasti|nothing"
  "stdin_link|2|$REFUSED \$target: è lo stesso file dell'ingresso standard, da cui si leggono i tasti|nothing"
  "stdout_file|2|$REFUSED \$target: è lo stesso file dell'uscita standard|nothing"
  "empty_name|2|$REFUSED: il nome del file è vuoto|nothing"
)

# A pipe whose reader takes the title page's first 100 bytes and leaves;
# the keys come only once it has left (its end of the pipe closed), so the
# next write is sure to find nobody.
reader_gone() {
  mkfifo "$WORK/gated"
  exec 5<>"$WORK/gated"
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto >(head -c 100 >/dev/null; exec 0<&-; touch "$WORK/gone") \
    <"$WORK/gated" >"$WORK/reader_gone.out" 2>"$WORK/reader_gone.err" 5>&- &
  local pid=$!
  wait_file "$WORK/gone"
  printf "$EXAMPLE_KEYS" >&5
  exec 5>&-
  wait "$pid"
  status=$?
  target=$(grep -o '/dev/fd/[0-9]*' "$WORK/reader_gone.err" | head -1)
}

no_reader() {
  target=$WORK/fifo
  mkfifo "$target"
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "$target" <"$WORK/keys.txt" >"$WORK/no_reader.out" 2>"$WORK/no_reader.err"
  status=$?
}

full_disk() {
  target=/dev/full
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "$target" <"$WORK/keys.txt" >"$WORK/full_disk.out" 2>"$WORK/full_disk.err"
  status=$?
}

# Files limited to 1 KiB (ulimit -f counts 1024 bytes): the report stops
# there; standard output, a pipe, has no such limit.
size_limit() {
  target=$WORK/limited.txt
  (ulimit -f 1 && exec "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "$target" <"$WORK/keys.txt" \
    2>"$WORK/size_limit.err") | cat >"$WORK/size_limit.out"
  status=${PIPESTATUS[0]}
  [ "$(wc -c <"$target")" -eq 1024 ] || fail "size_limit: the report holds $(wc -c <"$target") bytes, not 1024"
}

# The keys' file is read whole and left as it was.
stdin_file() {
  target=$WORK/keys.txt
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "$target" <"$WORK/keys.txt" >"$WORK/stdin_file.out" 2>"$WORK/stdin_file.err"
  status=$?
  cmp -s "$WORK/keys.txt" <(printf "$EXAMPLE_KEYS") || fail "stdin_file: the keys' file was changed"
}

stdin_link() {
  target=$WORK/link.txt
  ln "$WORK/keys.txt" "$target"
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "$target" <"$WORK/keys.txt" >"$WORK/stdin_link.out" 2>"$WORK/stdin_link.err"
  status=$?
  cmp -s "$WORK/keys.txt" <(printf "$EXAMPLE_KEYS") || fail "stdin_link: the keys' file was changed"
}

# Standard output appended to a file that holds an older session: kept.
stdout_file() {
  target=$WORK/session.txt
  printf 'an older session\n' >"$target"
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "$target" <"$WORK/keys.txt" >>"$target" 2>"$WORK/stdout_file.err"
  status=$?
  [ "$(cat "$target")" = "an older session" ] || fail "stdout_file: the file holds $(wc -c <"$target") bytes"
  : >"$WORK/stdout_file.out"
}

empty_name() {
  target=""
  "${NO_DISPLAY[@]}" timeout 120 "$PROG" --rapporto "" <"$WORK/keys.txt" >"$WORK/empty_name.out" 2>"$WORK/empty_name.err"
  status=$?
}

for row in "${CASES[@]}"; do
  IFS='|' read -r name want_status want_line output <<<"$row"
  "$name"
  expect_status "$name" "$want_status"
  want=${want_line//\$target/$target}
  [ "$(said "$name")" = "$want" ] || fail "$name: standard error '$(said "$name")', expected '$want'"
  case $output in
    example) expect_same "$name" "$DATA/report_example.txt" ;;
    nothing) [ -s "$WORK/$name.out" ] && fail "$name: the program printed before stopping" ;;
  esac
done
finish
