// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "pixel_image.h"

namespace artwork {

struct IconPicture {
    PixelImage colours;             // 16-entry palette
    std::vector<bool> transparent;  // row by row from the top
};

// Writes an icon file holding one 4-bit image with its 1-bit AND mask.
bool WriteIco(const IconPicture& icon, const std::string& path);

}  // namespace artwork
