// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace peatori {

// The 32 x 32 program icon and its nearest-neighbour enlargements by 2, 4 and 8, so that a
// dock or a switcher that wants a large icon shows the pixel art crisp, not smoothed. Each
// size is drawn when it is asked for, and none is kept.
QIcon ProgramIcon();

// The sizes of it that title bars, taskbars and switchers show (32 and 64), and the rest
// (128 and 256, unpremultiplied ARGB): the X server takes every size an icon has before the
// window is mapped, and the window manager reads them all before it maps the window, so the
// main window starts with the small ones and adds the large ones once it is up.
QIcon SmallProgramIcon();
QList<QImage> LargeProgramIcons();

}  // namespace peatori
