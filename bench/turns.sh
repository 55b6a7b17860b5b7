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

export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/turns.XXXXXX")"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

QT_QPA_PLATFORM=offscreen "$bench" --turns "$turns"
echo

# shellcheck source=../tests/e2e/xsession.sh
source "$root/tests/e2e/xsession.sh"
xsession_start
# The session's own traps stop at the first failing kill under errexit and leave Xvfb behind.
trap 'xsession_stop || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'xsession_stop || true; rm -rf "$XDG_RUNTIME_DIR"; exit 130' INT TERM
QT_QPA_PLATFORM=xcb "$bench" --turns "$turns"
xsession_stop || true
