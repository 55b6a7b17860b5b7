#!/usr/bin/env bash
# A display that is named but cannot be reached: Qt's platform plugin gives up with a fatal
# message, which the program turns into one line and exit status 1 instead of a core dump.
# Usage: unreachable_display.sh PROGRAM
ulimit -c 0
display=":4093"
err="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 10 "$1" 2>&1)"
status=$?
echo "exit status $status; output: $err"
[ "$status" -eq 1 ] && [ "$err" = "peatori: cannot open the display $display" ]
