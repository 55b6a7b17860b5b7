// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peatori {

// Where no installed font has Japanese glyphs, registers the font the program carries: Noto
// Sans CJK JP cut down to the characters of the program's texts, under its own family name,
// which the windows' fonts already fall back on. Where one is installed, it does nothing, so
// the windows look as they always did. Says whether the texts can be drawn: false only when
// the carried font could not be loaded either. Call after SetUpFonts(); windows already
// shown are drawn again.
bool UseCarriedFontIfNeeded();

}  // namespace peatori
