// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace peatori::testing {

// Three-seat deals, seat 0 first, each with CurrentSeat 2 so that the user draws first.
//
// After the pairs are out seat 1 holds one card of every rank and the joker: the draw
// dialog shows all fourteen backs. Seat 0 keeps 4 cards, seat 2 keeps 9.
extern const std::vector<std::vector<int>> FourteenBacksDeal;
// Seat 1 pairs out completely; seat 2 keeps the one card that pairs with the user's 48, so
// the user's first draw ends the game with the user holding the joker.
extern const std::vector<std::vector<int>> OneBackDeal;

}  // namespace peatori::testing
