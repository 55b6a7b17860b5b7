// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "display/artwork.h"

namespace peatori {

QIcon ProgramIcon() {
    const QImage& icon = WindowIcon();
    QIcon sizes;
    for (const int factor : {1, 2, 4, 8}) {
        sizes.addPixmap(QPixmap::fromImage(
            icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return sizes;
}

}  // namespace peatori
