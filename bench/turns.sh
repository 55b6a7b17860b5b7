#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The turn benchmark (bench/turn_bench.cpp) on Qt's offscreen platform and on a private
# Xvfb with openbox. Prints figures and budgets; never fails on a figure.
#
# Usage: bench/turns.sh [computer turns per player count, default 400]
# Environment: BUILD_DIR (default build/bench, configured Release).
set -euo pipefail

# shellcheck source=preamble.sh
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
turns="${1:-400}"

bench_build turn_bench
bench="$build/bench/turn_bench"

bench_xsession

QT_QPA_PLATFORM=offscreen "$bench" --turns "$turns"
echo
QT_QPA_PLATFORM=xcb "$bench" --turns "$turns"
xsession_stop
