#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every character of the string literals in the given C++ sources, and the printable
ASCII characters, as UTF-8 text: what the font carried inside the program must cover.

Usage: shown_characters.py OUTPUT SOURCE...
"""

import re
import sys

# A string literal, with its escapes; comments are cut off first, so their words stay out.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def literals(path):
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.lstrip().startswith("//"):
                continue
            code = re.sub(r"//[^\"]*$", "", line)
            yield from LITERAL.findall(code)


def main():
    output, *sources = sys.argv[1:]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for path in sources:
        for text in literals(path):
            characters.update(text)
    with open(output, "w", encoding="utf-8") as out:
        out.write("".join(sorted(characters)) + "\n")


if __name__ == "__main__":
    main()
