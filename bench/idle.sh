#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle check: once the window is up, and again once a game has been dealt (a click on
# スタート, then Enter in the setup dialog), the program must use no CPU time and wake no
# thread for 10 seconds. Reads every thread's utime+stime and context switches from /proc.
# Prints figures; never fails on a figure.
#
# Usage: bench/idle.sh [seconds, default 10]
# Environment: BUILD_DIR (default build/bench, configured Release).
set -euo pipefail

# shellcheck source=preamble.sh
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
seconds="${1:-10}"

bench_build peatori x_probe
game="$build/ui/peatori"
probe="$build/bench/x_probe"

bench_xsession

# One line per thread: tid name cpu_ticks voluntary nonvoluntary
snapshot() {
    local task stat name rest vol nonvol
    for task in /proc/"$1"/task/*; do
        stat="$(cat "$task/stat" 2>/dev/null)" || continue
        name="${stat#*(}"
        name="${name%)*}"
        rest="${stat##*) }"
        # shellcheck disable=SC2086
        set -- $rest
        vol="$(sed -n 's/^voluntary_ctxt_switches:\s*//p' "$task/status")"
        nonvol="$(sed -n 's/^nonvoluntary_ctxt_switches:\s*//p' "$task/status")"
        echo "${task##*/} ${name// /_} $((${12} + ${13})) $vol $nonvol"
    done
}

verdicts=()
# Watches for the given seconds and prints what every thread did meanwhile.
watch_idle() {
    local label="$1" before after
    before="$(snapshot "$pid")"
    sleep "$seconds"
    after="$(snapshot "$pid")"
    echo "$label: ${seconds} s watched"
    printf '  %-8s %-18s %10s %12s %15s\n' tid thread "cpu ticks" "voluntary cs" "involuntary cs"
    local busy=0 tid name cpu vol nonvol
    while read -r tid name cpu vol nonvol; do
        local b
        b="$(awk -v t="$tid" '$1 == t' <<<"$before")"
        if [ -z "$b" ]; then
            printf '  %-8s %-18s %10s %12s %15s  (new thread)\n' "$tid" "$name" "$cpu" "$vol" "$nonvol"
            busy=1
            continue
        fi
        set -- $b
        local dcpu=$((cpu - $3)) dvol=$((vol - $4)) dnon=$((nonvol - $5))
        printf '  %-8s %-18s %10s %12s %15s\n' "$tid" "$name" "+$dcpu" "+$dvol" "+$dnon"
        [ $dcpu -eq 0 ] && [ $dvol -eq 0 ] && [ $dnon -eq 0 ] || busy=1
    done <<<"$after"
    local verdict=PASS
    [ $busy -eq 0 ] || verdict=OVER
    verdicts+=("$label: zero CPU and zero wake-ups  $verdict")
}

"$game" &
pid=$!
window="$("$probe" wait-window --pid "$pid" --timeout-ms 10000)"
sleep 1
watch_idle "window up"

import -window "$window" "$XSESSION_DIR/before.png"
# スタート, at the middle of the button; the pointer then leaves the window.
xdotool mousemove --window "$window" 384 28 click 1
dialog="$("$probe" wait-window --pid "$pid" --exclude "$window" --timeout-ms 10000)"
xdotool windowactivate --sync "$dialog" key Return mousemove 0 0
"$probe" wait-gone "$dialog" --timeout-ms 10000
sleep 1
import -window "$window" "$XSESSION_DIR/after.png"
changed="$(compare -metric AE "$XSESSION_DIR/before.png" "$XSESSION_DIR/after.png" null: 2>&1 || true)"
echo "game dealt: $changed pixels of the window changed"
watch_idle "game dealt"

"$probe" close "$window"
status=0
wait "$pid" || status=$?
echo "exit status after WM_DELETE_WINDOW: $status"
xsession_stop

echo "Budgets:"
for v in "${verdicts[@]}"; do echo "  $v"; done
