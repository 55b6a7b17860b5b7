// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace peatori {

class PanelImages;

// The background of the panel whose seat the next turn makes current (red).
inline constexpr std::uint32_t HighlightColour = 255;

// Repaints all nine labels and panels from Module1 and sets Module1.TargetSeat.
void RedrawTable(PanelImages& panels);

}  // namespace peatori
