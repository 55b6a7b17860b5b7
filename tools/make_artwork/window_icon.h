// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ico_writer.h"

namespace artwork {

// A 32 x 32 upright card with a lattice back, opaque only where the card is.
IconPicture DrawWindowIcon();

// The same card drawn for the 16 x 16 and 24 x 24 theme icons; other sizes are refused.
IconPicture DrawSmallIcon(int size);

}  // namespace artwork
