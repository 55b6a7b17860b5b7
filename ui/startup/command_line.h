// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace peatori {

// What the command line asks of the program, read before any display is opened.
struct CommandLine {
    // Set when the program has already answered (help, version, a usage error) and must end
    // with this status.
    std::optional<int> exitStatus;
    // Qt's own options the windows depend on, passed on to the application unchanged.
    QString platform;  // -platform
    QString display;   // -display
};

// Reads argv. --help and --version print on stdout; an option the program does not know
// prints one line on stderr. Qt's own options (-platform, -display, -style...) are accepted
// and left in argv for the application.
CommandLine ReadCommandLine(int argc, char** argv);

}  // namespace peatori
