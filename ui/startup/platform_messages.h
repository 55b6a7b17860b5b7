// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace peatori {

// The program writes no log, so Qt's own messages go nowhere. What ends the program is said
// in one line on stderr that names the cause: a platform plugin that is not installed or
// cannot reach its display, and a display connection lost while the game runs.
// xDisplay and waylandDisplay are the displays the platform plugins will try.
void InstallPlatformMessages(const QString& xDisplay, const QString& waylandDisplay);

// Once the application exists, a fatal message no longer means that the start failed.
void PlatformStarted();

// One line on stderr, after the program's name.
void Say(const QString& text);

}  // namespace peatori
