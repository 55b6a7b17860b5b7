#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string_view>

namespace peatori {

// The five operations the table rendering needs from the main window's controls.
// Seats index Label10(seat) and Picture1(seat); coordinates are pixels of a panel's
// 141 x 21 drawing area, and whatever falls outside it is cut off.
class TableSurface {
  public:
    virtual ~TableSurface() = default;

    virtual void SetStatusText(int seat, std::string_view utf8Text) = 0;
    // colour = red + 256 * green + 65536 * blue; fills the panel, erasing its drawing.
    virtual void SetPanelBackground(int seat, std::uint32_t colour) = 0;
    // Fills the panel with its current background colour.
    virtual void ClearPanel(int seat) = 0;
    // Plain copies: source pixels replace panel pixels, unscaled.
    virtual void CopyRect(int seat, const QImage& source, const QRect& from, QPoint to) = 0;
    virtual void CopyPicture(int seat, const QImage& source, QPoint to) = 0;
};

}  // namespace peatori
