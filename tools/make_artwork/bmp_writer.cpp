// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_writer.h"

#include "byte_buffer.h"

namespace artwork {

namespace {
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dots per inch
}  // namespace

bool WriteBmp(const PixelImage& image, const std::string& path) {
    const std::uint32_t rowSize = (3 * image.width + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * image.height;
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize;

    ByteBuffer bmp;
    bmp.Put8('B');
    bmp.Put8('M');
    bmp.Put32(pixelOffset + pixelBytes);
    bmp.Put32(0);
    bmp.Put32(pixelOffset);

    bmp.Put32(InfoHeaderSize);
    bmp.Put32(image.width);
    bmp.Put32(image.height);  // positive: the last row comes first
    bmp.Put16(1);             // planes
    bmp.Put16(24);            // bits per pixel
    bmp.Put32(0);             // BI_RGB
    bmp.Put32(pixelBytes);
    bmp.Put32(PixelsPerMetre);
    bmp.Put32(PixelsPerMetre);
    bmp.Put32(0);  // colours used: none, there is no palette
    bmp.Put32(0);

    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb colour = image.palette[image.At(x, y)];
            bmp.Put8(colour.blue);
            bmp.Put8(colour.green);
            bmp.Put8(colour.red);
        }
        for (std::uint32_t pad = 3 * image.width; pad < rowSize; ++pad) bmp.Put8(0);
    }
    return bmp.SaveTo(path);
}

}  // namespace artwork
