// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/artwork.h"

#include <QFile>
#include <algorithm>
#include <cstdint>

#include "engine/game_state.h"

namespace peatori {

namespace {

std::uint32_t Little(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The first image of an icon file that holds a palette image with its transparency mask, as
// the program's icon does. Qt reads icon files only through a plugin, and finding and
// loading it cost the main window 2 M instructions in front of its map.
QImage FirstIconImage(const QByteArray& ico) {
    constexpr int Directory = 6 + 16;
    constexpr int InfoHeader = 40;
    if (ico.size() < Directory || Little(ico, 2, 2) != 1 || Little(ico, 4, 2) < 1) return {};
    const qsizetype at = Little(ico, 18, 4);
    if (at < Directory || at > ico.size() - InfoHeader || Little(ico, at, 4) != InfoHeader)
        return {};
    const int width = static_cast<int>(Little(ico, at + 4, 4));
    const int height = static_cast<int>(Little(ico, at + 8, 4)) / 2;  // colours, then mask
    const int depth = static_cast<int>(Little(ico, at + 14, 2));
    const bool plain = Little(ico, at + 16, 4) == 0;
    if (width < 1 || width > 256 || height < 1 || height > 256 || !plain ||
        (depth != 1 && depth != 4 && depth != 8))
        return {};
    const std::uint32_t used = Little(ico, at + 32, 4);
    const int colours = used ? static_cast<int>(std::min(used, 256u)) : 1 << depth;
    const qsizetype palette = at + InfoHeader;
    const qsizetype colourRows = palette + 4 * colours;
    const qsizetype colourStride = (qsizetype{width} * depth + 31) / 32 * 4;
    const qsizetype maskRows = colourRows + colourStride * height;
    const qsizetype maskStride = (qsizetype{width} + 31) / 32 * 4;
    if (maskRows + maskStride * height > ico.size()) return {};

    QImage image(width, height, QImage::Format_ARGB32);
    const int perByte = 8 / depth;
    for (int y = 0; y < height; ++y) {
        // Both bitmaps run from the bottom row up.
        const qsizetype colourRow = colourRows + colourStride * (height - 1 - y);
        const qsizetype maskRow = maskRows + maskStride * (height - 1 - y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto mask = static_cast<unsigned char>(ico[maskRow + x / 8]);
            const auto packed = static_cast<unsigned char>(ico[colourRow + x / perByte]);
            const int index = packed >> (8 - depth * (x % perByte + 1)) & ((1 << depth) - 1);
            if (index >= colours) return {};
            if (mask >> (7 - x % 8) & 1) {
                line[x] = 0;
                continue;
            }
            const qsizetype entry = palette + 4 * index;  // blue, green, red, unused
            line[x] = qRgb(static_cast<unsigned char>(ico[entry + 2]),
                           static_cast<unsigned char>(ico[entry + 1]),
                           static_cast<unsigned char>(ico[entry]));
        }
    }
    return image;
}

QImage ReadIcon(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? FirstIconImage(file.readAll()) : QImage();
}

}  // namespace

// Each picture is decoded from the copy embedded in the program the first time it is asked
// for, by Qt's own reader but for the icon; the statics keep it for the rest of the run.
const QImage& CardFaceSheet() {
    static const QImage image(QStringLiteral(":/artwork/cards.gif"), "GIF");
    return image;
}

const QImage& SmallCardBack() {
    static const QImage image(QStringLiteral(":/artwork/small_back.bmp"), "BMP");
    return image;
}

const QImage& LargeCardBack() {
    static const QImage image(QStringLiteral(":/artwork/large_back.bmp"), "BMP");
    return image;
}

const QImage& WindowIcon() {
    static const QImage image = ReadIcon(QStringLiteral(":/artwork/icon.ico"));
    return image;
}

// The joker is taken out first: the rank-and-suit rule would put card 52 in cell 4.
int CardCell(int card) { return card == JokerCard ? 52 : 4 * (card % 13) + card / 13; }

QRect CellRect(int cell) {
    return {CellWidth * (cell % SheetColumns), CellHeight * (cell / SheetColumns), CellWidth,
            CellHeight};
}

}  // namespace peatori
