// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace peatori {

// The 32 x 32 program icon and its nearest-neighbour enlargements by 2, 4 and 8, so that a
// dock or a switcher that wants a large icon shows the pixel art crisp, not smoothed. Each
// size is drawn when it is asked for, and none is kept.
QIcon ProgramIcon();

}  // namespace peatori
