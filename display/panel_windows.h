// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/panel_images.h"
#include "engine/window_effects.h"

namespace peatori {

// Lets the rules draw onto panel images with no window: texts, backgrounds and redraws go
// to the images; the next-turn button and the draw dialog do not exist here.
class PanelWindows final : public WindowEffects {
  public:
    explicit PanelWindows(PanelImages& panels) : panels_(panels) {}

    void SetStatusText(int seat, std::string_view text) override;
    void DisableNextTurn() override {}
    void SetPanelBackground(int seat, std::uint32_t colour) override;
    void RedrawTable() override;
    void ShowDrawDialog() override {}

  private:
    PanelImages& panels_;
};

}  // namespace peatori
