// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "pixel_image.h"

namespace artwork {

// Palette indices of the small back's four colours, so the sheet can repeat its design.
struct SmallBackInks {
    std::uint8_t frame;
    std::uint8_t border;
    std::uint8_t lattice;
    std::uint8_t ground;
};

inline constexpr int SmallBackWidth = 11;
inline constexpr int SmallBackHeight = 19;

// Draws the 11 x 19 small back with its top-left corner at (left, top) of `image`.
void DrawSmallBackDesign(PixelImage& image, int left, int top, SmallBackInks inks);

PixelImage DrawSmallCardBack();  // 11 x 19
PixelImage DrawLargeCardBack();  // 61 x 85

}  // namespace artwork
