#pragma once

namespace peatori {

class PanelImages;

// Repaints all nine labels and panels from Module1 and sets Module1.TargetSeat.
void RedrawTable(PanelImages& panels);

}  // namespace peatori
