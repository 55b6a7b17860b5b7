#!/usr/bin/env bash
# Without any display to open, the program says so in one line on stderr and exits
# non-zero by itself: no abort, no core dump, no hang.
# Usage: no_display.sh PROGRAM
program="$1"
ulimit -c 0
err="$(mktemp)"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" 2>"$err")"
status=$?
lines=$(wc -l <"$err")
echo "exit status $status; stderr: $(cat "$err")"
rm -f "$err"
fail=0
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0 without a display"; fail=1; }
[ "$status" -lt 124 ] || { echo "FAIL: hung or killed by a signal (status $status)"; fail=1; }
[ "$lines" -eq 1 ] || { echo "FAIL: $lines lines on stderr, expected one"; fail=1; }
[ -z "$out" ] || { echo "FAIL: wrote on stdout: $out"; fail=1; }
exit $fail
