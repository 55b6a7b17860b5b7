// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>

namespace peatori::testing {

// Runs action on the modal dialog that the next step opens, as soon as it shows. The step
// itself (a click that calls exec) blocks until the action has closed the dialog.
void OnNextModal(std::function<void(QDialog&)> action);

// A key as the user types it: to the dialog's focus widget.
void TypeKey(QDialog& dialog, Qt::Key key);

// A left click at a point of a window, delivered by the window to whatever lies there.
void ClickAt(QWidget& window, QPoint point);

}  // namespace peatori::testing
