#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program with the real screen reader, Orca, in a session of its own: its own
# PID namespace (Orca refuses to start beside another Orca of the same user anywhere on the
# machine, and everything started here ends with it), HOME and XDG_RUNTIME_DIR, session bus,
# AT-SPI bus, Xvfb and openbox, and a speech-dispatcher whose audio goes nowhere.
# Usage: run_orca.sh PROGRAM TRANSCRIPT_DIR
# Exits 77 (skipped) when Orca, speech-dispatcher or espeak-ng is not installed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
skip() { echo "run_orca: skipped: $*" >&2; exit 77; }

if [ -z "${RUN_ORCA_INSIDE:-}" ]; then
    [ -x /usr/bin/orca ] || skip "no /usr/bin/orca (Debian package orca)"
    command -v speech-dispatcher >/dev/null || skip "no speech-dispatcher (package speech-dispatcher)"
    [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
        skip "no espeak-ng output module (packages espeak-ng, speech-dispatcher-espeak-ng)"
    command -v xdotool >/dev/null || skip "no xdotool"
    namespace=(unshare --pid --fork --kill-child --mount-proc)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --kill-child --mount-proc)
    "${namespace[@]}" true 2>/dev/null || skip "cannot make a PID namespace (unshare)"

    private="$(mktemp -d "${TMPDIR:-/tmp}/run_orca.XXXXXX")"
    trap 'rm -rf "$private"' EXIT
    mkdir -m 700 "$private/runtime"
    mkdir -p "$private/home/.config/speech-dispatcher"
    # libao's null driver: speech-dispatcher takes every utterance and plays none.
    echo "default_driver=null" >"$private/home/.libao"
    cat >"$private/home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
CONF
    # dbus-daemon says as root that it cannot raise its fd limit; nothing else of it matters.
    HOME="$private/home" XDG_RUNTIME_DIR="$private/runtime" XDG_CONFIG_HOME="$private/home/.config" \
        XDG_CACHE_HOME="$private/home/.cache" XDG_DATA_HOME="$private/home/.local/share" \
        RUN_ORCA_INSIDE=1 "${namespace[@]}" dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" 2>&1 |
        sed -u '/Failed to set fd limit/d; /dbus-run-session: ignoring unknown child/d'
    exit "${PIPESTATUS[0]}"
fi

launcher="$(dpkg -L at-spi2-core | grep -m1 '/at-spi-bus-launcher$')" ||
    { echo "run_orca: at-spi-bus-launcher not found (at-spi2-core)" >&2; exit 1; }
source "$here/xsession.sh"
xsession_start
"$launcher" --launch-immediately >"$XSESSION_DIR/at-spi.log" 2>&1 &
bus=$!
stop() { kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true; xsession_stop; }
trap stop EXIT
/usr/bin/python3 "$here/orca_game.py" "$@"
