// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace peatori {

// Calls onMissing when the texts cannot be drawn: neither a family the windows ask for nor any
// installed family Qt can fall back on has Japanese glyphs. Call after SetUpFonts().
// The check waits for window's first paint: asked before the show, it would set up fontconfig
// and load the fonts in front of the window's map, most of the work up to it; after the first
// paint it finds them loaded and costs next to nothing.
void CheckFontsOncePainted(QWidget& window, std::function<void()> onMissing);

}  // namespace peatori
