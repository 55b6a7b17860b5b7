// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_faces.h"

#include "face_patterns.h"
#include "sheet_palette.h"
#include "spare_cells.h"

namespace artwork {

namespace {

constexpr int CellWidth = 11;
constexpr int CellHeight = 19;
constexpr int Columns = 16;
constexpr int CellCount = 64;
constexpr int JokerCell = 52;

int CellLeft(int cell) { return CellWidth * (cell % Columns); }
int CellTop(int cell) { return CellHeight * (cell / Columns); }

void DrawFace(PixelImage& sheet, int cell, int suit, int rank) {
    const std::uint8_t ink = suit % 2 == 0 ? Red : Black;  // hearts and diamonds are red
    sheet.Stamp(CellLeft(cell) + 2, CellTop(cell) + 2, SuitSymbol(suit), ink);
    sheet.Stamp(CellLeft(cell) + 3, CellTop(cell) + 11, RankGlyph(rank), Black);
}

void DrawJoker(PixelImage& sheet, int cell) {
    const int left = CellLeft(cell);
    const int top = CellTop(cell);
    sheet.Stamp(left + 2, top + 2, JokerJ(), Black);
    // O K / E R read down the two staggered columns as the rest of JOKER.
    sheet.Stamp(left + 2, top + 9, JokerLetter('O'), Black);
    sheet.Stamp(left + 6, top + 10, JokerLetter('K'), Black);
    sheet.Stamp(left + 2, top + 13, JokerLetter('E'), Black);
    sheet.Stamp(left + 6, top + 14, JokerLetter('R'), Black);
}

}  // namespace

PixelImage DrawCardFaceSheet() {
    PixelImage sheet(CellWidth * Columns, CellHeight * (CellCount / Columns), SheetPalette(),
                     White);
    for (int cell = 0; cell < CellCount; ++cell)
        sheet.Outline(CellLeft(cell), CellTop(cell), CellWidth, CellHeight, Black);

    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) DrawFace(sheet, 4 * rank + suit, suit, rank);
    }
    DrawJoker(sheet, JokerCell);
    for (int cell = JokerCell + 1; cell < CellCount; ++cell)
        DrawSpareCell(sheet, cell, CellLeft(cell), CellTop(cell));
    return sheet;
}

}  // namespace artwork
