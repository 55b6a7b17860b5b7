# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Looking at real windows on a real X server: finding clients, their properties, pixels.

Every wait is bounded by one generous bound (patience.py); it wakes on X events (the root's
substructure) and looks again at least every 5 ms, because repaints send no event worth
selecting. Nothing here assumes one window manager: the focus may be any window or none,
the pointer rests away from the screen's edges (some managers flip the page there), and a
minimized window is one in WM_STATE Iconic, whether or not the manager unmaps it.
"""

import select
import struct
import subprocess
import time
import zlib

from Xlib import X, Xatom, display, error

from patience import PATIENCE

ICONIC, NORMAL = 3, 1

class Timeout(Exception):
    pass


class Image:
    """An RGB capture: width, height and 3 bytes a pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def __eq__(self, other):
        return (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.rgb[3 * ((y + r) * self.width + x):3 * ((y + r) * self.width + x + w)]
                for r in range(h)]
        return Image(w, h, b"".join(rows))

    def uniform(self, colour):
        return self.rgb == bytes(colour) * (self.width * self.height)

    def save_png(self, path):
        raw = b"".join(b"\0" + self.rgb[3 * self.width * r:3 * self.width * (r + 1)]
                       for r in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n"
                      + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height,
                                                   8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


class Client:
    """A top-level client window as the application created it (inside the WM's frame)."""

    def __init__(self, screen, window):
        self.screen, self.window, self.id = screen, window, window.id

    def prop(self, name, kind=X.AnyPropertyType):
        try:
            p = self.window.get_full_property(self.screen.atom(name), kind)
        except error.XError:
            return None
        return p.value if p else None

    def title(self):
        value = self.prop("_NET_WM_NAME")
        return value.decode("utf-8") if isinstance(value, bytes) else None

    def atom_names(self, name):
        return {self.screen.dpy.get_atom_name(a) for a in (self.prop(name) or [])}

    def size(self):
        g = self.window.get_geometry()
        return g.width, g.height

    def origin(self):
        """Top-left corner of the client area in root coordinates."""
        t = self.window.translate_coords(self.screen.root, 0, 0)
        return -t.x, -t.y

    def frame(self):
        """The WM's frame: the ancestor that is a child of the root."""
        w = self.window
        while True:
            parent = w.query_tree().parent
            if parent.id == self.screen.root.id:
                return w
            w = parent

    def viewable(self):
        try:
            return self.window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def focused(self):
        """Whether the keyboard focus is on this client or a window inside it."""
        focus, root = self.screen.focus(), self.screen.root.id
        window = focus
        while window not in (X.NONE, X.PointerRoot, root):
            if window == self.id:
                return True
            try:
                window = self.screen.dpy.create_resource_object(
                    "window", window).query_tree().parent.id
            except error.XError:
                return False
        return False

    def wm_state(self):
        value = self.prop("WM_STATE")
        return value[0] if value is not None and len(value) else None

    def icons(self):
        """_NET_WM_ICON as a list of (width, height, ARGB values)."""
        data, icons = list(self.prop("_NET_WM_ICON") or []), []
        while len(data) >= 2:
            w, h = data[0], data[1]
            icons.append((w, h, data[2:2 + w * h]))
            data = data[2 + w * h:]
        return icons

    def capture(self, x=0, y=0, w=None, h=None):
        """What the screen shows over this client's area (or a part of it)."""
        cw, ch = self.size()
        ox, oy = self.origin()
        return self.screen.capture(ox + x, oy + y, cw if w is None else w,
                                   ch if h is None else h)

    def click(self, x, y, button=1):
        """A real click at client coordinates. The pointer stays where it clicked: Qt loses
        a click whose pointer has left before the program reads the release (about one in
        fifty when it leaves within the same millisecond, more on a busy machine). Before a
        screenshot that must not show a hovered button, Screen.rest_pointer()."""
        ox, oy = self.origin()
        # xdotool sleeps 100 ms after a click unless told otherwise.
        subprocess.run(["xdotool", "mousemove", str(ox + x), str(oy + y),
                        "click", "--delay", "1", str(button)], check=True)


class Screen:
    def __init__(self):
        self.dpy = display.Display()
        self.root = self.dpy.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
        self._atoms = {}
        self._events = 0
        self._clients = {}
        self.dpy.sync()

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.dpy.intern_atom(name)
        return self._atoms[name]

    def size(self):
        s = self.dpy.screen()
        return s.width_in_pixels, s.height_in_pixels

    def rest_point(self):
        """Where the pointer waits between clicks: off the game's windows (the main window is
        moved to the top-left corner, dialogs open in the middle) and far from every edge."""
        width, height = self.size()
        return width * 7 // 8, height * 7 // 8

    def rest_pointer(self):
        subprocess.run(["xdotool", "mousemove", *map(str, self.rest_point())], check=True)

    def wait(self, what, condition):
        """Returns condition()'s first true value; raises Timeout after PATIENCE seconds."""
        deadline = time.monotonic() + PATIENCE
        while True:
            self._pump()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Timeout(f"timed out after {PATIENCE:g} s waiting for {what}")
            select.select([self.dpy.fileno()], [], [], 0.005)

    def _pump(self):
        while self.dpy.pending_events():
            event = self.dpy.next_event()
            # Stacking and activation change at every click and tell nothing about clients.
            if event.type != X.PropertyNotify or event.atom == self.atom("_NET_CLIENT_LIST"):
                self._events += 1

    def clients(self, pid):
        """Viewable client windows of process `pid` (by _NET_WM_PID). openbox puts a client
        two levels below the root (frame, then plate); unmanaged ones sit on the root.

        Walking the tree costs dozens of round trips, so the answer is kept until the root
        reports a change among its children (a frame mapped, unmapped, created, destroyed)
        or in openbox's client list, and for a quarter of a second at most: a client mapped
        inside a frame already mapped tells the root nothing."""
        self._pump()
        cached = self._clients.get(pid)
        if cached and cached[0] == self._events and time.monotonic() - cached[1] < 0.25:
            return cached[2]
        found = []

        def visit(window, depth):
            c = Client(self, window)
            value = c.prop("_NET_WM_PID", Xatom.CARDINAL)
            if value is not None and len(value) and value[0] == pid:
                if c.viewable():
                    found.append(c)
                return
            if depth < 3:
                try:
                    children = window.query_tree().children
                except error.XError:
                    return
                for child in children:
                    visit(child, depth + 1)

        for top in self.root.query_tree().children:
            visit(top, 1)
        self._clients[pid] = (self._events, time.monotonic(), found)
        return found

    def client(self, pid, title):
        for c in self.clients(pid):
            if c.title() == title:
                return c
        return None

    def wait_client(self, pid, title):
        return self.wait(f'window "{title}"', lambda: self.client(pid, title))

    def wait_gone(self, pid, title):
        self.wait(f'window "{title}" to close', lambda: self.client(pid, title) is None)

    def focus(self):
        """The id of the focus window; None and PointerRoot come as plain numbers."""
        focus = self.dpy.get_input_focus().focus
        return focus if isinstance(focus, int) else focus.id

    def capture(self, x, y, w, h):
        # Xvfb at depth 24 hands out 32-bit pixels, blue first.
        data = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
        rgb = bytearray(w * h * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        return Image(w, h, rgb)

    def settled(self, grab):
        """Captures until two looks in a row agree, so no repaint is caught half-way."""
        last = [grab()]

        def agree():
            time.sleep(0.025)
            now = grab()
            same, last[0] = now == last[0], now
            return same

        self.wait("the screen to settle", agree)
        return last[0]
