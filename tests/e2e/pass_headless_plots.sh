# Whole passes through the animation and the envelope with the headless
# graphics driver, keys piped: the key that stops the animation is taken by
# the envelope, the next one decides. Lines whose plots divide by zero or
# overflow must come back to the decision all the same.
source "$(dirname "$0")/lib/common.sh"

LOAD='50\n30\n100\n'
PAUSES='\n\n\n\n\n\n'   # load page (2), waves page (3), powers page (1)

# pass R C G L F LENGTH: the keys of one pass up to the powers page's key.
pass() { printf 'x%s\\n%s\\n%s\\n%s\\n%s\\n%s\\n\\n%s%s' "$@" "$LOAD" "$PAUSES"; }

# load R C G L F LENGTH RC XC VC: a pass with its own load.
load() { printf 'x%s\\n%s\\n%s\\n%s\\n%s\\n%s\\n\\n%s\\n%s\\n%s\\n%s' "$@" "$PAUSES"; }

titles() { count_text "$1" 'SIMULAZIONE DI UNA LINEA'; }

# A pass ending at the decision with e: one title page, status 0.
run one_pass "$(pass 10 40 1 0.4 1000 2)xe" SDL_VIDEODRIVER=dummy
expect_status one_pass 0
[ "$(titles one_pass)" -eq 1 ] || fail "one_pass: $(titles one_pass) title pages"

# An e stopping the animation is only the envelope's key: the program goes
# on to the decision, whose key starts a second pass; e at its title ends.
run e_stops "$(pass 10 40 1 0.4 1000 2)exe" SDL_VIDEODRIVER=dummy
expect_status e_stops 0
[ "$(titles e_stops)" -eq 2 ] || fail "e_stops: $(titles e_stops) title pages"

# Two whole passes, the second ended at its decision.
run two_passes "$(pass 10 40 1 0.4 1000 2)xy$(pass 10 40 1 0.4 1000 0.5)xe" \
  SDL_VIDEODRIVER=dummy
expect_status two_passes 0
[ "$(titles two_passes)" -eq 2 ] || fail "two_passes: $(titles two_passes) title pages"

# A length and a frequency next to zero (refused at 0 first, so the value
# after is taken), about 900 nepers at 1 kHz and about 280 at 1 MHz (values
# beyond the calculation's range at the generator): each pass reaches its
# decision, which starts the next; e at the last title.
run degenerate "$(pass 10 40 1 0.4 1000 '0\n1e-30')xy$(pass 10 40 1 0.4 '0\n1e-30' 2)xy$(
  pass 100000 40 1 0.4 1000 1)xy$(pass 100000 40 1 0.4 1000000 10)xye" \
  SDL_VIDEODRIVER=dummy
expect_status degenerate 0
[ "$(titles degenerate)" -eq 5 ] || fail "degenerate: $(titles degenerate) title pages"
# Rc equal to Ro, a short, values of 1e30 and 1e-30. What no line can have
# (negative constants and loads, a length beyond 10) is asked again: the
# value after it is taken.
run extremes "$(load 10 40 1 0.4 1000 2 100 0 100)xy$(load 10 40 1 0.4 1000 2 0 0 5)xy$(
  load '-10\n10' '-40\n40' '-1\n1' '-0.4\n0.4' '-1000\n1000' '-2\n2' '-50\n50' -30 '-100\n100')xy$(
  load 1e30 1e30 1e30 1e30 1e30 '1e30\n10' 1e30 1e30 1e30)xy$(
  load '-1e30\n0' '-1e30\n1e-30' '-1e30\n0' '-1e30\n1e30' '-1e30\n1e-30' '-1e30\n1e-30' '-1e30\n0' -1e30 '-1e30\n1e-30')xe" SDL_VIDEODRIVER=dummy
expect_status extremes 0
[ "$(titles extremes)" -eq 5 ] || fail "extremes: $(titles extremes) title pages"
grep -q 'runtime error\|AddressSanitizer' "$WORK"/*.err && fail "sanitizer report: $(cat "$WORK"/*.err | head -5)"
finish
