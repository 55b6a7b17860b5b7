// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/platform_choice.h"

namespace peatori {

// Windows has one window system, which Qt's windows plugin reaches without being told where.
PlatformChoice ChoosePlatform(const CommandLine&) { return {}; }

// Windows has no session bus, and Qt built for it no D-Bus.
void AvoidSessionBusAutolaunch() {}

}  // namespace peatori
