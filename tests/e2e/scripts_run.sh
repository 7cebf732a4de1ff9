# scripts/run on a copy of the sources that does not compile: the
# compiler's own message reaches the user, and the status is 1.
source "$(dirname "$0")/lib/common.sh"
SRC=$(cd "$(dirname "$0")/../.." && pwd)
command -v git >/dev/null && [ -d "$SRC/.git" ] || [ -f "$SRC/.git" ] || { echo "SKIP: not a git checkout"; exit 77; }
mkdir "$WORK/src" "$WORK/elsewhere"
(cd "$SRC" && git ls-files -z | xargs -0 cp --parents -t "$WORK/src")
echo '#error deliberately broken for the test' >>"$WORK/src/control/main.cpp"
(cd "$WORK/elsewhere" && timeout 250 "$WORK/src/scripts/run" </dev/null >"$WORK/run.out" 2>"$WORK/run.err")
status=$?
expect_status run 1
grep -qF 'deliberately broken for the test' "$WORK/run.err" || fail "the build's error was not shown: $(tail -3 "$WORK/run.err")"
finish
