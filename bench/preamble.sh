# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the benchmark scripts share; sourced, after `set -euo pipefail`:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
#   bench_build TARGET...   configures the Release build in $build and builds the targets
#   bench_xsession          a private Xvfb with openbox, and a quiet environment for the
#                           programs measured
#
# Sets root (the source tree) and build (BUILD_DIR, default build/bench).

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build/bench}"

# shellcheck source=../tests/e2e/xsession.sh
source "$root/tests/e2e/xsession.sh"

# Everything the build says, its errors included, goes to stderr; stdout is for the figures.
bench_build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING >&2
    cmake --build "$build" --target "$@" >&2
}

# The same environment for every program measured: no session bus, no stray platform, style
# or scaling settings.
bench_xsession() {
    xsession_start
    export XDG_RUNTIME_DIR="$XSESSION_DIR/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset QT_QPA_PLATFORM QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
          QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI DBUS_SESSION_BUS_ADDRESS || true
}
