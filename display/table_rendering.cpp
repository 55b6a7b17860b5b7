#include "display/table_rendering.h"

#include "display/table_surface.h"

namespace peatori {

// Placeholder until the rendering lands.
void RedrawTable(TableSurface&) {}

}  // namespace peatori
