#!/usr/bin/env bash
# Usage: install_layout_test.sh <build dir> <application id>
# Installs the build into a scratch prefix, expects exactly the program, its desktop entry,
# its metainfo and its theme icons there, and runs AppStream's check of the installed tree.
set -euo pipefail
build=$1
id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
expected="usr/bin/peatori
usr/share/applications/$id.desktop
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/metainfo/$id.metainfo.xml"
actual=$(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed files differ from the expected ones (< expected, > installed):"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
echo "$actual"
[ -x "$stage/usr/bin/peatori" ] || { echo "FAIL: usr/bin/peatori is not executable"; exit 1; }

# Japanese has no capital letters, so the capitalisation hints cannot apply to it.
appstreamcli validate-tree --no-net --strict \
    --override=summary-first-word-not-capitalized=pedantic,description-first-word-not-capitalized=pedantic \
    "$stage"
