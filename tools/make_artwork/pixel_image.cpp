// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_image.h"

namespace artwork {

PixelImage::PixelImage(int width, int height, std::vector<Rgb> palette, std::uint8_t fill)
    : width(width),
      height(height),
      palette(std::move(palette)),
      pixels(static_cast<std::size_t>(width) * height, fill) {}

void PixelImage::FillRect(int x, int y, int w, int h, std::uint8_t index) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) Set(column, row, index);
}

void PixelImage::Outline(int x, int y, int w, int h, std::uint8_t index) {
    FillRect(x, y, w, 1, index);
    FillRect(x, y + h - 1, w, 1, index);
    FillRect(x, y, 1, h, index);
    FillRect(x + w - 1, y, 1, h, index);
}

void PixelImage::Stamp(int x, int y, const Pattern& rows, std::uint8_t index) {
    Paint(x, y, rows, {{'#', index}});
}

void PixelImage::Paint(int x, int y, const Pattern& rows,
                       const std::vector<std::pair<char, std::uint8_t>>& legend) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            for (const auto& [mark, index] : legend) {
                if (rows[row][column] == mark)
                    Set(x + static_cast<int>(column), y + static_cast<int>(row), index);
            }
        }
    }
}

}  // namespace artwork
