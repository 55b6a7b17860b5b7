// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed theme icons must be the program icon, every pixel a solid square of its colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

struct IconSize {
    int pixels;
    int factor;
};

void PrintTo(const IconSize& size, std::ostream* out) { *out << size.pixels << 'x' << size.pixels; }

class HicolorIconTest : public ::testing::TestWithParam<IconSize> {};

TEST_P(HicolorIconTest, IsTheProgramIconScaledByWholePixels) {
    const QImage source =
        QImage(QStringLiteral(PEATORI_ICON_FILE)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(source.size(), QSize(32, 32));
    const IconSize size = GetParam();
    const QString file = QStringLiteral(ICON_TREE "/%1x%1/apps/" APP_ID ".png").arg(size.pixels);
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size.pixels, size.pixels)) << file.toStdString();

    int wrong = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb expected = source.pixel(x / size.factor, y / size.factor);
            // Fully transparent pixels may carry any colour.
            const QRgb actual = icon.pixel(x, y);
            if (actual != expected && (qAlpha(actual) != 0 || qAlpha(expected) != 0)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, HicolorIconTest,
                         ::testing::Values(IconSize{32, 1}, IconSize{64, 2}, IconSize{128, 4},
                                           IconSize{256, 8}),
                         [](const auto& info) { return std::to_string(info.param.pixels); });

}  // namespace
