#!/bin/sh
# Runs the program with a script against the sandbox and checks what it printed.
# usage: run_script.sh <program> <folder> [<script> <expected lines>]   (script.txt and expected.txt by default)
set -u
program="$1"
here="$2"
script="${3:-script.txt}"
expected_file="${4:-expected.txt}"
data=$(mktemp -d)
out="$data/out.txt"
VENDARO_DATA_DIR="$data/app" VENDARO_API_BASE= "$program" --fresh --site VDA < "$here/$script" > "$out" 2> "$data/err.txt"
status=$?
fail() { echo "FAIL: $1"; echo "--- output"; cat "$out"; echo "--- log"; cat "$data/err.txt"; rm -rf "$data"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
while IFS= read -r expected; do
  [ -z "$expected" ] && continue
  grep -qF -- "$expected" "$out" || fail "missing: $expected"
done < "$here/$expected_file"
grep -q "serving on http://127.0.0.1:" "$data/err.txt" || fail "the sandbox did not start"
rm -rf "$data"
echo "ok"
