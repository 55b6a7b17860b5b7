// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace artwork {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Rows of a small drawing; '#' marks a pixel to paint, '.' one to leave alone.
using Pattern = std::vector<std::string_view>;

// A picture kept as palette indices, row by row from the top; the writers turn it into a file.
struct PixelImage {
    PixelImage(int width, int height, std::vector<Rgb> palette, std::uint8_t fill);

    std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
    void Set(int x, int y, std::uint8_t index) { pixels[y * width + x] = index; }
    void FillRect(int x, int y, int w, int h, std::uint8_t index);
    void Outline(int x, int y, int w, int h, std::uint8_t index);
    void Stamp(int x, int y, const Pattern& rows, std::uint8_t index);
    // Like Stamp, but each character names its own palette index; unnamed characters are skipped.
    void Paint(int x, int y, const Pattern& rows,
               const std::vector<std::pair<char, std::uint8_t>>& legend);

    int width;
    int height;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> pixels;
};

}  // namespace artwork
