// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_icon.h"

namespace artwork {

IconPicture DrawWindowIcon() {
    enum : std::uint8_t { Black, Green, Red };
    constexpr int Size = 32;
    constexpr int Left = 7, Top = 2, Width = 17, Height = 28;

    std::vector<Rgb> palette(16, Rgb{0, 0, 0});
    palette[Green] = {0, 140, 0};
    palette[Red] = {255, 0, 0};
    IconPicture icon{PixelImage(Size, Size, palette, Black), std::vector<bool>(Size * Size, true)};
    PixelImage& card = icon.colours;

    card.FillRect(Left, Top, Width, Height, Black);
    for (int y = Top + 2; y < Top + Height - 2; ++y) {
        for (int x = Left + 1; x < Left + Width - 1; ++x) {
            // The small back's lattice, measured from the interior's corner.
            const int u = x - (Left + 1);
            const int v = y - (Top + 2);
            card.Set(x, y, (u + v) % 4 == 1 || (u + 3 * v) % 4 == 3 ? Red : Green);
        }
    }
    for (int y = Top; y < Top + Height; ++y)
        for (int x = Left; x < Left + Width; ++x) icon.transparent[y * Size + x] = false;
    return icon;
}

}  // namespace artwork
