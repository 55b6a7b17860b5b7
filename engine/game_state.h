// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace peatori {

// Cards 0..51 are suit * 13 + rank; 52 is the joker, which has no rank and never pairs.
inline constexpr std::uint8_t JokerCard = 52;
inline constexpr int CardCount = 53;
inline constexpr int RankCount = 13;

inline constexpr std::uint8_t HumanSeat = 0;
// Not 9: the owner of a discarded card and the current seat before the first deal.
inline constexpr std::uint8_t NoSeat = 10;
inline constexpr int SeatLimit = 9;

// The whole game lives here; the windows read it directly.
struct GameState {
    std::array<std::uint8_t, CardCount> CardOwner{};
    std::array<std::uint8_t, CardCount> CardSlot{};
    std::array<std::uint8_t, SeatLimit> HandCount{};
    std::array<bool, SeatLimit> Seated{};
    std::array<bool, SeatLimit> Finished{};
    std::uint8_t CurrentSeat = 0;
    std::uint8_t SeatCount = 0;
    std::uint8_t TargetSeat = 0;
    bool GameOver = false;

    bool operator==(const GameState&) const = default;
};

// The one store for the whole run. It starts zeroed; the main window's load marks "no game".
extern GameState Module1;

}  // namespace peatori
