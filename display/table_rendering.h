#pragma once

namespace peatori {

class TableSurface;

// Repaints all nine labels and panels from Module1 and sets Module1.TargetSeat.
void RedrawTable(TableSurface& surface);

}  // namespace peatori
