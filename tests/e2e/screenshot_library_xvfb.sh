# libpng is not linked but loaded at the first F12: ldd names neither
# libpng nor the zlib it needs, and the program at its title page has
# neither mapped. With libpng made unfindable (SIMLINEA_PNG_LIBRARY naming a
# file that is not there) F12 in the window says on standard error why the
# picture was not saved and the path it was wanted at, and creates nothing;
# with libpng found, F12 saves the picture, and only from then on is libpng
# mapped.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/xvfb.sh"

if ! command -v ldd >/dev/null; then
  echo "SKIP: ldd is not installed"
  exit 77
fi
ldd "$PROG" >"$WORK/ldd" || fail "ldd failed: $(cat "$WORK/ldd")"
grep -qi 'libc\.so' "$WORK/ldd" || fail "ldd listed nothing: $(cat "$WORK/ldd")"
! grep -Ei 'libpng|libz\.' "$WORK/ldd" || fail "the program links libpng or zlib"

start_xvfb
LINE='10\n40\n1\n0.4\n1000\n2\n'
LOAD='50\n30\n100\n'
MISSING=$WORK/no-such-dir/libpng16.so.16

# mapped PID [NAMES]: the libraries of libpng and zlib (or those NAMES, an
# extended regular expression) PID has mapped, if any.
mapped() { grep -Eo "/(${2:-libpng[0-9]*|libz})\.so[.0-9]*\$" "/proc/$1/maps" | sort -u | tr '\n' ' '; }
shots() { find "$WORK" -maxdepth 1 \( -name '*.png' -o -name '*.part' \) -printf '%f ' | sort; }

# session NAME ENV...: the program on a FIFO held open (fd 5), ENV in its
# environment, checked at its title page, then in its window; its pid in
# $pid, its window in $W (empty: none).
session() {
  local name=$1
  shift
  mkfifo "$WORK/$name.keys"
  exec 5<>"$WORK/$name.keys"
  background "$name" "$WORK/$name.keys" env "$@" "$PROG"
  pid=$bg_pid
  wait_text "$WORK/$name.out" "PREMERE INVIO PER CONTINUARE"
  [ -z "$(mapped "$pid")" ] || fail "$name: at the title page the program has mapped $(mapped "$pid")"
  printf "x${LINE}\n${LOAD}\n\n\n\n\n\n" >&5
  W=$(window_of "$pid")
  [ -n "$W" ] || fail "$name: no window"
}

# --- libpng missing: the reason and the path wanted, nothing created.
session missing SIMLINEA_PNG_LIBRARY="$MISSING"
if [ -n "$W" ]; then
  press "$W" F12
  wait_text "$WORK/missing.err" "Schermata non salvata:"
  two_lines() { [ "$(wc -l <"$WORK/missing.err")" -ge 2 ]; }
  wait_until 30 two_lines
  first=$(sed -n 1p "$WORK/missing.err")
  want="Schermata non salvata: la libreria $MISSING non si trova o non si carica (va installata: pacchetto libpng16-16)"
  [ "$first" = "$want" ] || fail "missing: standard error: $(cat "$WORK/missing.err")"
  [[ "$(sed -n 2p "$WORK/missing.err")" =~ ^"$WORK"/simlinea-[0-9]{8}-[0-9]{6}\.png$ ]] \
    || fail "missing: the path wanted: $(cat "$WORK/missing.err")"
  [ -z "$(shots)" ] || fail "missing: F12 left $(shots)"
  # (SDL's own libraries may have brought zlib meanwhile)
  [ -z "$(mapped "$pid" 'libpng[0-9]*')" ] || fail "missing: the program has mapped $(mapped "$pid")"
fi
kill "$pid" 2>/dev/null
exec 5>&-

# --- libpng found: the picture saved, libpng mapped from then on.
session found
if [ -n "$W" ]; then
  press "$W" F12
  wait_text "$WORK/found.err" "Schermata salvata:"
  [[ "$(shots)" =~ ^simlinea-[0-9]{8}-[0-9]{6}\.png\ $ ]] || fail "found: the files saved: $(shots)"
  [[ "$(mapped "$pid")" == *libpng16.so* ]] || fail "found: libpng not mapped after F12: $(mapped "$pid")"
fi
finish
