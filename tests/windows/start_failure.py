#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A portable folder that lost its platform plugin: the program cannot start, says so in one
message box of its own, and ends with status 1 once it is closed.

Usage: /usr/bin/python3 start_failure.py FOLDER
Needs DISPLAY with openbox running and a wine prefix (tests/windows/wine_session.sh).
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_game import exited_with  # noqa: E402
from xwin import Screen, Timeout  # noqa: E402

TITLE = "ペアトリ"


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "peatori")
        shutil.copytree(sys.argv[1], folder)
        shutil.rmtree(os.path.join(folder, "platforms"))
        screen = Screen()
        proc = subprocess.Popen(["/usr/lib/wine/wine64", os.path.join(folder, "peatori.exe")])
        try:
            box = screen.wait_client(proc.pid, TITLE)
            others = [c.title() for c in screen.clients(proc.pid) if c.id != box.id]
            if others:
                failures.append(f"more windows than the message box: {others}")
            if box.size() == (442, 320):
                failures.append("the main window opened")
            subprocess.run(["wmctrl", "-i", "-c", hex(box.id)], check=True)
            # Qt's own box would come next, titled with the program's ASCII name. The closed
            # box may still be listed for a while on a loaded machine: it is not a second one.
            def second_windows():
                return [c.title() for c in screen.clients(proc.pid) if c.id != box.id]
            try:
                screen.wait("the program to end",
                            lambda: proc.poll() is not None or second_windows())
            except Timeout:
                failures.append("still running after its message box was closed")
            if proc.poll() is None:
                if second_windows():
                    failures.append(f"a second window: {second_windows()}")
            elif not exited_with(proc.returncode, 1, True):
                failures.append(f"exit status {proc.returncode}, expected 1")
        except Timeout:
            failures.append(f"no message box titled {TITLE!r} "
                            f"(exit status {proc.poll()})")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        print("one message box, then exit status 1" if proc.returncode == 1 else
              "one message box, then its end (wine's server killed what was left of it)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
