#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs every test:
# the rules engine alone without Qt, then the whole program (widgets offscreen, the
# end-to-end run on Xvfb), then all of it again under AddressSanitizer and UBSan, and last
# checks that every C++ file is laid out as .clang-format says. The Windows build
# (scripts/windows.sh) and its tests under wine come after the Linux ones.
# PEATORI_TEST_DEB_INSTALL=ON adds the test that installs and removes the Debian package on
# this machine (root only; CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
# ctest shows the reason a test was skipped (its tool and package) only in its log.
say_skipped() {
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
       /^SKIPPED: / { print "skipped: " name ": " substr($0, 10) }' "$log"
}

cmake --preset engine-only >/dev/null
cmake --build --preset engine-only -j "$jobs"
ctest --preset engine-only -j "$jobs"
say_skipped build/engine-only

cmake --preset dev -DPEATORI_TEST_DEB_INSTALL="${PEATORI_TEST_DEB_INSTALL:-OFF}" >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
say_skipped build/test

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
say_skipped build/asan

# The Windows stage, built from this tree so that no earlier build is what gets tested: the
# program file's resources, and under wine the portable folder, a whole game and the
# installer.
scripts/windows.sh
cmake -S tests/windows -B build/windows/tests -DPEATORI_WINDOWS_DIR="$PWD/build/windows" >/dev/null
ctest --test-dir build/windows/tests --output-on-failure -j "$jobs"
say_skipped build/windows/tests

scripts/check-format.sh
