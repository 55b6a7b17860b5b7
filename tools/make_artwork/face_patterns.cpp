// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_patterns.h"

#include <array>

namespace artwork {

namespace {

// The patterns are laid out as the pixels they draw.
// clang-format off
const std::array<Pattern, 4> Symbols = {{
    {".##.##.",
     "#######",
     "#######",
     "#######",
     ".#####.",
     "..###..",
     "...#..."},
    {"...#...",
     "..###..",
     ".#####.",
     "#######",
     "#######",
     "...#...",
     "..###.."},
    {"...#...",
     "..###..",
     ".#####.",
     "#######",
     ".#####.",
     "..###..",
     "...#..."},
    {"..###..",
     "..###..",
     "##.#.##",
     "#######",
     "##.#.##",
     "...#...",
     "..###.."},
}};

const std::array<Pattern, 13> Glyphs = {{
    {"..#..",
     ".#.#.",
     "#...#",
     "#####",
     "#...#",
     "#...#"},
    {".###.",
     "#...#",
     "...#.",
     "..#..",
     ".#...",
     "#####"},
    {"####.",
     "....#",
     ".###.",
     "....#",
     "....#",
     "####."},
    {"...#.",
     "..##.",
     ".#.#.",
     "#..#.",
     "#####",
     "...#."},
    {"#####",
     "#....",
     "####.",
     "....#",
     "#...#",
     ".###."},
    {".###.",
     "#....",
     "####.",
     "#...#",
     "#...#",
     ".###."},
    {"#####",
     "....#",
     "...#.",
     "..#..",
     "..#..",
     "..#.."},
    {".###.",
     "#...#",
     ".###.",
     "#...#",
     "#...#",
     ".###."},
    {".###.",
     "#...#",
     "#...#",
     ".####",
     "....#",
     ".###."},
    {"#.###",
     "#.#.#",
     "#.#.#",
     "#.#.#",
     "#.#.#",
     "#.###"},
    {"....#",
     "....#",
     "....#",
     "....#",
     "#...#",
     ".###."},
    {".###..",
     "#...#.",
     "#...#.",
     "#.#.#.",
     "#..#..",
     ".##.##"},
    {"#...#",
     "#..#.",
     "###..",
     "#.#..",
     "#..#.",
     "#...#"},
}};

const Pattern BigJ = {
    "..#####",
    "....##.",
    "....##.",
    "....##.",
    "##..##.",
    ".####..",
};

const Pattern LetterO = {"###", "#.#", "###"};
const Pattern LetterK = {"#.#", "##.", "#.#"};
const Pattern LetterE = {"###", "##.", "###"};
const Pattern LetterR = {"##.", "###", "#.#"};
// clang-format on

}  // namespace

const Pattern& SuitSymbol(int suit) { return Symbols[suit]; }
const Pattern& RankGlyph(int rank) { return Glyphs[rank]; }
const Pattern& JokerJ() { return BigJ; }

const Pattern& JokerLetter(char letter) {
    switch (letter) {
        case 'O':
            return LetterO;
        case 'K':
            return LetterK;
        case 'E':
            return LetterE;
        default:
            return LetterR;
    }
}

}  // namespace artwork
