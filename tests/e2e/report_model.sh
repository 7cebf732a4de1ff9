# Several hundred reports, typical lines and loads and their corners, piped
# through the program and compared byte for byte with an independent model
# of the four pages and their float arithmetic (tests/model), the sign of a
# NaN aside.
source "$(dirname "$0")/lib/common.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }

python3 "$(dirname "$0")/../model/compare.py" "$PROG" --show 20 \
  || fail "reports differ from the model's"
finish
