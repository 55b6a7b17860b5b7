#pragma once

#include "display/table_surface.h"
#include "engine/window_effects.h"

namespace peatori {

// Lets the rules draw onto a table surface with no window: texts, backgrounds and redraws
// go to the surface; the next-turn button and the draw dialog do not exist here.
class SurfaceWindows final : public WindowEffects {
  public:
    explicit SurfaceWindows(TableSurface& surface) : surface_(surface) {}

    void SetStatusText(int seat, std::string_view text) override;
    void DisableNextTurn() override {}
    void SetPanelBackground(int seat, std::uint32_t colour) override;
    void RedrawTable() override;
    void ShowDrawDialog() override {}

  private:
    TableSurface& surface_;
};

}  // namespace peatori
