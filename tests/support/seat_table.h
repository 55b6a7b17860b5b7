// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace peatori::testing {

// Tables built by hand, as a settling would leave them, so each rule can be met alone:
// a fresh store, every card discarded, seats 0..seatCount-1 seated.
void SeatTable(int seatCount, int currentSeat = 0);

// Hands the cards to seat, in any order, and recounts every hand as the settling does.
void Give(int seat, const std::vector<int>& cards);

}  // namespace peatori::testing
