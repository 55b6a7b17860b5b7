# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A file another process is still writing (Orca's log, the UIA recorder's), read as it grows."""

import os


class GrowingFile:
    def __init__(self, path):
        self.path = path
        # A file left by an earlier run would be read before the writer starts its own.
        if os.path.exists(path):
            os.remove(path)
        self.file = None
        self.pending = b""

    def new_lines(self):
        """The lines completed since the last call; none while the file does not exist."""
        if self.file is None:
            if not os.path.exists(self.path):
                return []
            self.file = open(self.path, "rb")
        # Bytes, decoded a whole line at a time: text read to the end of a file being written
        # would decode a character cut in half as two replacement characters.
        self.pending += self.file.read()
        *lines, self.pending = self.pending.split(b"\n")
        return [line.decode("utf-8", "replace") for line in lines]
