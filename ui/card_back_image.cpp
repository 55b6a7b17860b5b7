#include "ui/card_back_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "display/artwork.h"

namespace peatori {

CardBackImage::CardBackImage(QWidget* parent) : QWidget(parent) {
    setFixedSize(LargeCardBack().size());
}

void CardBackImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), LargeCardBack());
}

void CardBackImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Pressed();
}

}  // namespace peatori
