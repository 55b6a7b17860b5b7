# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the program's two dialogs through its accessibility actions, as a screen reader
user would: スタート opens the setup dialog, 開始 deals, and 次へ plays turns until the draw
dialog is open; it is left open.

Usage: /usr/bin/python3 open_dialogs.py PID   (exit 0 once the draw dialog is showing)
Needs the AT-SPI bus (at-spi-bus-launcher) on the session bus and the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""

import os
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi_client import Failure, descendants, press, wait  # noqa: E402

SETUP, DRAW = "設定", "カードを引く"
START, DEAL, NEXT = "スタート", "開始", "次へ"


def settled(probe):
    """The probe, with an error of the bus (a window going away) taken as not yet."""
    def attempt():
        try:
            return probe()
        except GLib.Error:
            return None
    return attempt


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def button(node, name):
    return next((b for b in descendants(node)
                 if b.getRoleName() == "push button" and b.name == name), None)


def press_button(app, name):
    press(wait(f"button {name}", settled(lambda: button(app, name))))


def main():
    pid = int(sys.argv[1])
    app = wait("program on the accessibility bus", settled(lambda: application(pid)))
    press_button(app, START)
    wait("setup dialog", settled(lambda: window(app, SETUP)))
    press_button(app, DEAL)
    wait("end of the setup dialog", settled(lambda: not window(app, SETUP)))
    # The user's turn comes within the first turns of a game of three; once 次へ is up
    # again, its turn has been played or the draw dialog is showing.
    for _ in range(10):
        press_button(app, NEXT)
        if window(app, DRAW):
            print("open_dialogs: the draw dialog is open")
            return
    sys.exit("open_dialogs: no draw dialog after ten turns")


try:
    main()
except Failure as failure:
    sys.exit(f"open_dialogs: {failure}")
