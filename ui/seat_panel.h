// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QImage>

namespace peatori {

// A seat's panel: a sunken two-pixel border around a drawing area the size of its image,
// which it keeps (Qt shares the pixels until either side changes them), so the drawing
// survives covering, minimizing and restoring. Labels placed on the drawing area lie over
// the cards and are cut off at its edges.
class SeatPanel final : public QFrame {
  public:
    SeatPanel(const QImage& drawing, QWidget* parent);

    QWidget* DrawingArea() const;
    void Show(const QImage& drawing);

  private:
    class Drawing;
    Drawing* area_;
};

}  // namespace peatori
