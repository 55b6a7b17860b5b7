// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spare_cells.h"

#include <map>

#include "card_backs.h"
#include "sheet_palette.h"

namespace artwork {

namespace {

const std::vector<std::pair<char, std::uint8_t>> Legend = {
    {'k', Black}, {'w', White}, {'r', Red},   {'d', DarkGreen}, {'g', Grey},   {'G', Green},
    {'c', Cyan},  {'b', Blue},  {'o', Olive}, {'p', Pink},      {'y', Yellow},
};

// Each picture fills the 9 x 17 inside of a cell's frame.
// clang-format off
const std::map<int, Pattern> Pictures = {
    {54, {
        "ccccccccc",
        "ccccccccc",
        "cccyyyccc",
        "ccyyyyycc",
        "ccyyyyycc",
        "ccyyyyycc",
        "cccyyyccc",
        "ccccccccc",
        "ccccccccc",
        "bbbbbbbbb",
        "bcbbbcbbb",
        "bbbbbbbbb",
        "bbbcbbbcb",
        "bbbbbbbbb",
        "bcbbbcbbb",
        "bbbbbbbbb",
        "bbbbbbbbb",
    }},
    {55, {
        "ccccccccc",
        "cccGGGccc",
        "ccGGGGGcc",
        "cGGdGGGGc",
        "cGGGGGdGc",
        "cGdGGGGGc",
        "ccGGGdGcc",
        "cccGGGccc",
        "ccccocccc",
        "ccccocccc",
        "ccccocccc",
        "ccccocccc",
        "GGGGoGGGG",
        "GdGGGGGdG",
        "GGGGGGGGG",
        "dGGGdGGGd",
        "ddddddddd",
    }},
    {56, {
        "wwwwwwwww",
        "wwwpppwww",
        "wwpppppww",
        "wppyyyppw",
        "wppyyyppw",
        "wppyyyppw",
        "wwpppppww",
        "wwwpppwww",
        "wwwwGwwww",
        "wdwwGwwww",
        "wddwGwdww",
        "wwddGddww",
        "wwwdGdwww",
        "wwwwGwwww",
        "wwwwGwwww",
        "ooooooooo",
        "ooooooooo",
    }},
    {61, {
        "bbbbbbbbb",
        "bbbbbbyyb",
        "bybbbbbyy",
        "bbbbbbbyy",
        "bbbbbbyyb",
        "bbbybbbbb",
        "bbbbbbbbb",
        "bbbbbbbyb",
        "bybbbbbbb",
        "bbbbgbbbb",
        "bbbgggbbb",
        "bbgggggbb",
        "bgggwgggb",
        "gggwwwggg",
        "ggwwwwwgg",
        "ggggggggg",
        "ggggggggg",
    }},
    {62, {
        "ccccccccc",
        "cccccbccc",
        "ccbcccccc",
        "ccccccbcc",
        "bbbbbbbbb",
        "bbbbbbbbb",
        "bbppppbbp",
        "bppkpppbp",
        "ppppppppp",
        "bpppppppb",
        "bbppppbbp",
        "bbbbbbbbb",
        "bbbbbbbbb",
        "bbbbbdbbb",
        "bbdbbdbbd",
        "obdobdobd",
        "ooooooooo",
    }},
};
// clang-format on

void DrawChecks(PixelImage& sheet, int left, int top) {
    for (int y = 1; y <= 17; ++y)
        for (int x = 1; x <= 9; ++x)
            sheet.Set(left + x, top + y, ((x - 1) / 2 + (y - 1) / 2) % 2 == 0 ? Grey : Yellow);
}

void DrawColourBands(PixelImage& sheet, int left, int top) {
    constexpr SheetInk Bands[] = {DarkGreen, Grey, Green, Cyan, Blue, Olive, Pink, Yellow};
    for (int y = 1; y <= 17; ++y)
        sheet.FillRect(left + 1, top + y, 9, 1, Bands[y == 17 ? 7 : (y - 1) / 2]);
}

}  // namespace

void DrawSpareCell(PixelImage& sheet, int cell, int left, int top) {
    switch (cell) {
        case 53:
            DrawSmallBackDesign(sheet, left, top, {Black, Pink, Red, DarkGreen});
            return;
        case 57:
            DrawChecks(sheet, left, top);
            return;
        case 58:
            DrawColourBands(sheet, left, top);
            return;
        case 59:
            DrawSmallBackDesign(sheet, left, top, {Black, Cyan, Yellow, Blue});
            return;
        case 60:
            DrawSmallBackDesign(sheet, left, top, {Black, Yellow, Olive, DarkGreen});
            return;
        default:
            break;
    }
    if (auto picture = Pictures.find(cell); picture != Pictures.end())
        sheet.Paint(left + 1, top + 1, picture->second, Legend);
    // Cell 63 stays a blank white card.
}

}  // namespace artwork
