// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ico_writer.h"

#include "byte_buffer.h"

namespace artwork {

namespace {
constexpr std::uint32_t DirectorySize = 6 + 16;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PaletteEntries = 16;
}  // namespace

bool WriteIco(const IconPicture& icon, const std::string& path) {
    const PixelImage& image = icon.colours;
    const std::uint32_t colourRowSize = (image.width * 4 + 31) / 32 * 4;
    const std::uint32_t maskRowSize = (image.width + 31) / 32 * 4;
    const std::uint32_t bitmapBytes = (colourRowSize + maskRowSize) * image.height;
    const std::uint32_t imageBytes = InfoHeaderSize + 4 * PaletteEntries + bitmapBytes;

    ByteBuffer ico;
    ico.Put16(0);  // reserved
    ico.Put16(1);  // an icon, not a cursor
    ico.Put16(1);  // one image
    ico.Put8(image.width);
    ico.Put8(image.height);
    ico.Put8(PaletteEntries);
    ico.Put8(0);
    ico.Put16(1);  // planes
    ico.Put16(4);  // bits per pixel
    ico.Put32(imageBytes);
    ico.Put32(DirectorySize);

    ico.Put32(InfoHeaderSize);
    ico.Put32(image.width);
    ico.Put32(2 * image.height);  // the colour bitmap and the mask stacked
    ico.Put16(1);
    ico.Put16(4);
    ico.Put32(0);  // BI_RGB
    ico.Put32(bitmapBytes);
    ico.Put32(0);
    ico.Put32(0);
    ico.Put32(0);
    ico.Put32(0);
    for (std::uint32_t entry = 0; entry < PaletteEntries; ++entry) {
        const Rgb colour = entry < image.palette.size() ? image.palette[entry] : Rgb{0, 0, 0};
        ico.Put8(colour.blue);
        ico.Put8(colour.green);
        ico.Put8(colour.red);
        ico.Put8(0);
    }

    // Both bitmaps run bottom-up; transparent pixels carry colour 0 under a set mask bit.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; x += 2) {
            const auto left = icon.transparent[y * image.width + x] ? 0 : image.At(x, y);
            const auto right = icon.transparent[y * image.width + x + 1] ? 0 : image.At(x + 1, y);
            ico.Put8(left << 4 | right);
        }
        for (std::uint32_t pad = image.width / 2; pad < colourRowSize; ++pad) ico.Put8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        for (std::uint32_t byte = 0; byte < maskRowSize; ++byte) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = static_cast<int>(byte) * 8 + bit;
                if (x >= image.width || icon.transparent[y * image.width + x]) bits |= 0x80u >> bit;
            }
            ico.Put8(bits);
        }
    }
    return ico.SaveTo(path);
}

}  // namespace artwork
