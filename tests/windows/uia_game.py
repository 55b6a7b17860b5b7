#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build as a UI Automation screen reader meets it, measured inside the game.

Usage: /usr/bin/python3 uia_game.py RECORDER_DIR ASSETS_DIR RECORD_DIR WINE PROGRAM
Needs DISPLAY with openbox running and a wine prefix (tests/windows/wine_session.sh);
RECORDER_DIR holds uia_recorder.dll and uia_inject.exe (tests/windows/uia_recorder).

Wine carries no UI Automation event to another process, so the recorder is loaded into the
running game and writes down every UiaRaise* call it makes. The test plays a game of 5 by
keys alone and holds what a reader would be handed: the setup dialog's count as its text,
the draw dialog told as it opens, each press of 次へ one notification of its news, from the
window in front, with the news the Orca test expects, the status labels' changes those the
news and the screen show, and no focus moved behind an open dialog. The record is left in RECORD_DIR/uia-record.txt, and the record of
each turn, a blank line between them, in RECORD_DIR/uia-turns.txt.
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import expected_news as news  # noqa: E402
from e2e_game import Player, backs_in_panel, highlighted, holders  # noqa: E402
from game_driver import DRAW, MAIN, SETUP, Failure, check, key  # noqa: E402
from growing_file import GrowingFile  # noqa: E402
from patience import PATIENCE  # noqa: E402
from xwin import Timeout  # noqa: E402

PLAYERS = 5
MAX_PRESSES = 3000
DIALOGS = (SETUP, DRAW)
# The main window's status labels; the user's is also its message line.
STATUS_LABEL = re.compile(r"(?:^|\.)Label10_(\d)$")
NOT_STARTED = "開始していない"


def windows_path(path):
    """wine's drive Z: is the root of the file system."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Call:
    """One UI Automation call the game made, as the recorder wrote it: the kind of call
    (notification, event, property), what it says, then named fields."""

    def __init__(self, line):
        self.line = line
        kind, what, *fields = line.split("\t") + [""]
        self.kind, self.what = kind, what
        self.fields = dict(f.split("=", 1) for f in fields if "=" in f)

    def __getitem__(self, name):
        return self.fields.get(name, "")

    def is_news(self):
        return self.kind == "notification"


class Record:
    """The recorder's file, read as the game writes it."""

    def __init__(self, path):
        self.path = path
        self.lines = GrowingFile(path)
        self.calls = []

    def poll(self):
        self.calls += [Call(line) for line in self.lines.new_lines()]

    def mark(self):
        self.poll()
        return len(self.calls)

    def since(self, mark, end=None):
        self.poll()
        return self.calls[mark:end]

    def wait(self, what, mark, condition):
        """The first call since mark that meets condition."""
        deadline = time.monotonic() + PATIENCE
        while True:
            for call in self.since(mark):
                if condition(call):
                    return call
            if time.monotonic() > deadline:
                said = "\n  ".join(c.line for c in self.since(mark)[-20:])
                raise Failure(f"timed out after {PATIENCE:g} s waiting for {what}; "
                              f"recorded since:\n  {said}")
            time.sleep(0.02)

    def wait_news(self, what, mark):
        return self.wait(what, mark, Call.is_news)["text"]


def statuses(table):
    """What each seat's label shows, as the news has told the table."""
    shown = {}
    for seat in range(9):
        if seat >= table.players:
            shown[seat] = "不参加"
        elif table.over and seat not in table.finished:
            shown[seat] = "負け"
        else:
            count = table.counts[seat]
            shown[seat] = f"残り{count}枚" if count else "あがり"
    return shown


