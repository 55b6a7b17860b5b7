#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: install_layout_test.sh <build dir> <application id>
# Installs the build into a scratch prefix, expects exactly the program (a game, in games/,
# with no RUNPATH), its desktop entry, metainfo, theme icons, manual page, copyright and
# release notes there, a desktop entry that starts the installed program, and runs
# AppStream's check of the tree.
set -euo pipefail
build=$1
id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
expected="usr/games/peatori
usr/share/applications/$id.desktop
usr/share/doc/peatori/NEWS
usr/share/doc/peatori/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/16x16/apps/$id.png
usr/share/icons/hicolor/24x24/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/man/man6/peatori.6.gz
usr/share/metainfo/$id.metainfo.xml"
actual=$(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed files differ from the expected ones (< expected, > installed):"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
echo "$actual"
[ -x "$stage/usr/games/peatori" ] || { echo "FAIL: usr/games/peatori is not executable"; exit 1; }
# Qt comes from the system: no RUNPATH may send the loader to libraries beside the program.
if readelf -d "$stage/usr/games/peatori" | grep -E 'RUNPATH|RPATH'; then
    echo "FAIL: the installed program carries a library search path"; exit 1
fi
exec_line=$(grep '^Exec=' "$stage/usr/share/applications/$id.desktop")
[ "$exec_line" = "Exec=$stage/usr/games/peatori" ] ||
    { echo "FAIL: the desktop entry's $exec_line is not the installed program"; exit 1; }
# The manual page: compressed without a name or time in the gzip header, and readable.
gzip -lv "$stage/usr/share/man/man6/peatori.6.gz" >/dev/null
[ "$(od -An -tx1 -j4 -N4 "$stage/usr/share/man/man6/peatori.6.gz" | tr -d ' ')" = 00000000 ] ||
    { echo "FAIL: the manual page's gzip header carries a time stamp"; exit 1; }
man -l --warnings "$stage/usr/share/man/man6/peatori.6.gz" 2>&1 >/dev/null | { ! grep .; } ||
    { echo "FAIL: the manual page has formatting warnings"; exit 1; }

# Japanese has no capital letters, so the capitalisation hints cannot apply to it.
appstreamcli validate-tree --no-net --strict \
    --override=summary-first-word-not-capitalized=pedantic,description-first-word-not-capitalized=pedantic \
    "$stage"
