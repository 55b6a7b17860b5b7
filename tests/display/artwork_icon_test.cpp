// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "display/artwork.h"

namespace peatori {
namespace {

const QRect Card(7, 2, 17, 28);  // columns 7..23, rows 2..29

bool OnFrame(int x, int y) { return x == 7 || x == 23 || y <= 3 || y >= 28; }

// The program reads its icon file itself; Qt's icon plugin must see the same picture in it.
TEST(ArtworkIcon, SameAsQtsOwnIconReaderGives) {
    const QImage qts =
        QImage(QStringLiteral(":/artwork/icon.ico"), "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(qts.isNull()) << "no ICO image plugin";
    const QImage icon = WindowIcon().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), qts.size());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb want = qAlpha(qts.pixel(x, y)) ? qts.pixel(x, y) : 0;
            ASSERT_EQ(icon.pixel(x, y), want) << x << "," << y;
        }
}

TEST(ArtworkIcon, OpaqueOnlyWhereTheCardIs) {
    const QImage icon = WindowIcon().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), Card.contains(x, y) ? 255 : 0) << x << "," << y;
}

TEST(ArtworkIcon, BlackFrameAroundARedLatticeOnGreen) {
    const QImage icon = WindowIcon().convertToFormat(QImage::Format_ARGB32);
    int red = 0;
    int green = 0;
    for (int y = Card.top(); y <= Card.bottom(); ++y) {
        for (int x = Card.left(); x <= Card.right(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (OnFrame(x, y)) {
                ASSERT_EQ(pixel, qRgb(0, 0, 0)) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 140, 0)) << x << "," << y;
            (pixel == qRgb(255, 0, 0) ? red : green)++;
        }
    }
    // A lattice of thin lines: mostly ground, with lines in every row of the interior.
    EXPECT_GT(red, 0);
    EXPECT_GT(green, red);
    for (int y = 4; y <= 27; ++y) {
        int lineInRow = 0;
        for (int x = 8; x <= 22; ++x) lineInRow += icon.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_GT(lineInRow, 0) << "row " << y;
    }
}

}  // namespace
}  // namespace peatori
