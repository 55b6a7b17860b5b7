#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: licence_test.sh <source dir> <build dir> <program>
# Everything that states the licence states the same one, GPL-3.0-or-later, and the same
# holder: LICENSE, the copyright file, the metainfo, the manual page and --version.
set -uo pipefail
source_dir=$1
staged=$2/packaging
program=$3
export LC_ALL=C.UTF-8 LANGUAGE=
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$source_dir/LICENSE" &&
    grep -q '^ *Version 3, 29 June 2007$' "$source_dir/LICENSE" ||
    fail "LICENSE is not the text of the GNU GPL version 3"

# The copyright file: every file of the work under the GPL, and who holds it.
copyright="$staged/copyright"
files_all=$(awk '/^Files: \*$/ {p = 1} p && /^$/ {exit} p' "$copyright")
holder=$(sed -n 's/^Copyright: //p' <<<"$files_all")
[ -n "$holder" ] || fail "the copyright file has no Files: * paragraph with a holder"
grep -qx 'License: GPL-3.0-or-later' <<<"$files_all" ||
    fail "the copyright file's Files: * is not under GPL-3.0-or-later: $files_all"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "the copyright file does not point to Debian's copy of the GPL"
echo "copyright file: $holder, GPL-3.0-or-later"

# The metainfo: the project's licence, and its own licence as its header declares it.
metainfo=$(ls "$staged"/*.metainfo.xml)
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo's project_license is not GPL-3.0-or-later"
metadata=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
tag=SPDX-License-Identifier
grep -qF "$tag: $metadata -->" "$metainfo" ||
    fail "the metainfo's own header does not declare its metadata_license $metadata"

# --version, the GNU way: the version, the copyright line, the licence line.
version_text=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --version)
echo "$version_text"
[ "$(sed -n 2p <<<"$version_text")" = "Copyright (C) $holder" ] ||
    fail "--version does not name the holder of the copyright file, $holder"
grep -qx 'License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.' \
    <<<"$version_text" || fail "--version does not give the licence"

# The manual page's COPYRIGHT section.
section=$(sed -n '/^\.SH COPYRIGHT/,/^\.SH [^C]/p' "$staged/peatori.6")
grep -qF "Copyright \\(co $holder." <<<"$section" ||
    fail "the manual page does not name the holder $holder"
grep -qF 'GPL\-3.0\-or\-later' <<<"$section" ||
    fail "the manual page does not name GPL-3.0-or-later"

[ "$failures" -eq 0 ]
