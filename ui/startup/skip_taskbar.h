// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace peatori {

// Keeps a top-level window out of the taskbar on X11, where Qt offers no flag for it.
// Call before the window is first shown; elsewhere it does nothing.
void SkipTaskbar(QWidget& window);

}  // namespace peatori
