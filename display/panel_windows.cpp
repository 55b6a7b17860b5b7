// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/panel_windows.h"

#include "display/table_rendering.h"

namespace peatori {

void PanelWindows::SetStatusText(int seat, std::string_view text) {
    panels_.SetStatusText(seat, text);
}

void PanelWindows::SetPanelBackground(int seat, std::uint32_t colour) {
    panels_.SetPanelBackground(seat, colour);
}

void PanelWindows::RedrawTable() { peatori::RedrawTable(panels_); }

}  // namespace peatori
