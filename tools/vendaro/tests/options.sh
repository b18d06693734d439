#!/bin/sh
# The program's options: what it refuses before anything starts.
set -u
program="$1"
data=$(mktemp -d)
fail() { echo "FAIL: $1"; cat "$data/err.txt" "$data/out.txt" 2>/dev/null; rm -rf "$data"; exit 1; }
expect_refused() {
  VENDARO_DATA_DIR="$data/app" VENDARO_API_BASE= "$program" "$@" > "$data/out.txt" 2> "$data/err.txt" < /dev/null
  [ "$?" -eq 2 ] || fail "not refused: $*"
  grep -q "^usage: vendaro" "$data/err.txt" || fail "no usage line for: $*"
  grep -q "serving on" "$data/err.txt" && fail "the sandbox started for: $*"
  [ -e "$data/app" ] && fail "the data directory was touched for: $*"
  return 0
}
expect_refused --bogus
expect_refused --site XYZ
expect_refused --site
expect_refused --fresh --url
rm -rf "$data"
echo "ok"
