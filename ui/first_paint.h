// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace peatori {

// Runs then once, right after window has painted for the first time: for work that the
// window's map need not wait for. Nothing runs if the window goes first.
void OnFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace peatori
