#!/bin/sh
# Runs every test of a GoogleTest executable in a process of its own (the game launches once per
# process) and fails when any fails. Started under xvfb-run, so all of them share one display.
set -u
exe="$1"
failed=0
tests=$("$exe" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
[ -n "$tests" ] || { echo "no tests found in $exe"; exit 1; }
for t in $tests; do
  "$exe" --gtest_filter="$t" --gtest_brief=1 || { echo "FAILED: $t"; failed=1; }
done
exit $failed
