// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixel_image.h"

namespace artwork {

// The 176 x 76 sheet: 16 x 4 cells of 11 x 19, the 53 faces by rank and suit, then spares.
PixelImage DrawCardFaceSheet();

}  // namespace artwork
