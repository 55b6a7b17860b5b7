#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real /usr/bin/orca, its --debug-file written a line at a time.

Usage: /usr/bin/python3 orca_logged.py --debug-file FILE [orca's other options]

Orca 43 opens its debug file with Python's default buffering and flushes it only when it
exits, so a test reading what it speaks would read nothing until the end. Only the opening
of that one file changes; Orca itself runs as installed.
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    args = sys.argv[1:]
    if "--debug-file" not in args or args.index("--debug-file") + 1 >= len(args):
        print(__doc__, file=sys.stderr)
        return 2
    debug_file = args[args.index("--debug-file") + 1]
    real_open = builtins.open

    def open_line_buffered(file, mode="r", *rest, **options):
        if file == debug_file and "w" in mode and not rest:
            options.update(buffering=1)
            options.setdefault("encoding", "utf-8")
        return real_open(file, mode, *rest, **options)

    builtins.open = open_line_buffered
    sys.argv = [ORCA] + args
    runpy.run_path(ORCA, run_name="__main__")
    return 0


if __name__ == "__main__":
    sys.exit(main())
