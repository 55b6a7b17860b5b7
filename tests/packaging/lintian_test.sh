#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: lintian_test.sh <build dir>
# Builds the Debian package into a scratch folder, so that it cannot race another test's
# package, and runs Debian's own checker on it: any error (E:) or warning (W:) fails; the
# informational tags are shown.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$scratch" \
    -D CPACK_OUTPUT_FILE_PREFIX="$scratch" >/dev/null)
deb=$(ls "$scratch"/peatori_*.deb)
# lintian warns on stderr that it runs as root; that is no finding about the package.
report=$(lintian --info --display-info --pedantic "$deb" 2>/dev/null) || true
echo "lintian on $(basename "$deb"):"
echo "${report:-(no tags)}"
if grep -q '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
