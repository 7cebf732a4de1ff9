# Each prompt remembers its own values: a first pass typed in a real
# terminal, R refused once (a negative resistance) and then corrected with
# Backspace, then a second pass in which every prompt gets Up and Enter
# alone. Up shows, at each prompt, the value typed there (R and G share
# their prompt's wording, and Vc was typed last), never the refused one,
# and the second pass's report, in the --rapporto file, is the first's
# but for the refusal.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/tmux.sh"

# The number prompts in order (the end of each prompt's text, the value the
# first pass types); the pauses of the report come after the length and
# after Vc.
PROMPTS=(
  "ZIONE LUNGO LA LINEA) :|10" "nF/Km):|45" "ZIONE LUNGO LA LINEA) :|0,5" "mH/Km):|0,35"
  "FREQUENZA, F (Hz):|50000" "(<=10):|2.25" "Rc(OHM):|75" "Xc (OHM):|-25" "Vc (V):|120"
)

# typed PROMPT VALUE: the value typed; R first refused, then typed with a
# slip corrected.
typed() {
  wait_prompt "$1" || return 1
  if [ "$2" = 10 ]; then
    keys -l -- -5
    keys Enter
    wait_prompt 'VALORE NON VALIDO, REINSERIRE:' || return 1
    keys 1 2 BSpace 0
    wait_prompt "REINSERIRE:$2" || return 1
  else
    keys -l -- "$2"
    wait_prompt "$1$2" || return 1
  fi
  keys Enter
}

# recalled PROMPT VALUE: Up brings back VALUE at PROMPT, Enter takes it. At
# R a second Up finds nothing older (the refused -5 was not kept): a digit
# typed after both shows where they left the line, and is erased.
recalled() {
  wait_prompt "$1" || return 1
  if [ "$2" = 10 ]; then
    keys Up Up 7
    wait_prompt "$1${2}7" || return 1
    keys BSpace
  else
    keys Up
  fi
  wait_prompt "$1$2" || return 1
  keys Enter
}

# one_pass HOW: the title's key, every prompt answered by HOW (typed or
# recalled), Enter at the pauses, up to the last page's prompt.
one_pass() {
  pause 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
  local row
  for row in "${PROMPTS[@]}"; do
    "$1" "${row%|*}" "${row#*|}" || return 1
    case ${row%|*} in
      "(<=10):") pause ;;
      "Vc (V):") pause; pause; pause; pause; pause ;;  # the load page's two, the waves page's three
    esac
  done
  wait_prompt 'PREMERE INVIO PER CONTINUARE, e PER USCIRE'
}

REDIRECT="--rapporto $WORK/report.txt" start_in_terminal SDL_VIDEODRIVER=dummy
one_pass typed || finish
keys Enter              # to the plots, on the headless driver
sleep 0.5; keys x       # stops the animation; the envelope takes this key
sleep 1.8; keys z       # the decision: another pass
one_pass recalled || finish
keys e
wait_exit 0

# pass N: the report of pass N, from its number to its last page's prompt.
pass() {
  awk -v n="$1" '$0 == "--- simulazione " n " ---" { on = 1 }
                 on { print }
                 on && $0 == "  PREMERE INVIO PER CONTINUARE, e PER USCIRE" { exit }' "$WORK/report.txt"
}
# The first pass with R's refusal taken out: R as if typed at once.
pass 1 | tail -n +2 | sed '/LINEA) :-5$/{N;s/-5\n  VALORE NON VALIDO, REINSERIRE://}' >"$WORK/first"
pass 2 | tail -n +2 >"$WORK/second"
grep -qxF '  FREQUENZA, F (Hz):50000' "$WORK/first" || fail "the first pass is not in the report"
grep -qxF '  PREMERE INVIO PER CONTINUARE, e PER USCIRE' "$WORK/second" || fail "the second pass did not reach its end"
diff "$WORK/first" "$WORK/second" >"$WORK/passes.diff" ||
  { fail "the second pass's report differs from the first's"; head -20 "$WORK/passes.diff" >&2; }
finish
