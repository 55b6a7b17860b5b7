#pragma once

#include <QFrame>
#include <QImage>

namespace peatori {

// A seat's panel: a sunken two-pixel border around a 141 x 21 drawing area that shows an
// image kept elsewhere, so the drawing survives covering, minimizing and restoring. Labels
// placed on the drawing area lie over the cards and are cut off at its edges.
class SeatPanel final : public QFrame {
  public:
    SeatPanel(const QImage& drawing, QWidget* parent);

    QWidget* DrawingArea() const { return area_; }
    // Call after the image has changed.
    void Repaint();

  private:
    QWidget* area_;
};

}  // namespace peatori
