// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "pixel_image.h"

namespace artwork {

// Writes a 24-bit uncompressed BMP (bottom-up rows padded to four bytes).
bool WriteBmp(const PixelImage& image, const std::string& path);

}  // namespace artwork
