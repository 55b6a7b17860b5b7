# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a blind player meets it: keys alone, and what the real Orca says.

Usage: /usr/bin/python3 orca_game.py PROGRAM TRANSCRIPT_DIR [SESSION]
Needs DISPLAY (tests/e2e/xsession.sh), a private session bus, the AT-SPI bus and a private
HOME whose speech-dispatcher is silent (run_orca.sh sets all of it up). SESSION is the
display's: openbox (the default), no-wm (Xvfb alone) or weston (the program on Wayland, in
weston's window on the X display, which has the X focus). Starts Orca through orca_logged.py,
then the program, and under openbox plays a game of 3 and one of 9 players with xdotool keys
only. Each step waits for what Orca speaks (the SPEECH OUTPUT lines of its debug file)
and checks it against a model of the table that it keeps from what it heard
(expected_news.py): the deal, every press of 次へ, every own draw and its dialog, the end and
where the focus goes after it, the table read out again on demand (T), in the draw dialog
too, and the last news again (R). Then a fast game of 3: each press as soon as the program
has handed Orca the news of the one before, T pressed right behind some of them, and every
piece of news must be among what Orca spoke, in order. Elsewhere one game of 3, step by step.
With no window manager nothing gives the main window the focus: the X focus is on the root
window or follows the pointer, but for a dialog of the program's, which takes it itself; the
keys reach the main window under the pointer, and where the focus goes there is not heard.
Leaves what Orca spoke during each game in TRANSCRIPT_DIR/orca-N-players[-fast][-SESSION].txt.
"""

import os
import re
import subprocess
import sys
import time

import expected_news as news
from game_driver import BLANK, DRAW, MAIN, NEXT, SETUP, START, Failure, GameDriver, check, key
from growing_file import GrowingFile

HERE = os.path.dirname(os.path.abspath(__file__))
# Generous: a step takes well under a second here, but the machine may be loaded, the program
# may run under AddressSanitizer, and on a loaded machine the accessibility registry has been
# seen to give up on a key after D-Bus's 25 s, when Qt hands the key on all the same.
STEP = 60 * float(os.environ.get("PEATORI_TIMEOUT_SCALE", "1"))
# What Qt's AT-SPI bridge says then, and when the registry's answer comes after all and finds
# no key waiting for it; Qt's words, not the program's.
KEY_TIMEOUT = re.compile(
    r'QSpiApplication::keyEventError\s+"org.freedesktop.DBus.Error.NoReply".*\n'
    r'|QSpiApplication::notifyKeyboardListenerCallback with no queued key called\n')
MAX_PRESSES = 3000
TABLE_KEY, AGAIN_KEY = "t", "r"
# Between two presses of the fast game, in seconds: ten a second, however slow the program
# is, while Orca keeps up.
PACE = 0.1
NEWS = "notification "
# Orca's log as it takes in an event, before it speaks of it.
RECEIVED = re.compile(r"EVENT MANAGER: Queueing object:state-changed:showing \[notification \| "
                      r"([^]]*)")
DRAW_FOCUSED = re.compile(rf"EVENT MANAGER: Queueing object:state-changed:active \[dialog \| "
                          rf"{DRAW}\] \(1,")
# Orca 43 takes more than 50 events waiting for a flood, and then throws away every
# notification waiting behind a change of focus or window: news the program handed over,
# never spoken. A press was seen to send it up to 25 (the draw that closes the dialog, with a
# T). The fast game presses only while Orca has room for a few more, as a listener on a
# machine too busy for Orca to keep up would wait to hear.
FLOOD_LINE = 50
MOST_PER_PRESS = 30
QUEUED, DEQUEUED = "EVENT MANAGER: Queueing ", "EVENT MANAGER: Dequeued "
PRUNED = re.compile(r"EVENT MANAGER: (\d+) events pruned. New size: (\d+)")


class Orca:
    """Orca itself, and what it has spoken so far."""

    def __init__(self, log_dir, name):
        self.log = os.path.join(log_dir, f"orca-debug{name}.log")
        self.lines = GrowingFile(self.log)
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca_logged.py"), "--debug-file", self.log],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(log_dir, f"orca{name}.err"), "wb"),
            env=dict(os.environ, LANG="C.UTF-8"))
        self.spoken = []
        # Notifications taken in (their names, as far as Orca logs them), and draw dialogs that
        # took the focus.
        self.received = []
        self.draw_focused = 0
        # Events Orca has queued and not yet taken up, and its floods.
        self.waiting = 0
        self.floods = []
        self.started = False
        self.seen = 0

    def poll(self):
        for line in self.lines.new_lines():
            self.started = self.started or "ORCA: Starting registry" in line
            received = RECEIVED.search(line)
            if received:
                self.received.append(received.group(1))
            self.draw_focused += bool(DRAW_FOCUSED.search(line))
            self.waiting += (QUEUED in line) - (DEQUEUED in line)
            pruned = PRUNED.search(line)
            if pruned:
                self.waiting = int(pruned.group(2))
                self.floods.append(f"{line[:15]}: {pruned.group(1)} events dropped")
            found = re.search(r"SPEECH OUTPUT: '(.*)'\s*\{", line)
            if found:
                self.spoken.append(found.group(1).strip())

    def mark(self):
        """Everything spoken so far is old."""
        self.poll()
        self.seen = len(self.spoken)

    def since_mark(self):
        self.poll()
        return self.spoken[self.seen:]

    def wait(self, what, condition, timeout=STEP):
        """Waits until something spoken since the mark meets condition; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            for said in self.since_mark():
                if condition(said):
                    return said
            check(self.proc.poll() is None, f"Orca exited ({self.proc.returncode})")
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {timeout:.0f} s waiting for Orca to say "
                              f"{what}; it said {self.since_mark()}")
            time.sleep(0.02)

    def wait_for(self, text, timeout=STEP):
        return self.wait(repr(text), lambda said: text in said, timeout)

    def news(self):
        """The notifications spoken since the mark, without the role."""
        return [n[len(NEWS):].rstrip(".") for n in self.since_mark() if n.startswith(NEWS)]

    def wait_news(self, what, timeout=STEP):
        self.wait(what, lambda said: said.startswith(NEWS), timeout)
        return self.news()[0]

    def wait_log(self, what, condition, timeout=STEP):
        """Waits until what Orca has logged meets condition."""
        deadline = time.monotonic() + timeout
        while True:
            self.poll()
            if condition():
                return
            check(self.proc.poll() is None, f"Orca exited ({self.proc.returncode})")
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {timeout:.0f} s waiting for {what}; Orca said "
                              f"{self.since_mark()}")
            time.sleep(0.005)

    def room(self, what):
        """Waits until Orca has room for one press more without a flood; says whether it
        had to."""
        self.poll()
        if self.waiting <= FLOOD_LINE - MOST_PER_PRESS:
            return False
        self.wait_log(f"Orca to take up what waits before {what}",
                      lambda: self.waiting <= FLOOD_LINE - MOST_PER_PRESS)
        return True

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def first_news(heard):
    return next(i for i, said in enumerate(heard) if said.startswith(NEWS))


