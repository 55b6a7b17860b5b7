#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland compositor (weston's headless backend) through Qt's Wayland plugin,
# chosen by the program itself where no X display is named: it shows its main window with its
# app id (the desktop entry's name), title and fixed size; both dialogs, opened through the
# accessibility actions (the headless backend has no input), name the main window as their
# parent, which is what a compositor places a dialog by; the program ends cleanly when told
# to, and says in one line when the compositor goes away under it.
# Usage: wayland.sh PROGRAM DESKTOP_ENTRY
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${WAYLAND_TEST_INSIDE:-}" ]; then
    # A private session bus for the accessibility bus; as root, dbus-daemon says it cannot
    # raise its fd limit, which matters to nothing here.
    WAYLAND_TEST_INSIDE=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" 2>&1 |
        sed '/Failed to set fd limit/d'
    exit "${PIPESTATUS[0]}"
fi
# Sanitizer builds: Qt's Wayland plugin leaves libwayland's objects, and those of a plugin it
# has unloaded, to the end of the process, where the leak checker cannot tell them from ours;
# the program's own leaks are checked in the X11 runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
source "$here/../e2e/waits.sh"
program="$1"
entry="$2"
if [ ! -e "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so" ]; then
    echo "SKIPPED: not installed: Qt's Wayland platform plugin (qt6-wayland)"
    exit 77
fi
scratch="$(mktemp -d)"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="peatori-test-$$"
compositor=""
start_compositor() {
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        >"$scratch/weston.log" 2>&1 &
    compositor=$!
    wait_until test -S "$XDG_RUNTIME_DIR/$socket" && return 0
    echo "weston did not start:"; cat "$scratch/weston.log"
    return 1
}
stop_compositor() {
    [ -n "$compositor" ] || return 0
    kill "$compositor" 2>/dev/null
    wait "$compositor" 2>/dev/null
    compositor=""
}
at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
accessibility=$!
trap 'stop_compositor; kill $accessibility; wait $accessibility; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run=(env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE WAYLAND_DISPLAY="$socket")

# The requests the program sends, as libwayland's debug output shows them.
start_compositor || exit 1
"${run[@]}" WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
    2>"$scratch/client.log" &
pid=$!
# shown LOG PID: the first frame, a buffer attached to the surface of the xdg_toplevel, is in
# libwayland's log; or the program has ended.
shown() {
    { grep -q 'xdg_toplevel@.*set_app_id' "$1" && grep -q 'wl_surface@.*\.attach(wl_buffer' "$1"; } ||
        ended "$2"
}
wait_until shown "$scratch/client.log" $pid && ! ended $pid || fail "no window shown on the compositor"
request() { grep -o "xdg_toplevel@[0-9]*\.$1([^)]*)" "$scratch/client.log" | head -n1 | sed 's/^[^.]*\.//'; }
# toplevel TITLE: the xdg_toplevel that was given this title.
toplevel() {
    grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$scratch/client.log" | head -n1 | cut -d. -f1
}
app_id="$(basename "$entry" .desktop)"
for want in "set_app_id(\"$app_id\")" 'set_title("ペアトリ")' 'set_min_size(442, 320)' \
    'set_max_size(442, 320)'; do
    got="$(request "${want%%(*}")"
    echo "main window: $got"
    [ "$got" = "$want" ] || fail "the main window sent ${got:-nothing}, not $want"
done

/usr/bin/python3 "$here/open_dialogs.py" $pid || fail "the dialogs could not be opened"
main_window="$(toplevel "ペアトリ")"
for title in "設定" "カードを引く"; do
    dialog="$(toplevel "$title")"
    parent="$(grep -o "${dialog:-none}\.set_parent([^)]*)" "$scratch/client.log" | head -n1)"
    echo "$title: ${parent:-no set_parent}"
    [ -n "$dialog" ] && [ "$parent" = "$dialog.set_parent($main_window)" ] ||
        fail "the dialog $title does not name the main window ($main_window) as its parent"
done

# Told to end with the draw dialog open.
kill -TERM $pid
status=0
wait_until ended $pid || { kill -KILL $pid; fail "did not end on SIGTERM"; }
wait $pid || status=$?
echo "exit status $status after SIGTERM"
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
# Anything but libwayland's own lines.
said() { grep -v '^\[ *[0-9]*\.[0-9]*\] ' "$1"; }
others="$(said "$scratch/client.log")"
[ -z "$others" ] || fail "wrote on stderr: $others"

# The compositor dies under the running game, once its window is shown.
"${run[@]}" WAYLAND_DEBUG=client "$program" 2>"$scratch/debug" &
pid=$!
wait_until shown "$scratch/debug" $pid
! ended $pid || fail "the program ended before the compositor: $(said "$scratch/debug")"
kill -KILL "$compositor"
wait "$compositor" 2>/dev/null
compositor=""
status=0
wait_until ended $pid || { kill -KILL $pid; fail "hung without its compositor"; }
wait $pid || status=$?
err="$(said "$scratch/debug")"
echo "compositor killed: status $status, stderr: $err"
[ "$status" -eq 1 ] && [ "$err" = "peatori: lost the connection to the Wayland display $socket" ] ||
    fail "not the one line and status 1 when the compositor went away"
[ "$failures" -eq 0 ]
