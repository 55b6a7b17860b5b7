// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace peatori::testing {

inline constexpr QRgb PanelBlack = 0xff000000;
inline constexpr QRgb PanelRed = 0xffff0000;

// The 11 x 19 face of a card cut out of CardFaceSheet(): suits side by side by rank, 16 cells
// to a row, the joker in cell 52.
QImage FaceOf(int card);
std::vector<QImage> FacesOf(const std::vector<int>& cards);
std::vector<QImage> SmallBacks(int count);

// A 141 x 21 panel worked out pixel by pixel: the background, and card k of row covering
// x = 12k+1 .. 12k+11, y = 1 .. 19, cut off at the panel's edge.
QImage ExpectedPanel(QRgb background, const std::vector<QImage>& row);

// Same size and every pixel equal; otherwise says where they first differ.
::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected);

}  // namespace peatori::testing
