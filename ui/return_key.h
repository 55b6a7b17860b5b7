// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace peatori {

// Return and Enter press the button while it has the focus, exactly as Space does: down on
// the key press, clicked on its release. A dialog's buttons need none of this: the dialog
// gives Return and Enter to its default button.
void PressWithReturn(QAbstractButton& button);

// Return, Enter (keypad) or Space, as typed, not held down.
bool IsPressKey(const QKeyEvent& event);

}  // namespace peatori
