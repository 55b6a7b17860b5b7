#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer in a fresh wine prefix: /S installs silently for the user alone, with a
# Start-menu entry and an entry among the installed programs; the installed game plays the
# end-to-end games of tests/e2e/e2e_game.py; the uninstaller, silent too, takes all of it away
# again and leaves the prefix as it found it.
# Usage: installer_test.sh SETUP.exe ASSETS_DIR SHOTS_DIR
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
setup="$1" assets="$2" shots="$3"
source "$here/../e2e/xsession.sh"
source "$here/wine_session.sh"
wine_start || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

user_dir="$WINE_DRIVE_C/users/$(id -un)"
installed="$user_dir/AppData/Local/Programs/peatori"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/ペアトリ.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\peatori'
# Every file and folder in the prefix but the temporary folder, where the uninstaller runs
# from a copy of itself that Windows deletes at the next start. The registry, which wine
# rewrites with time stamps of its own, is asked for the key itself.
snapshot() {
    (cd "$WINE_DRIVE_C" && find . -path "./users/*/Temp" -prune -o -print | LC_ALL=C sort)
}
before="$(snapshot)"

wine_ended wine64 "$setup" /S || fail "the installer ended with status $wine_status"
wineserver -w
[ -f "$installed/peatori.exe" ] || fail "no peatori.exe in $installed"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller in $installed"
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
# reg's answer, not its status, which wine may lose (wine_ended).
wine64 reg query "$key" /v DisplayName 2>&1 | grep -q DisplayName || fail "no uninstall entry $key"
# Every file of the portable folder, and nothing else.
unzip -Z1 "${setup%-setup.exe}.zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort >"$WINE_SESSION_DIR/zip"
(cd "$installed" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | LC_ALL=C sort) >"$WINE_SESSION_DIR/installed"
cmp -s "$WINE_SESSION_DIR/zip" "$WINE_SESSION_DIR/installed" ||
    fail "installed files differ from the zip's: $(diff "$WINE_SESSION_DIR/zip" "$WINE_SESSION_DIR/installed" | head -5)"

# The program the Start-menu entry points to, by its Windows path.
/usr/bin/python3 "$here/../e2e/e2e_game.py" --windows "$assets" "$shots" /usr/lib/wine/wine64 \
    'C:\users\'"$(id -un)"'\AppData\Local\Programs\peatori\peatori.exe' ||
    fail "the installed game did not play its games through"

wine_ended wine64 "$installed/uninstall.exe" /S || fail "the uninstaller ended with status $wine_status"
# NSIS's uninstaller runs from a copy in the temporary folder: wait for it to end.
wineserver -w
[ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head -5)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left behind"
! wine64 reg query "$key" 2>&1 | grep -qF 'Uninstall\peatori' || fail "the uninstall entry $key is left behind"
after="$(snapshot)"
[ "$before" = "$after" ] || fail "the prefix differs after uninstalling: $(diff <(echo "$before") <(echo "$after") | head -5)"

[ $failures -eq 0 ] && echo "installed silently, played, uninstalled without a trace"
[ $failures -eq 0 ]
