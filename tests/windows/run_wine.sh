#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command in a private X session with a fresh wine prefix, both gone when it ends.
# Usage: run_wine.sh COMMAND...
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/xsession.sh"
source "$here/wine_session.sh"
wine_start || exit 1
"$@"
