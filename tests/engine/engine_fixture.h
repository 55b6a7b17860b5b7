// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/rules.h"
#include "engine/window_effects.h"
#include "tests/support/game_state_printer.h"
#include "tests/support/recording_windows.h"
#include "tests/support/scripted_random.h"
#include "tests/support/seat_table.h"

namespace peatori::testing {

// A zeroed store, a recording window and a scripted random source for every test.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { Module1 = GameState{}; }

    RecordingWindows windows;
    ScriptedRandom random;
    ScopedWindows connectWindows{windows};
    ScopedRandomSource useRandom{random};
};

}  // namespace peatori::testing
