#!/usr/bin/python3
"""A screen reader's view of the real game, over the real accessibility bus.

Starts the game, then, as a screen reader would, through AT-SPI only: finds
the window and its board, listens for what a screen reader speaks unasked
(announcements, and object:state-changed:showing from a notification, where
Qt has no announcements), presses "Spin" until a spin wins, checks that the
board's description then shows as many uniform lines as the message says were
won, follows the board to the bonus side, takes a bonus spin and ends the game
with "Exit". Prints the accessible tree at start and after the winning spin.

usage: screen_reader_client.py GAME_BINARY (run under with_accessibility_bus.sh)
"""
import os
import subprocess
import sys
import tempfile
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import GLib
except (ImportError, ValueError) as error:
    sys.exit(f"screen_reader_client: {error}: install the Debian package python3-pyatspi")

CAPTION = "3D quorvels - Orvistane"
FRAME_SECONDS = 0.01


def fail(text):
    raise AssertionError(text)


class Listener:
    """Keeps what the game announced and how the board's description changed."""

    def __init__(self):
        self.spoken = []  # what the game gave to be said, in order
        self.descriptions = []  # the board's description after each change
        pyatspi.Registry.registerEventListener(
            self.on_event,
            "object:state-changed:showing",
            "object:announcement",
            "object:property-change:accessible-description",
        )

    def said(self, text):
        """The first utterance that holds text, if any."""
        return next((s for s in self.spoken if text in s), None)

    def on_event(self, event):
        try:
            if event.type.startswith("object:announcement"):
                self.spoken.append(str(event.any_data))
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.spoken.append(event.source.name)
            elif event.source.name == "Board":
                self.descriptions.append(event.source.description)
        except GLib.GError:
            pass  # the game is going away


def pump_until(condition, seconds, what):
    """Lets events in until condition() holds; fails naming what was awaited."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        found = condition()
        if found:
            return found
        time.sleep(FRAME_SECONDS)
    fail(f"gave up after {seconds} s waiting for {what}")


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def child_named(parent, name):
    for index in range(parent.childCount):
        child = parent.getChildAtIndex(index)
        if child.name == name:
            return child
    return None


def press(control):
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{control.name!r} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def dump(accessible, depth=0):
    states = sorted(
        pyatspi.stateToString(s) if hasattr(pyatspi, "stateToString") else s.value_nick
        for s in accessible.getState().getStates()
    )
    line = f"{'  ' * depth}[{accessible.getRoleName()}] {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    print(f"{line} states={','.join(states)}")
    for index in range(accessible.childCount):
        dump(accessible.getChildAtIndex(index), depth + 1)


def uniform_lines(description):
    """Counts the uniform rows, columns and diagonals in a main-side description."""
    rows = []
    for sentence in description.split("."):
        if ":" in sentence:
            rows.append([face.strip() for face in sentence.split(":")[1].split(",")])
    if len(rows) != 3 or any(len(row) != 3 for row in rows):
        fail(f"not a main-side description: {description!r}")
    lines = rows + [list(column) for column in zip(*rows)]
    lines += [[rows[i][i] for i in range(3)], [rows[i][2 - i] for i in range(3)]]
    return sum(1 for line in lines if len(set(line)) == 1)


def play(game_binary):
    listener = Listener()
    # Settings and a record of its own: a first start, and the user's left alone.
    homes = tempfile.TemporaryDirectory()
    environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(homes.name, "config"),
                       XDG_DATA_HOME=os.path.join(homes.name, "data"))
    game = subprocess.Popen([game_binary], env=environment)
    try:
        app = pump_until(lambda: find_application("quorvels"), 60, "the application on the bus")
        frame = pump_until(
            lambda: next(
                (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME), None
            ),
            30,
            "a window of role frame",
        )
        if frame.name != CAPTION:
            fail(f"the window is named {frame.name!r}")
        board = child_named(frame, "Board")
        if board is None or board.getRole() != pyatspi.ROLE_CANVAS:
            fail("no canvas named Board in the window")
        offered = [frame.getChildAtIndex(i).name for i in range(frame.childCount)]
        if offered != ["Board", "Exit", "Spin", "Fire", "Sound", "Reduced motion", "Help", "Statistics"]:
            fail(f"the window offers {offered}")
        pump_until(lambda: board.description.startswith("Top row: "), 30, "the board described")
        try:  # the welcome, unless a slow start outlasted its three seconds
            pump_until(lambda: listener.spoken, 3, "the welcome")
        except AssertionError:
            pass
        start = board.description
        print("== accessible tree at start ==")
        dump(app)

        spin = child_named(frame, "Spin")
        won = None
        for _ in range(60):
            press(spin)
            try:
                said = pump_until(lambda: listener.said("You won "), 2, "a win")
                won = said[said.index("You won ") :]
                break
            except AssertionError:
                continue
        if won is None:
            fail("sixty presses of Spin and never a win")
        lines = int(won.split()[2])
        line = board.getChildAtIndex(0)
        if line.getRole() != pyatspi.ROLE_LABEL or line.name != won:
            fail(f"the message line reads {line.name!r}, not {won!r}")
        if not listener.descriptions or listener.descriptions[-1] != board.description:
            fail("no description change came with the spin's end")
        if board.description == start or uniform_lines(board.description) != lines:
            fail(f"{won!r} but the board reads {board.description!r}")
        print("== accessible tree after a winning spin ==")
        dump(app)

        bonus = f"Bonus side: {lines} bonus turn{'s' if lines > 1 else ''} left."
        pump_until(lambda: board.description == bonus, 60, repr(bonus))
        pump_until(lambda: line.name.startswith("Bonus turns left: "), 10, "the bonus count")
        press(spin)
        # Once the reels stop: the turns still left, or the way back after the last.
        after = f"Bonus turns left: {lines - 1}" if lines > 1 else "Back to main game..."
        pump_until(lambda: listener.said(after), 60, repr(after))
        print("spoken:", listener.spoken)

        press(child_named(frame, "Exit"))
        code = game.wait(timeout=30)
        if code != 0:
            fail(f"the game ended with exit code {code}")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        play(sys.argv[1])
    except AssertionError as error:
        sys.exit(f"screen_reader_client: {error}")
    print("screen_reader_client: passed")
