// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_backs.h"

namespace artwork {

void DrawSmallBackDesign(PixelImage& image, int left, int top, SmallBackInks inks) {
    image.FillRect(left, top, SmallBackWidth, SmallBackHeight, inks.ground);
    image.Outline(left, top, SmallBackWidth, SmallBackHeight, inks.frame);
    image.Outline(left + 1, top + 1, SmallBackWidth - 2, SmallBackHeight - 2, inks.border);
    // Two families of diagonals in the back's own coordinates; together they repeat every
    // four rows.
    for (int y = 2; y <= 16; ++y) {
        for (int x = 2; x <= 8; ++x) {
            if ((x + y) % 4 == 1 || (x + 3 * y) % 4 == 3)
                image.Set(left + x, top + y, inks.lattice);
        }
    }
}

PixelImage DrawSmallCardBack() {
    enum : std::uint8_t { Black, Pink, Red, DarkGreen };
    PixelImage back(SmallBackWidth, SmallBackHeight,
                    {{0, 0, 0}, {255, 128, 128}, {255, 0, 0}, {0, 128, 0}}, DarkGreen);
    DrawSmallBackDesign(back, 0, 0, {Black, Pink, Red, DarkGreen});
    return back;
}

PixelImage DrawLargeCardBack() {
    enum : std::uint8_t { Black, White, Red, DarkGreen };
    constexpr int Width = 61;
    constexpr int Height = 85;
    PixelImage back(Width, Height, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 128, 0}},
                    DarkGreen);
    back.Outline(0, 0, Width, Height, Black);
    back.Outline(1, 1, Width - 2, Height - 2, White);
    back.Outline(2, 2, Width - 4, Height - 4, Red);
    // An 8 x 8 diamond tile from the interior's corner, cut off where the interior ends.
    for (int y = 3; y <= Height - 4; ++y) {
        for (int x = 3; x <= Width - 4; ++x) {
            const int u = (x - 3) % 8;
            const int v = (y - 3) % 8;
            if (u == v || u + v == 8) back.Set(x, y, Red);
        }
    }
    return back;
}

}  // namespace artwork
