// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixel_image.h"

namespace artwork {

// 7 x 7, for suit 0 hearts, 1 spades, 2 diamonds, 3 clubs.
const Pattern& SuitSymbol(int suit);
// 5 wide (the queen's tail makes 6) and 6 high, for rank 0 the ace to 12 the king.
const Pattern& RankGlyph(int rank);

// The joker's lettering: a 7 x 6 J and the 3 x 3 letters below it.
const Pattern& JokerJ();
const Pattern& JokerLetter(char letter);  // 'O', 'K', 'E' or 'R'

}  // namespace artwork
