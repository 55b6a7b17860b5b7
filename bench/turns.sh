#!/usr/bin/env bash
# The turn benchmark (bench/turn_bench.cpp) on Qt's offscreen platform and on a private
# Xvfb with openbox. Prints figures and budgets; never fails on a figure.
#
# Usage: bench/turns.sh [computer turns per player count, default 400]
# Environment: BUILD_DIR (default build/bench, configured Release).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
turns="${1:-400}"
build="${BUILD_DIR:-$root/build/bench}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target turn_bench >/dev/null
bench="$build/bench/turn_bench"

# shellcheck source=../tests/e2e/xsession.sh
source "$root/tests/e2e/xsession.sh"
xsession_start
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$XSESSION_DIR/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=offscreen "$bench" --turns "$turns"
echo
QT_QPA_PLATFORM=xcb "$bench" --turns "$turns"
xsession_stop
