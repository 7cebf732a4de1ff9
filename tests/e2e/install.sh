# cmake --install: the program in bin/ and its Italian manual page in
# share/man/man1/, which renders without warnings and names every option
# that --help names.
source "$(dirname "$0")/lib/common.sh"
BUILD=$(cd "$(dirname "$PROG")/.." && pwd)
cmake --install "$BUILD" --prefix "$WORK/inst" >"$WORK/install.out" 2>&1 || fail "install: $(cat "$WORK/install.out")"
[ -x "$WORK/inst/bin/simlinea" ] || fail "no bin/simlinea"
page=$WORK/inst/share/man/man1/simlinea.1
[ -f "$page" ] || { fail "no share/man/man1/simlinea.1"; finish; }
[ "$("$WORK/inst/bin/simlinea" --version)" = "$("$PROG" --version)" ] || fail "the installed program is another"
if command -v groff >/dev/null; then
  groff -man -Tutf8 -ww -z "$page" 2>"$WORK/groff.err"
  [ -s "$WORK/groff.err" ] && fail "the manual page has warnings: $(head -3 "$WORK/groff.err")"
  groff -man -Tutf8 "$page" 2>/dev/null | sed 's/.\x08//g' >"$WORK/page.txt"
  for heading in NOME SINTASSI DESCRIZIONE OPZIONI 'STATO DI USCITA' AMBIENTE; do
    grep -q "^$heading" "$WORK/page.txt" || fail "the manual page lacks $heading"
  done
  for option in $("$PROG" --help | grep -o -- ' --*[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" "$WORK/page.txt" || fail "the manual page lacks $option"
  done
  for name in NO_COLOR TERM DISPLAY SDL_VIDEODRIVER; do
    grep -qF "$name" "$WORK/page.txt" || fail "the manual page lacks $name"
  done
fi
finish
