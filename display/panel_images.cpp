#include "display/panel_images.h"

namespace peatori {

// Placeholder until the rendering lands.
PanelImages::PanelImages() {}
void PanelImages::SetStatusText(int, std::string_view) {}
void PanelImages::SetPanelBackground(int, std::uint32_t) {}
void PanelImages::ClearPanel(int) {}
void PanelImages::CopyRect(int, const QImage&, const QRect&, QPoint) {}
void PanelImages::CopyPicture(int, const QImage&, QPoint) {}
QColor ColourFromValue(std::uint32_t colour) {
    return QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
}

}  // namespace peatori
