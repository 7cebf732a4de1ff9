# Standard streams that fail or misbehave: a full disk, a reader that goes
# away, descriptors closed before the start, an endless input; and the
# command line. Each run ends with a defined status and the right words.
source "$(dirname "$0")/lib/common.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lib/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
NO_DISPLAY=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)

# without FD COMMAND...: COMMAND with descriptor FD closed.
without() {
  local fd=$1
  shift
  eval '"$@"' "$fd>&-"
}

# A full disk: status 1 and one line naming the cause.
printf e | "${NO_DISPLAY[@]}" timeout 20 "$PROG" >/dev/full 2>"$WORK/full.err"
status=$?
expect_status full 1
[ "$(cat "$WORK/full.err")" = "simlinea: impossibile scrivere sull'uscita standard: spazio esaurito sul disco" ] \
  || fail "full: standard error: $(cat "$WORK/full.err")"

# A reader that stops after 100 bytes while notices keep coming: quiet, as
# SIGPIPE ends a program, whether SIGPIPE is ignored or not.
for pipe in default ignored; do
  trap_pipe=; [ "$pipe" = ignored ] && trap_pipe="trap '' PIPE;"
  yes abc | bash -c "$trap_pipe exec timeout 20 \"\$0\" 2>\"$WORK/head.err\"" "$PROG" | head -c 100 >/dev/null
  status=${PIPESTATUS[1]}
  expect_status "head, SIGPIPE $pipe" 141
  [ -s "$WORK/head.err" ] && fail "head, SIGPIPE $pipe: said $(cat "$WORK/head.err")"
done

# Closed before the start, without a display: no hang, each run's own end.
TO_THE_PLOTS='x10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\nxe'
for closed in 0 1 2; do
  case $closed in 0) want=0 ;; *) want=255 ;; esac  # no keys: the title's getch ends it
  printf "$TO_THE_PLOTS" >"$WORK/keys"
  without "$closed" "${NO_DISPLAY[@]}" timeout 20 "$PROG" <"$WORK/keys" >"$WORK/closed.out" 2>"$WORK/closed.err"
  status=$?
  expect_status "descriptor $closed closed" $want
done

# The command line.
"$PROG" --help >"$WORK/help.out" 2>"$WORK/help.err"; status=$?
expect_status --help 0
for section in 'Uso:' 'Tasti nel terminale:' 'Tasti nella finestra:' 'Stato di uscita:' \
  'Variabili d'"'"'ambiente:' NO_COLOR DISPLAY SDL_VIDEODRIVER '  130  ' '  255  ' '  2    '; do
  grep -qF -- "$section" "$WORK/help.out" || fail "--help lacks '$section'"
done
[ -s "$WORK/help.err" ] && fail "--help wrote on standard error"
"$PROG" -h | cmp -s - "$WORK/help.out" || fail "-h differs from --help"
# The example of a file of keystrokes that --help gives makes the example report.
example=$(grep -F "printf '" "$WORK/help.out" | sed 's/ > tasti.txt$//; s/^ *//')
(cd "$WORK" && eval "$example" >tasti.txt) && "$PROG" <"$WORK/tasti.txt" >"$WORK/example.out"
cmp -s "$WORK/example.out" "$DATA/report_example.txt" || fail "the example of --help does not make the example report"
[ "$("$PROG" --version)" = "simlinea 1.0" ] || fail "--version: $("$PROG" --version)"
for wrong in --bogus -x extra --help=yes '--version --nope'; do
  "$PROG" $wrong </dev/null >"$WORK/wrong.out" 2>"$WORK/wrong.err"
  status=$?
  expect_status "$wrong" 2
  [ -s "$WORK/wrong.out" ] && fail "$wrong: wrote on standard output"
  [ "$(wc -l <"$WORK/wrong.err")" -eq 1 ] && grep -q '^uso: simlinea ' "$WORK/wrong.err" \
    || fail "$wrong: usage: $(cat "$WORK/wrong.err")"
done

# An endless input: five seconds of `yes x`, memory bounded, and SIGINT
# (Ctrl-C) still ends the program at once. Under the address sanitizer
# freed memory would be held back, and counted, without these options.
asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
set -m
"${NO_DISPLAY[@]}" ASAN_OPTIONS="$asan" "$PROG" < <(yes x) >/dev/null 2>&1 &
pid=$!
sleep 5  # the test itself: five seconds of input
rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
[ -n "$rss" ] && [ "$rss" -lt 51200 ] || fail "yes x: resident ${rss:-?} kB after 5 s"
ours "$pid" && kill -INT "$pid"
finished "$pid" 10
expect_status "yes x, SIGINT" 130
set +m
finish
