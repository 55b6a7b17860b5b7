// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace peatori {

// Registers the Japanese families that stand in for the fonts the windows ask for, and makes
// one of them the application's default. Call once, right after the QApplication exists.
void SetUpFonts();

// Label10(0): the user's status line, larger than every other text.
QFont StatusFont();

}  // namespace peatori
