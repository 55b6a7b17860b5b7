#include "ui/seat_panel.h"

#include <QPainter>

namespace peatori {

namespace {

class PanelDrawing final : public QWidget {
  public:
    PanelDrawing(const QImage& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Pixel art: on a scaled screen every pixel grows into a block, never a blur.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(0, 0), drawing_);
    }

  private:
    const QImage& drawing_;
};

}  // namespace

SeatPanel::SeatPanel(const QImage& drawing, QWidget* parent)
    : QFrame(parent), area_(new PanelDrawing(drawing, this)) {
    // WinPanel is always two pixels wide, whatever the line width says.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    resize(drawing.width() + 2 * frameWidth(), drawing.height() + 2 * frameWidth());
    area_->setGeometry(frameWidth(), frameWidth(), drawing.width(), drawing.height());
    // It can hold the focus but does nothing with keys or clicks.
    setFocusPolicy(Qt::StrongFocus);
}

void SeatPanel::Repaint() { area_->update(); }

}  // namespace peatori
