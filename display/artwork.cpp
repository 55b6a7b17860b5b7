#include "display/artwork.h"

#include "engine/game_state.h"

namespace peatori {

// Placeholder until the pictures are embedded.
const QImage& CardFaceSheet() { static const QImage image(176, 76, QImage::Format_RGB32); return image; }
const QImage& SmallCardBack() { static const QImage image(11, 19, QImage::Format_RGB32); return image; }
const QImage& LargeCardBack() { static const QImage image(61, 85, QImage::Format_RGB32); return image; }
const QImage& WindowIcon() { static const QImage image(32, 32, QImage::Format_ARGB32); return image; }

int CardCell(int card) { return card == JokerCard ? 52 : 4 * (card % 13) + card / 13; }

QRect CellRect(int cell) {
    return {CellWidth * (cell % SheetColumns), CellHeight * (cell / SheetColumns), CellWidth,
            CellHeight};
}

}  // namespace peatori
