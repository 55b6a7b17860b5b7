// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/skip_taskbar.h"

namespace peatori {

// Windows gives a window owned by another (a dialog with its parent, as Qt creates it) no
// taskbar button of its own.
void SkipTaskbar(QWidget&) {}

}  // namespace peatori
