#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/rules.h"
#include "engine/window_effects.h"
#include "tests/support/recording_windows.h"
#include "tests/support/scripted_random.h"

namespace peatori::testing {

// Tables built by hand: every card discarded, seats 0..seatCount-1 seated.
inline void SeatTable(int seatCount, int currentSeat) {
    GameState& g = Module1;
    g = GameState{};
    g.SeatCount = static_cast<std::uint8_t>(seatCount);
    g.CurrentSeat = static_cast<std::uint8_t>(currentSeat);
    g.CardOwner.fill(NoSeat);
    for (int s = 0; s < seatCount; ++s) g.Seated[s] = true;
}
// Hands the cards to seat and recounts every hand, as a settling would.
inline void Give(int seat, std::initializer_list<int> cards) {
    for (int c : cards) Module1.CardOwner[c] = static_cast<std::uint8_t>(seat);
    RecountHands();
}

// A zeroed store, a recording window and a scripted random source for every test.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Module1 = GameState{};
        ConnectWindows(&windows);
        UseRandomSource(&random);
    }
    void TearDown() override {
        ConnectWindows(nullptr);
        UseRandomSource(nullptr);
    }

    RecordingWindows windows;
    ScriptedRandom random;
};

}  // namespace peatori::testing