class Player:
    def __init__(self, program, transcripts, session):
        self.transcripts = transcripts
        self.session = session
        self.orca = Orca(transcripts, self.suffix())
        self.game = GameDriver([program])
        # Whether the program has told anything yet: its first news names the keys.
        self.told = False
        # Whether anything gives the main window the focus, for Orca to speak where it goes.
        self.focus_told = session != "no-wm"

    def start(self):
        # Up, and listening: a window that shows before then goes unheard, as on a desktop
        # where the game starts before the screen reader.
        self.orca.wait("that it is on", lambda said: self.orca.started)
        self.orca.mark()
        # Qt chooses Wayland where no X display is named.
        proc = self.game.start(**({"DISPLAY": None} if self.session == "weston" else {}))
        if not self.focus_told:
            self.game.point_at(self.game.wait_window(MAIN), *BLANK)
            return
        try:
            self.orca.wait_for(f"{MAIN} frame")
        except Failure as failure:
            shown = [window.title() for window in self.game.shown()]
            raise Failure(f"{failure}; the program is {'running' if proc.poll() is None else 'gone'}, "
                          f"its windows {shown}") from None
        self.orca.wait_for(f"{START} push button")

    # --- keys, and what each is heard to do ---------------------------------------------

    def press(self, keys, then):
        """Presses keys and waits for Orca to say then; returns that utterance."""
        self.orca.mark()
        key(*keys, delay=0)
        return self.orca.wait_for(then)

    def table_on_demand(self, table, first=False):
        """Hears the whole table again and checks it against what the game told so far."""
        self.orca.mark()
        key(TABLE_KEY, delay=0)
        said = self.orca.wait_news("the table read out")
        news.table_read(table, said, first)
        check(len(self.orca.news()) == 1, f"the table was told more than once: "
                                          f"{self.orca.news()}")
        return said

    # --- one game ---------------------------------------------------------------------

    def new_game(self, players):
        """From the focus on スタート: the setup dialog, the count, 開始. The deal says the hand
        and, if the game goes on, the focus is then on 次へ."""
        opened = self.press(["space"], f"{SETUP} dialog")
        check("プレーヤー 3人" in opened, f"the setup dialog opens as {opened!r}")
        self.orca.wait_for("開始 push button")
        if players > 3:
            self.press(["Tab"], "キャンセル push button")
            heard = self.press(["Tab"], "プレーヤーの人数")
            check("3人" in heard, f"the count is heard as {heard!r}")
            for count in range(4, players + 1):
                self.press(["Right"], f"{count}人")
        self.orca.mark()
        key("Return", delay=0)
        said = self.orca.wait_news("the deal")
        table = news.deal(players, said, first=not self.told)
        self.told = True
        if not table.over and self.focus_told:
            # After the news: nothing stands between the key and what it did.
            self.orca.wait_for(f"{NEXT} push button")
            heard = self.orca.since_mark()
            check(first_news(heard) < heard.index(f"{NEXT} push button."),
                  f"the focus was told before the deal: {heard}")
        self.table_on_demand(table)
        return table

    def draw_dialog(self, table, draws):
        """The dialog says whose hand and how many cards; in the first one T reads the table
        and R says it again."""
        said = self.orca.wait_for(f"{DRAW} dialog")
        check(said == f"{DRAW} dialog {news.draw_dialog(table)}.",
              f"the draw dialog opens as {said!r}")
        if draws == 1:
            read = self.table_on_demand(table)
            self.orca.mark()
            key(AGAIN_KEY, delay=0)
            again = self.orca.wait_news("the last news again")
            check(again == read, f"R said {again!r} after T said {read!r}")
        self.orca.mark()
        key("Return" if draws % 2 else "space", delay=0)

    def turn(self, table, presses, draws):
        drawer = table.next
        self.orca.mark()
        key("space", delay=0)
        if drawer == 0:
            self.draw_dialog(table, draws)
        said = self.orca.wait_news(f"press {presses} of 次へ")
        news.turn(table, said, presses)
        if table.over and self.focus_told:
            # The news, then スタート, where the focus goes: the panel's verdict never comes
            # first.
            self.orca.wait_for(f"{START} push button")
            heard = [h for h in self.orca.since_mark()
                     if h not in ("space", "return", f"{MAIN} frame.")]
            check(heard[first_news(heard) + 1:first_news(heard) + 2] == [f"{START} push button."],
                  f"the end was heard as {heard}")
            check(not any(h.endswith(" panel.") for h in heard), f"the end: {heard}")
        elif drawer == 0 and self.focus_told:
            # Keys go nowhere until the main window has the focus back, which weston gives it
            # only once the dialog's closing has faded out, a second after the news.
            self.orca.wait_for(f"{NEXT} push button")

    def transcript(self, name, start):
        with open(os.path.join(self.transcripts, f"orca-{name}.txt"), "w",
                  encoding="utf-8") as out:
            out.write("\n".join(self.orca.spoken[start:]) + "\n")

    def play(self, players):
        start = len(self.orca.spoken)
        began = time.monotonic()
        table = self.new_game(players)
        presses = draws = 0
        while not table.over:
            presses += 1
            check(presses <= MAX_PRESSES, f"no end after {MAX_PRESSES} presses")
            draws += table.next == 0
            self.turn(table, presses, draws)
            # The news of the turn before, heard once only.
            check(len(self.orca.news()) == 1, f"press {presses} was told "
                                              f"{len(self.orca.news())} times")
        self.table_on_demand(table)
        self.transcript(f"{players}-players{self.suffix()}", start)
        print(f"{self.session}: {players} players: {presses} presses of 次へ, {draws} own "
              f"draws, {time.monotonic() - began:.1f} s; loser {table.loser()}; every step told "
              "once")

    def suffix(self):
        return "" if self.session == "openbox" else f"-{self.session}"

    def fast_game(self):
        """A fast game of 3: ten presses a second, each once Orca has taken in the news of the
        one before (or the draw dialog has the focus), before it has spoken it, and while its
        queue has room for the press; after each own draw T 30 ms behind the next press. Then
        every turn, and every table read, must be in what Orca spoke, in order."""
        start = len(self.orca.spoken)
        began = time.monotonic()
        table = self.new_game(3)
        self.orca.mark()
        over = table.over
        presses = draws = 0
        table_too = last_with_table = False
        pressed = held = 0
        while not over:
            presses += 1
            check(presses <= MAX_PRESSES, f"no end after {MAX_PRESSES} presses")
            # Ten presses a second, the pace at which turns were lost; at the bus's own pace
            # Orca's queue floods and Orca itself drops the notifications of the flood.
            time.sleep(max(0.0, pressed + PACE - time.monotonic()))
            held += self.orca.room(f"press {presses}")
            pressed = time.monotonic()
            taken, focused = len(self.orca.received), self.orca.draw_focused
            key("space", *([TABLE_KEY] if table_too else []), delay=30)
            last_with_table = table_too
            expected = taken + 1 + table_too
            self.orca.wait_log(f"press {presses} to be told or to open the draw dialog",
                               lambda: len(self.orca.received) >= expected or
                               self.orca.draw_focused > focused)
            table_too = len(self.orca.received) < expected
            if table_too:
                draws += 1
                time.sleep(max(0.0, pressed + PACE - time.monotonic()))
                held += self.orca.room(f"the draw of press {presses}")
                pressed = time.monotonic()
                key("space", delay=0)
                self.orca.wait_log(f"the draw of press {presses} to be told",
                                   lambda: len(self.orca.received) >= expected)
            # Orca logs the start of the name, which holds the verdict.
            over = any("の負けです" in name for name in self.orca.received[taken:])
        # Orca takes in every piece, then speaks: the last is the end of the game, or the table
        # read of a T that rode on the last press, once Orca had read the end before it came.
        last = self.orca.received[-1].split(" (...)")[0]
        self.orca.wait("the end of the game to be spoken",
                       lambda said: said.startswith(NEWS + last) and (
                           news.END in said or news.is_table(said[len(NEWS):])))
        told = self.orca.news()
        turns = news.heard_in_order(table, told)
        check(table.over, f"the news ended before the game: {told[-1:]}")
        # A T that rode on the last press has read the table already (heard in order above);
        # another within the second would rightly say nothing.
        if not last_with_table:
            self.table_on_demand(table)
        self.transcript(f"3-players-fast{self.suffix()}", start)
        print(f"3 players, fast: {presses} presses of 次へ, {draws} own draws, {turns} turns "
              f"heard in {len(told)} notifications, {time.monotonic() - began:.1f} s, {held} "
              f"keys held back for Orca; loser {table.loser()}; every turn heard, in order")

    def close(self):
        # Only a window manager gives the window a close box.
        end = self.game.close if self.session == "openbox" else self.game.terminate
        late = end(timeout=STEP, foreign=KEY_TIMEOUT)
        if late:
            print(f"Qt: {late} lines on keys the accessibility registry answered too late")

    def stop(self):
        self.game.stop()
        self.orca.stop()


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["openbox"], ["no-wm"],
                                                          ["weston"]):
        print(__doc__, file=sys.stderr)
        return 2
    os.makedirs(sys.argv[2], exist_ok=True)
    session = (sys.argv[3:] or ["openbox"])[0]
    player = Player(sys.argv[1], sys.argv[2], session)
    try:
        player.start()
        if session == "openbox":
            for players in (3, 9):
                player.play(players)
            player.fast_game()
        else:
            player.play(3)
        player.close()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print(f"Orca's debug log: {player.orca.log}", file=sys.stderr)
        if player.orca.floods:
            print(f"Orca's queue flooded, and it dropped what waited: {player.orca.floods}",
                  file=sys.stderr)
        if player.game.proc and player.game.stderr():
            print(f"the program's stderr:\n{player.game.stderr()}", file=sys.stderr)
        return 1
    finally:
        player.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
