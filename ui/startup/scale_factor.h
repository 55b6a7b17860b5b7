// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peatori {

// Qt takes QT_SCALE_FACTOR as it stands: a negative or a huge factor crashes it, and zero,
// infinity, not-a-number or a tiny factor start a game with no window at all.
// Such a factor is dropped, with one line on stderr, and the game runs at the screen's own
// scale. Call before the application exists.
void IgnoreUnusableScaleFactor();

}  // namespace peatori
