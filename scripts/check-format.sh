#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, showing each difference, where a tracked C++ file is not laid out as .clang-format
# says. clang-format -i on the files it names fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
