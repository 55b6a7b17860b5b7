#pragma once

#include <QWidget>

namespace peatori {

// One large card back of the draw dialog, shown at its own size; reports a press on it.
class CardBackImage final : public QWidget {
    Q_OBJECT

  public:
    explicit CardBackImage(QWidget* parent);

  signals:
    void Pressed();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace peatori
