# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long a test waits for anything it waits for: one generous bound, PEATORI_TEST_PATIENCE
seconds, which the build sets for its tests (longer for sanitizer builds); 30 by hand.
A wait ends as soon as its event comes; the bound only ends a wait for one that never does."""

import os

PATIENCE = float(os.environ.get("PEATORI_TEST_PATIENCE") or 30)
