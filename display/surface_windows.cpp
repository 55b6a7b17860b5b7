#include "display/surface_windows.h"

#include "display/table_rendering.h"

namespace peatori {

void SurfaceWindows::SetStatusText(int seat, std::string_view text) {
    surface_.SetStatusText(seat, text);
}

void SurfaceWindows::SetPanelBackground(int seat, std::uint32_t colour) {
    surface_.SetPanelBackground(seat, colour);
}

void SurfaceWindows::RedrawTable() { peatori::RedrawTable(surface_); }

}  // namespace peatori
