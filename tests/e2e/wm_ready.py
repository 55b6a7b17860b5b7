# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until a window manager really manages windows on $DISPLAY.

Usage: /usr/bin/python3 wm_ready.py [timeout_seconds]   (exit 0 when ready, 1 otherwise;
the timeout defaults to the tests' patience)

Ready means: _NET_SUPPORTING_WM_CHECK on the root names a window that names itself, and a
freshly mapped 1x1 probe window has been reparented into a frame. openbox sets the property
before it handles MapRequests reliably, hence the probe.
"""

import select
import sys
import time

from Xlib import X, display, error

from patience import PATIENCE


def supporting_wm_window(dpy):
    atom = dpy.intern_atom("_NET_SUPPORTING_WM_CHECK")
    root = dpy.screen().root
    prop = root.get_full_property(atom, X.AnyPropertyType)
    if not prop or not prop.value:
        return None
    child = dpy.create_resource_object("window", prop.value[0])
    try:
        own = child.get_full_property(atom, X.AnyPropertyType)
    except error.XError:
        return None
    return child if own and own.value and own.value[0] == child.id else None


def wait_for_events(dpy, deadline, done):
    while not done():
        if time.monotonic() > deadline:
            return False
        while dpy.pending_events():
            dpy.next_event()
            if done():
                return True
        # Bounded sleep between looks; events from the server end it early.
        select.select([dpy.fileno()], [], [], 0.02)
    return True


def main():
    timeout = float(sys.argv[1]) if len(sys.argv) > 1 else PATIENCE
    deadline = time.monotonic() + timeout
    dpy = display.Display()
    root = dpy.screen().root
    root.change_attributes(event_mask=X.PropertyChangeMask)
    dpy.flush()
    if not wait_for_events(dpy, deadline, lambda: supporting_wm_window(dpy) is not None):
        print("wm_ready: no _NET_SUPPORTING_WM_CHECK", file=sys.stderr)
        return 1

    # A MapRequest sent while openbox is still starting can be dropped for good, so a probe
    # that stays unframed is replaced by a fresh one.
    while time.monotonic() < deadline:
        probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                   event_mask=X.StructureNotifyMask)
        probe.set_wm_name("wm_ready probe")
        probe.map()
        dpy.flush()
        attempt_end = min(deadline, time.monotonic() + 0.1)
        reparented = wait_for_events(
            dpy, attempt_end, lambda: probe.query_tree().parent.id != root.id)
        probe.destroy()
        dpy.sync()
        if reparented:
            return 0
    print("wm_ready: probe window was not reparented", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
