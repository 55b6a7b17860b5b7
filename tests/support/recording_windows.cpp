#include "tests/support/recording_windows.h"

#include <algorithm>

namespace peatori::testing {

void RecordingWindows::SetStatusText(int seat, std::string_view text) {
    events.push_back("text " + std::to_string(seat) + " " + std::string(text));
}
void RecordingWindows::DisableNextTurn() { events.emplace_back("disable next"); }
void RecordingWindows::SetPanelBackground(int seat, std::uint32_t colour) {
    events.push_back("background " + std::to_string(seat) + " " + std::to_string(colour));
}
void RecordingWindows::RedrawTable() { events.emplace_back("redraw"); }
void RecordingWindows::ShowDrawDialog() { events.emplace_back("draw dialog"); }

int RecordingWindows::Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}  // namespace peatori::testing
