#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
# the rules engine alone without Qt, then the whole program (widgets offscreen, the
# end-to-end run on Xvfb). PEATORI_TEST_DEB_INSTALL=ON adds the test that installs and
# removes the Debian package on this machine (root only; CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build/engine-only -G Ninja -DPEATORI_WITH_QT=OFF >/dev/null
cmake --build build/engine-only -j "$jobs"
ctest --test-dir build/engine-only -j "$jobs" --output-on-failure

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPEATORI_TEST_DEB_INSTALL="${PEATORI_TEST_DEB_INSTALL:-OFF}" >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure
