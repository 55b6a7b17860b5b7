// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixel_image.h"

namespace artwork {

// Cells 53 to 63, which no card uses: the small back in the sheet's colours, a few small
// pictures in the extra colours, and a blank card last. The frame is already drawn.
void DrawSpareCell(PixelImage& sheet, int cell, int left, int top);

}  // namespace artwork
