// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peatori {

// Whether the texts can be drawn: a family the windows ask for, or any installed family Qt
// can fall back on, has Japanese glyphs. Call after SetUpFonts().
bool FontsShowJapanese();

}  // namespace peatori