class Reader:
    def __init__(self, recorder, assets, record_dir, command):
        self.recorder = recorder
        self.record_dir = record_dir
        os.makedirs(record_dir, exist_ok=True)
        self.record = Record(os.path.join(record_dir, "uia-record.txt"))
        self.turns = []
        # The driver of the end-to-end test: its launch, window placement, screen and keys.
        os.environ["UIA_RECORDER_LOG"] = windows_path(self.record.path)
        self.player = Player(command, assets, record_dir, windows=True)
        self.game = self.player.game
        self.wine = command[0]

    # --- the recorder ------------------------------------------------------------------

    def listen(self):
        """Loads the recorder into the game and waits until it has asked for the root."""
        inject = subprocess.run(
            [self.wine, os.path.join(self.recorder, "uia_inject.exe"), MAIN,
             windows_path(os.path.join(self.recorder, "uia_recorder.dll"))],
            capture_output=True, text=True, timeout=PATIENCE * 4)
        check(inject.returncode == 0, f"the recorder was not loaded: {inject.stderr.strip()}")
        self.record.wait("the recorder to listen", 0,
                         lambda c: (c.kind, c.what) == ("recorder", "listening"))
        answered = {c.what for c in self.record.since(0)
                    if c.kind == "lookup" and c["answered"] == "recorder"}
        for name in ("UiaClientsAreListening", "UiaRaiseNotificationEvent"):
            check(name in answered, f"the game did not look up {name} through the recorder: "
                                    f"it looked UI Automation up before the recorder was "
                                    f"loaded, or never")

    # --- one segment of the record: what a step raised --------------------------------------

    def labels(self, calls, before, after, step):
        """The status labels raised a change exactly where the news changed what one shows,
        once, with what the news says it shows."""
        changed = {}
        for call in calls:
            found = STATUS_LABEL.search(call["id"])
            if call.what != "TextChanged" or call["window"] != MAIN or not found:
                continue
            seat = int(found.group(1))
            owner = news.seat_name(seat) + " "
            check(call["name"].startswith(owner), f"{step}: label {seat} reads {call['name']!r}")
            changed.setdefault(seat, []).append(call["name"][len(owner):])
        expected = {s: [after[s]] for s in range(9) if before[s] != after[s]}
        check(changed == expected, f"{step}: the status labels raised {changed}; the news "
                                   f"changed {expected}")

    def one_piece(self, calls, step, repeats):
        """One piece of news for the step, after the draw dialog's own and the news repeated
        in it on request."""
        told = [c["text"] for c in calls if c.is_news()]
        check(len(told) == len(repeats) + 1 and told[:-1] == repeats,
              f"{step} was told {told}, with {repeats} asked again")

    # --- the screen --------------------------------------------------------------------

    def screen_shows(self, table, step):
        """The table on the screen shows the counts the labels were raised with: a card back
        for each card of another seat (twelve and more fill the panel), the user's cards or
        none, and the seat to move next, or the loser, in red."""
        player, expected = self.player, statuses(table)

        def differences(shot):
            try:
                return wrong_in(shot)
            except Failure as half_painted:
                return [str(half_painted)]

        def wrong_in(shot):
            wrong = []
            for seat in range(1, table.players):
                count = table.counts[seat] if expected[seat] != "あがり" else 0
                backs = backs_in_panel(shot, seat, player.small_back)
                if backs != min(count, 12):
                    wrong.append(f"seat {seat} shows {backs} backs for {expected[seat]}")
            if (0 in holders(shot)) != (table.counts[0] > 0):
                wrong.append(f"the user's panel, {expected[0]}, shows "
                             f"{'cards' if 0 in holders(shot) else 'none'}")
            red = [news.seat_number(table.loser())] if table.over else [table.next]
            if highlighted(shot) != red:
                wrong.append(f"red panels {highlighted(shot)}, not {red}")
            return wrong

        try:
            self.game.screen.wait(f"the screen to show {step}",
                                  lambda: not differences(player.main.capture()))
        except Timeout:
            raise Failure(f"{step}: {differences(player.main.capture())}") from None

    # --- the game ----------------------------------------------------------------------

    def focused(self, mark, what, condition):
        return self.record.wait(what, mark, lambda c: c.what == "FocusChanged" and condition(c))

    def setup(self):
        """スタート, which has the focus; Tab to the count, which is read as its text and has
        no range; Right until PLAYERS, each step told; Return deals."""
        mark = self.record.mark()
        key("space")
        dialog = self.game.wait_window(SETUP)
        self.game.screen.wait("the setup dialog to take the keyboard focus", dialog.focused)
        key("Tab", "Tab")
        count = self.focused(mark, "the count to take the focus",
                             lambda c: c["type"] == "Spinner")
        check((count["value"], count["range"]) == ("3人", "no"),
              f"the count is read as {count['value']!r}, range {count['range']}: {count.line}")
        for players in range(4, PLAYERS + 1):
            step = self.record.mark()
            key("Right")
            told = self.record.wait(f"the count to be told as {players}人", step,
                                    lambda c: c.is_news() or c.kind == "property")
            check((told.kind, told["text"], told["type"], told["value"]) ==
                  ("notification", f"{players}人", "Spinner", f"{players}人"),
                  f"Right to {players}人 was told so: {told.line}")
        before = {s: "" if s == 0 else NOT_STARTED for s in range(9)}
        mark = self.record.mark()
        self.game.key_closing("Return", SETUP)
        table = news.deal(PLAYERS, self.record.wait_news("the deal", mark), first=True)
        return table, before, mark

    def read_table(self, table, step):
        """T: the table read out, which fills in what the deal did not tell."""
        mark = self.record.mark()
        key("t")
        news.table_read(table, self.record.wait_news(f"the table {step}", mark))
        return mark

    def repeat_in_dialog(self, mark):
        """R in the draw dialog: the last news again, from the dialog, which is in front."""
        # The X focus on the dialog is not yet where wine sends the keys.
        self.record.wait("Windows to give the draw dialog the keyboard focus", mark,
                         lambda c: (c.kind, c.what, c["window"]) == ("winevent", "Focus", DRAW))
        last = [c for c in self.record.since(0) if c.is_news() and not opening(c)][-1]["text"]
        mark = self.record.mark()
        key("r")
        told = self.record.wait("the last news again", mark, Call.is_news)
        check((told["window"], told["text"]) == (DRAW, last),
              f"R in the draw dialog told {told['text']!r} from {told['window']!r}; the last "
              f"news was {last!r}: {told.line}")
        return [last]

    def dialog_opened(self, table, mark):
        """The draw dialog, which gives no control the focus, told as it opens: its title
        and what it says, from itself."""
        told = self.record.wait("the draw dialog to be told", mark,
                                lambda c: c.is_news() and opening(c))
        expected = f"{DRAW}。{news.draw_dialog(table)}"
        check((told["window"], told["text"]) == (DRAW, expected),
              f"the draw dialog was told {told['text']!r} from {told['window']!r}, not "
              f"{expected!r}: {told.line}")
        return told["text"]

    def step_raised(self, step, end):
        """What a step raised, from its start to the start of the next: one piece of news,
        and the label changes the news tells of."""
        name, mark, before, after, repeats = step
        calls = self.record.since(mark, end)
        self.one_piece(calls, name, repeats)
        self.labels(calls, before, after, name)

    def play(self):
        table, before, mark = self.setup()
        end = self.read_table(table, "after the deal")
        self.step_raised(("the deal", mark, before, statuses(table), []), end)
        self.screen_shows(table, "the deal")
        presses, draws, step = 0, 0, None
        while not table.over:
            presses += 1
            check(presses <= MAX_PRESSES, f"no end after {MAX_PRESSES} presses")
            before, mark, drawer = statuses(table), self.record.mark(), table.next
            if step:
                self.step_raised(step, mark)
            key("space")
            repeats, turn_mark = [], mark
            if drawer == 0:
                draws += 1
                self.game.wait_window(DRAW)
                repeats = [self.dialog_opened(table, mark)]
                if draws == 1:
                    repeats += self.repeat_in_dialog(mark)
                turn_mark = self.record.mark()
                self.game.key_closing("Return", DRAW)
            news.turn(table, self.record.wait_news(f"press {presses} of 次へ", turn_mark), presses)
            self.screen_shows(table, f"press {presses}")
            step = (f"press {presses}", mark, before, statuses(table), repeats)
            self.turns.append((presses, mark))
        if step:
            self.step_raised(step, self.read_table(table, "at the end"))
        return presses

    # --- over the whole record ---------------------------------------------------------

    def whole_record(self):
        """Every notification comes from the window in front, as Qt's route raises it; no
        focus or window event names a window behind an open dialog; no count is told as a
        number of a range."""
        for call in self.record.since(0):
            if call.is_news():
                check(call.what == "Other/ImportantMostRecent",
                      f"a notification raised as {call.what}: {call.line}")
                check(call["window"] == call["foreground"],
                      f"a notification from {call['window']!r} while {call['foreground']!r} "
                      f"is in front: {call.line}")
            if call.what in ("FocusChanged", "WindowOpened") and call["foreground"] in DIALOGS:
                check(call["window"] == call["foreground"],
                      f"{call.what} for {call['name']!r} of {call['window']!r} while "
                      f"{call['foreground']!r} is open: {call.line}")
            check(call.kind != "property" or call.what != "RangeValueValue",
                  f"a value told as a number of a range: {call.line}")

    def write_turns(self):
        calls = self.record.since(0)
        starts = [mark for _, mark in self.turns] + [len(calls)]
        with open(os.path.join(self.record_dir, "uia-turns.txt"), "w", encoding="utf-8") as out:
            for (press, mark), end in zip(self.turns, starts[1:]):
                out.write(f"press {press}\n" + "".join(c.line + "\n" for c in calls[mark:end])
                          + "\n")

    def run(self):
        try:
            self.player.launch()
            self.player.move_aside()
            self.listen()
            presses = self.play()
            self.whole_record()
            self.write_turns()
            self.game.close()
        finally:
            self.game.stop()
        told = sum(c.is_news() for c in self.record.since(0))
        print(f"{PLAYERS} players: {presses} presses of 次へ, {told} notifications in all, "
              f"each press told once from the window in front; record in "
              f"{self.record.path}")


def opening(call):
    """The notification of the draw dialog as it opens, not news of the game."""
    return call["text"].startswith(f"{DRAW}。")


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    recorder, assets, record_dir, wine, program = sys.argv[1:]
    try:
        Reader(recorder, assets, record_dir, [wine, program]).run()
    except (Failure, Timeout) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
