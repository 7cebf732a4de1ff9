# The --rapporto file of two passes in a real window, on a private X server:
# its first line names the program, the version CMake gives it and the
# local date and time of the start; each pass is numbered where it starts;
# after the pages of each pass come the files saved in its window (F12 in
# the animation, S on the envelope; F12 alone in the second pass, which a
# signal ends, so the list must be in the file as soon as saved); and the
# rest is the report of the same keys with no window key pressed.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb

VERSION=$(sed -n 's/^project(simlinea VERSION \([0-9.]*\) .*/\1/p' "$DATA/../../CMakeLists.txt")
[ -n "$VERSION" ] || { fail "no version in CMakeLists.txt"; finish; }
LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
TO_THE_PLOTS="x${LINE}\n${LOAD}\n\n\n\n\n\n"

# saved_by KEY TEXT COUNT: KEY typed into the window until standard error
# holds COUNT lines TEXT. Each press is answered before the next (S before
# the envelope is drawn says there is nothing to save; F12 before the window
# shows says nothing), so that no file is saved twice.
grown() { [ "$(wc -l <"$WORK/program.err")" -gt "$1" ]; }
saved_by() {
  local before
  for _ in $(seq 30); do
    before=$(wc -l <"$WORK/program.err")
    press "$W" "$1"
    poll 10 grown "$before"
    [ "$(grep -c -- "$2" "$WORK/program.err")" -ge "$3" ] && return 0
    sleep 0.3
  done
  fail "standard error never said '$2' $3 times"
  return 1
}

# The paths standard error gave from line FROM on.
paths_from() { tail -n "+$1" "$WORK/program.err" | grep '^/'; }
# reached COUNT: the report file holds the last page's prompt COUNT times.
reached() { [ "$(grep -c '^  PREMERE INVIO PER CONTINUARE, e PER USCIRE' "$WORK/report.txt")" -ge "$1" ]; }

mkfifo "$WORK/keys"
exec 5<>"$WORK/keys"
start=$(date +%s)
background program "$WORK/keys" "$PROG" --rapporto "$WORK/report.txt"
pid=$bg_pid
printf "$TO_THE_PLOTS" >&5
W=$(window_of "$pid")
[ -n "$W" ] || { fail "no window"; finish; }
saved_by F12 "Schermata salvata:" 1
press "$W" x
saved_by s "Inviluppo salvato:" 1
first=$(paths_from 1)
lines=$(wc -l <"$WORK/program.err")
printf "y$TO_THE_PLOTS" >&5  # the decision: the second pass
# Its window is shown again once its last page has been answered.
wait_until 60 reached 2
W=$(window_of "$pid")
[ -n "$W" ] || { fail "no window in the second pass"; finish; }
saved_by F12 "Schermata salvata:" 2
second=$(paths_from $((lines + 1)))
# Written to the report before standard error was told.
has_text "$WORK/report.txt" "  $second" || fail "pass 2: the picture saved is not yet in the report"
kill -TERM "$pid"
finished "$pid" 60
expect_status program 143
end=$(date +%s)
exec 5>&-
[ "$(echo "$first" | wc -l)" -eq 3 ] || fail "pass 1: not three paths on standard error: $first"
[ "$(echo "$second" | wc -l)" -eq 1 ] || fail "pass 2: not one path on standard error: $second"

# The first line: name, version, and a moment between the start and the end.
heading=$(head -1 "$WORK/report.txt")
re="^simlinea $VERSION - sessione del ([0-9]{2})/([0-9]{2})/([0-9]{4}), ore ([0-9]{2}:[0-9]{2}:[0-9]{2})$"
if [[ "$heading" =~ $re ]]; then
  at=$(date -d "${BASH_REMATCH[3]}-${BASH_REMATCH[2]}-${BASH_REMATCH[1]} ${BASH_REMATCH[4]}" +%s)
  [ "$at" -ge $((start - 1)) ] && [ "$at" -le "$end" ] || fail "heading: '$heading' is not the time of the start"
else
  fail "heading: '$heading'"
fi

# The lines the report adds, in order, with what comes before each.
want=$(echo "--- simulazione 1 ---"; echo "file salvati:"; sed 's/^/  /' <<<"$first"
  echo "--- simulazione 2 ---"; echo "file salvati:"; echo "  $second")
have=$(grep -E -e '^--- simulazione [0-9]+ ---$' -e '^file salvati:$' -e '^  /' "$WORK/report.txt")
[ "$have" = "$want" ] || fail "the report's own lines: $(printf '\n%s' "$have")"
grep -A1 -- '--- simulazione' "$WORK/report.txt" | grep -c '^$' | grep -qx 2 ||
  fail "a pass's number not followed by its first page's empty line"
grep -B1 '^file salvati:$' "$WORK/report.txt" | grep -c '^  PREMERE INVIO PER CONTINUARE, e PER USCIRE$' | grep -qx 2 ||
  fail "a list of saved files not right after the pass's last page"

# The rest: the report of the same keys, on a window nobody sees and no
# window key pressed, byte for byte.
printf "${TO_THE_PLOTS}xy${TO_THE_PLOTS}x" | SDL_VIDEODRIVER=dummy timeout 60 "$PROG" \
  --rapporto "$WORK/plain.txt" >/dev/null 2>&1
grep -qx -- '--- simulazione 2 ---' "$WORK/plain.txt" || fail "the plain run did not reach its second pass"
diff <(report_pages "$WORK/plain.txt") <(report_pages "$WORK/report.txt") >"$WORK/pages.diff" ||
  { fail "the pages differ from those of the same keys"; head -20 "$WORK/pages.diff" >&2; }
finish
