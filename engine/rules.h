// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace peatori {

// The operations of the game, in the order they happen. All of them work on Module1.

// Deals a new game for seatCount seats (1..9; the setup dialog offers 3..9) and settles it.
void NewGame(int seatCount);

// Hand counts and slots rebuilt from card ownership, slots in card-number order.
void RecountHands();
// first and second are two cards of one hand.
void DiscardPair(int first, int second);
// Pairs out, empty hands finished, end of game recognised, table redrawn.
void SettleHands();

// The first active seat after from (0..8 or NoSeat), from itself tried last.
std::uint8_t NextActiveSeat(std::uint8_t from);
// One turn: the next active seat draws one random card from the active seat after it.
void PlayTurn();

}  // namespace peatori
