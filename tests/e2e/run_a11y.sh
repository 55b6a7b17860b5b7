#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program through the real accessibility stack: a private session bus, the
# AT-SPI bus and registry, Xvfb and openbox, and a pyatspi client.
# Usage: run_a11y.sh PROGRAM   (through tests/run_isolated.sh, which finds the bus launcher
# and gives the buses a runtime folder of their own)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${RUN_A11Y_INSIDE:-}" ]; then
    # dbus-daemon says as root that it cannot raise its fd limit; nothing else of it matters.
    RUN_A11Y_INSIDE=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" 2>&1 |
        sed '/Failed to set fd limit/d'
    exit "${PIPESTATUS[0]}"
fi
source "$here/xsession.sh"
xsession_start
at-spi-bus-launcher --launch-immediately >"$XSESSION_DIR/at-spi.log" 2>&1 &
bus=$!
stop() { kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true; xsession_stop; }
trap stop EXIT
/usr/bin/python3 "$here/a11y_game.py" "$@"
