// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "pixel_image.h"

namespace artwork {

// Writes a GIF89a with one non-interlaced image, the palette as its global colour table and
// no extension blocks, so nothing is transparent.
bool WriteGif(const PixelImage& image, const std::string& path);

}  // namespace artwork
