"""Opens the program's two dialogs through its accessibility actions, as a screen reader
user would: スタート opens the setup dialog, 開始 deals, and 次へ plays turns until the draw
dialog is open; it is left open.

Usage: /usr/bin/python3 open_dialogs.py PID   (exit 0 once the draw dialog is showing)
Needs the AT-SPI bus (at-spi-bus-launcher) on the session bus and the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

SETUP, DRAW = "設定", "カードを引く"
START, DEAL, NEXT = "スタート", "開始", "次へ"


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait(what, seconds, probe):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        pump(0.05)
    sys.exit(f"open_dialogs: no {what} within {seconds} s")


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
    if node.getRoleName() == "push button" and node.name == name:
        return node
    for child in node:
        found = child is not None and button(child, name)
        if found:
            return found
    return None


def press(app, name):
    wait(f"button {name}", 5, lambda: button(app, name)).queryAction().doAction(0)


def main():
    pid = int(sys.argv[1])
    app = wait("program on the accessibility bus", 15, lambda: application(pid))
    press(app, START)
    wait("setup dialog", 5, lambda: window(app, SETUP))
    press(app, DEAL)
    wait("end of the setup dialog", 5, lambda: not window(app, SETUP))
    # The user's turn comes within the first turns of a game of three.
    for _ in range(10):
        press(app, NEXT)
        pump(0.3)
        if window(app, DRAW):
            print("open_dialogs: the draw dialog is open")
            return
    sys.exit("open_dialogs: no draw dialog after ten turns")


main()
