#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "display/table_surface.h"
#include "engine/game_state.h"

namespace peatori {

// The table held in images: nine 141 x 21 panel drawings (Format_RGB32) and nine label texts.
// The main window paints its panels from these, so what is rendered here is what the user
// sees. A new instance shows the table as the window opens: every panel black on a black
// background, seats 1..8 reading "開始していない" and seat 0 empty.
class PanelImages final : public TableSurface {
  public:
    static constexpr int Width = 141;
    static constexpr int Height = 21;

    PanelImages();

    const QImage& Panel(int seat) const { return panels_[seat]; }
    const QString& StatusText(int seat) const { return texts_[seat]; }
    std::uint32_t Background(int seat) const { return backgrounds_[seat]; }

    void SetStatusText(int seat, std::string_view utf8Text) override;
    void SetPanelBackground(int seat, std::uint32_t colour) override;
    void ClearPanel(int seat) override;
    void CopyRect(int seat, const QImage& source, const QRect& from, QPoint to) override;
    void CopyPicture(int seat, const QImage& source, QPoint to) override;

  private:
    std::array<QImage, SeatLimit> panels_;
    std::array<QString, SeatLimit> texts_;
    std::array<std::uint32_t, SeatLimit> backgrounds_{};
};

// colour value red + 256 * green + 65536 * blue as a Qt colour.
QColor ColourFromValue(std::uint32_t colour);

}  // namespace peatori
