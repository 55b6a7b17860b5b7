# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private wine for one test, on the private X session of tests/e2e/xsession.sh: a fresh
# 64-bit prefix, its own HOME and XDG_RUNTIME_DIR, no Mono or Gecko prompt, no debug lines.
#
# Usage (bash):
#   source tests/e2e/xsession.sh; source tests/windows/wine_session.sh
#   wine_start || exit 1      # starts the X session too
#   wine64 'C:\path\program.exe' ...
# wine_start sets the EXIT, INT and TERM traps to wine_stop, which ends every process of the
# prefix (wineserver -k), then the X session, and removes the folder.
# Exports WINEPREFIX, WINE_SESSION_DIR and WINE_DRIVE_C; wine64, wineserver and wine_ended are
# functions.

wine64() { /usr/lib/wine/wine64 "$@"; }
wineserver() { /usr/lib/wine/wineserver "$@"; }
# Runs a command that starts a wine program, and succeeds when the program ended with status
# 0, or when wine's server killed what was left of it (137): the server does that to a process
# still there half a second after its Windows side ended, which on a loaded machine it can be,
# still in the C library's exit. The status is left in wine_status.
wine_ended() {
    "$@"
    wine_status=$?
    [ "$wine_status" -eq 0 ] || [ "$wine_status" -eq 137 ]
}

wine_stop() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        timeout 30 /usr/lib/wine/wineserver -k 2>/dev/null || true
    fi
    xsession_stop
    if [ -n "${WINE_SESSION_DIR:-}" ]; then rm -rf "$WINE_SESSION_DIR"; fi
    unset WINE_SESSION_DIR
    return 0
}

# Several minutes on a loaded machine; the prefix is only ready once every process of
# wineboot has ended.
wine_prepare() {
    wine_ended timeout 600 /usr/lib/wine/wine64 wineboot -i \
        >"$WINE_SESSION_DIR/wineboot.log" 2>&1 &&
        timeout 600 /usr/lib/wine/wineserver -w
}

wine_start() {
    xsession_start || return 1
    WINE_SESSION_DIR="$(mktemp -d "${TMPDIR:-/tmp}/wine.XXXXXX")" || return 1
    trap wine_stop EXIT
    trap 'wine_stop; exit 130' INT TERM
    mkdir -m 700 "$WINE_SESSION_DIR/runtime"
    mkdir "$WINE_SESSION_DIR/home"
    export XDG_RUNTIME_DIR="$WINE_SESSION_DIR/runtime" HOME="$WINE_SESSION_DIR/home"
    export WINEPREFIX="$WINE_SESSION_DIR/prefix" WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=" WINELOADER=/usr/lib/wine/wine64
    export WINE_DRIVE_C="$WINEPREFIX/drive_c"
    # Debian's wine makes its server's folder under TMPDIR and never removes it; inside the
    # session folder it goes with the session.
    mkdir "$WINE_SESSION_DIR/tmp"
    export TMPDIR="$WINE_SESSION_DIR/tmp"
    # Rarely, on a loaded machine, a fresh prefix's first start fails at once ("could not load
    # kernel32.dll, status c0000135") and a second fresh prefix starts; the first log is kept
    # in the test's output.
    if ! wine_prepare; then
        echo "wine: wineboot failed; trying once more with a fresh prefix" >&2
        cat "$WINE_SESSION_DIR/wineboot.log" >&2
        timeout 30 /usr/lib/wine/wineserver -k 2>/dev/null
        rm -rf "$WINEPREFIX"
        if ! wine_prepare; then
            echo "wine: wineboot did not prepare the prefix" >&2
            cat "$WINE_SESSION_DIR/wineboot.log" >&2
            return 1
        fi
    fi
}
