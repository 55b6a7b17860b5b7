// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "pixel_image.h"

namespace artwork {

// The sheet's palette indices. The faces use the first three; the rest only the spare cells.
enum SheetInk : std::uint8_t {
    Black,
    White,
    Red,
    DarkGreen,
    Grey,
    Green,
    Cyan,
    Blue,
    Olive,
    Pink,
    Yellow,
};

// Sixteen entries; the five after yellow are unused and repeat black.
inline std::vector<Rgb> SheetPalette() {
    std::vector<Rgb> palette(16, Rgb{4, 2, 4});
    palette[White] = {252, 254, 252};
    palette[Red] = {252, 2, 4};
    palette[DarkGreen] = {4, 130, 4};
    palette[Grey] = {132, 130, 132};
    palette[Green] = {4, 254, 4};
    palette[Cyan] = {4, 254, 252};
    palette[Blue] = {4, 2, 252};
    palette[Olive] = {132, 130, 4};
    palette[Pink] = {252, 130, 132};
    palette[Yellow] = {252, 254, 4};
    return palette;
}

}  // namespace artwork
