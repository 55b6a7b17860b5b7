# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility clients of the tests share: letting the bus deliver, waiting on
it, and walking the tree a reader sees."""

import time

from gi.repository import GLib


class Failure(Exception):
    pass


def pump(seconds=0.0):
    """Lets the bus deliver what it holds: replies, and the events we listen to."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def wait(what, timeout, condition):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.01)


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)
