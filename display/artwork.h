// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

namespace peatori {

// The four pictures, embedded in the program and decoded once on first use by Qt's readers.
const QImage& CardFaceSheet();  // 176 x 76, 16 x 4 cells of 11 x 19
const QImage& SmallCardBack();  // 11 x 19
const QImage& LargeCardBack();  // 61 x 85
const QImage& WindowIcon();     // 32 x 32 with transparency

inline constexpr int CellWidth = 11;
inline constexpr int CellHeight = 19;
inline constexpr int SheetColumns = 16;

// The sheet runs by rank, four suits side by side; the joker sits in cell 52.
int CardCell(int card);
// The source rectangle of cell n (0..63) in the card-face sheet.
QRect CellRect(int cell);

}  // namespace peatori
