// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_windows.h"

#include <algorithm>
#include <utility>

namespace peatori::testing {

void RecordingWindows::SetStatusText(int seat, std::string_view text) {
    Record("text " + std::to_string(seat) + " " + std::string(text));
}
void RecordingWindows::DisableNextTurn() { Record("disable next"); }
void RecordingWindows::SetPanelBackground(int seat, std::uint32_t colour) {
    Record("background " + std::to_string(seat) + " " + std::to_string(colour));
}
void RecordingWindows::RedrawTable() { Record("redraw"); }
void RecordingWindows::ShowDrawDialog() { Record("draw dialog"); }

void RecordingWindows::Record(std::string event) {
    if (state) event += " | " + state();
    events.push_back(std::move(event));
}

int RecordingWindows::Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}  // namespace peatori::testing
