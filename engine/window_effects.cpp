// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/window_effects.h"

#include <utility>

namespace peatori {

namespace {
NoWindowEffects noWindows;
WindowEffects* connected = nullptr;
}  // namespace

WindowEffects& Windows() { return connected ? *connected : noWindows; }

WindowEffects* ConnectWindows(WindowEffects* effects) { return std::exchange(connected, effects); }

template class ScopedBinding<WindowEffects, ConnectWindows>;

}  // namespace peatori
