#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game with the real program on a private X server.
# Usage: run_e2e.sh PROGRAM ASSETS_DIR SHOTS_DIR
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/xsession.sh"
xsession_start || exit 1
/usr/bin/python3 "$here/e2e_game.py" "$2" "$3" "$1"
