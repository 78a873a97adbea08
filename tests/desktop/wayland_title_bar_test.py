#!/usr/bin/python3
"""The real program as a Wayland client of weston (nested in a private Xvfb), where Qt draws the
window's own title bar. Each title-bar button, a double click on the title and the compositor's
own maximise and full-screen shortcuts leave the program alive: a press on the chart and a key
still work, the chart and strips stay exact at their places (the panels following the edges
while maximised) and restoring gives back the 700 x 720 window. "Ende" and the title bar's close
button end the program with 0.

Usage: wayland_title_bar_test.py PROGRAM COLOR_FILE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import ppm  # noqa: E402
from checks import check, verdict  # noqa: E402
from program_facts import (BUTTONS, CLIENT_SIZE, RED_MARKER, RIGHT_PANEL,  # noqa: E402
                           STATUS_BAR, on_chart, on_grey_line, strips_frame_begins)
from weston import start_weston  # noqa: E402
from x_display import start_xvfb, stop_all  # noqa: E402

PROGRAM, COLOR_FILE = sys.argv[1], sys.argv[2]
OUTPUT = (1200, 900)  # weston's output, at the X screen's top-left corner
CREAM = (0xFF, 0xFB, 0xF0)
BLACK = (0, 0, 0)
WIDTH = CLIENT_SIZE[0]
PANEL_TOP, PANEL_WIDTH = RIGHT_PANEL[1], RIGHT_PANEL[2]
# Qt's title bar above the client area: its buttons, counted from the client's right edge.
TITLE_Y = -15
MINIMISE, MAXIMISE, CLOSE = 60, 37, 14


class Session:
    """One program on one weston; xdotool input goes to weston's X window."""

    def __init__(self, display, weston_window, socket, runtime_dir, workdir):
        self.env = dict(os.environ, DISPLAY=display)
        self.weston_window = weston_window
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket,
                   XDG_RUNTIME_DIR=runtime_dir)
        env.pop("DISPLAY")
        # Its messages go to a file: a pipe nobody reads could fill up and stop it.
        self.messages = os.path.join(workdir, "messages.txt")
        with open(self.messages, "wb") as messages:
            self.program = subprocess.Popen([PROGRAM], cwd=workdir, env=env,
                                            stdout=subprocess.DEVNULL, stderr=messages)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True)

    def screenshot(self):
        # Weston draws the cursor into its output, and keeps it where the pointer was last seen
        # inside: it goes to the output's last pixel, where it hides nothing that is compared.
        self.xdotool("mousemove", str(OUTPUT[0] - 1), str(OUTPUT[1] - 1))
        return ppm.Picture(subprocess.run(
            ["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
            capture_output=True, check=True).stdout)

    def alive(self):
        return self.program.poll() is None

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", str(x), str(y), "click", "--repeat", str(repeat),
                     "--delay", "80", "1")

    def key(self, keys):
        self.xdotool("windowfocus", self.weston_window)
        self.xdotool("key", keys)


def client_origin(shot):
    """The client area's top-left corner: the top panel's first Cream pixel on the output."""
    cream = bytes(CREAM)
    index = shot.pixels.find(cream)
    while index >= 0:
        if index % 3 == 0:
            y, x = divmod(index // 3, shot.width)
            if y >= OUTPUT[1]:
                return None
            if x < OUTPUT[0]:
                return x, y
        index = shot.pixels.find(cream, index + 1)
    return None


def right_panel_left(shot, origin):
    """The column where the strips' frame begins: seven slate pixels, then black."""
    x0, y0 = origin
    for x in range(x0 + 600, OUTPUT[0] - 7):
        if strips_frame_begins(shot, x, y0):
            return x
    return None


def settled(session, want, view="named", timeout=120):
    """The screen once the window has reached the wanted state, 'normal' (700 wide),
    'maximised' (decorated, over the output's width) or 'full' (no title bar), and shows the
    view's landmark: red's marker, or the wheel's black centre. Gives up after `timeout` seconds:
    beside busy CPU workers the first window took more than 20 s to come up."""
    landmark = {"named": (RED_MARKER, (255, 0, 0)),
                "wheel": (on_chart(336, 336), BLACK)}[view]
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline and session.alive():
        shot = session.screenshot()
        origin = client_origin(shot)
        panel = right_panel_left(shot, origin) if origin else None
        now = (origin, panel)
        if panel is not None:
            width = panel + PANEL_WIDTH - origin[0]
            reached = {"normal": width == WIDTH,
                       "maximised": width > WIDTH and origin[0] > 0,
                       "full": origin == (0, 0)}[want]
            (x, y), colour = landmark
            if reached and now == last and shot.at(origin[0] + x, origin[1] + y) == colour:
                return shot, origin, width, True
        last = now
        time.sleep(0.2)
    # Not reached: the last picture, for the checks to say what is wrong.
    if last and last[1] is not None:
        return shot, last[0], last[1] + PANEL_WIDTH - last[0][0], False
    return None, None, None, False


def check_exact(shot, origin, width, view, label):
    x0, y0 = origin
    at = lambda x, y: shot.at(x0 + x, y0 + y)  # noqa: E731
    if view == "named":
        red, grey, white = RED_MARKER, on_grey_line(258), on_chart(600, 600)
        check(at(*red) == (255, 0, 0) and at(*grey) == (128, 128, 128)
              and at(*white) == (255, 255, 255),
              f"{label}: red marker, grey marker and white chart in place "
              f"(seen {at(*red)}, {at(*grey)}, {at(*white)})")
    else:
        check(at(*on_chart(336, 336)) == BLACK and at(*on_chart(436, 336)) == (100, 61, 61),
              f"{label}: the wheel's centre and rgb(100,61,61) in place")
    panel = width - PANEL_WIDTH
    check(all(at(panel + c, PANEL_TOP + 300) == BLACK for c in (0, 6, 12, 18, 24))
          and at(panel + 3, PANEL_TOP + 61) == BLACK,
          f"{label}: the strips' frame and black atop the h strip")
    # The right panel ends at the window's right edge: the client is symmetric on the output
    # while maximised, and exactly as wide as designed otherwise.
    status_top = STATUS_BAR[1]
    if width > WIDTH:
        check(x0 + width == OUTPUT[0] - x0, f"{label}: the strips follow the right edge")
        check(at(WIDTH + 20, 300) == CREAM and at(300, status_top) == CREAM,
              f"{label}: Cream in the free part of the client area")
    else:
        check(at(300, status_top) != CREAM,
              f"{label}: the status bar starts at row {status_top} again")


def exercise(session, want, label):
    """The window in the wanted state, then after a press on the chart and key F (the wheel),
    then after key S (the named colours again)."""
    origin = None
    for keys, view in ((None, "named"), ("f", "wheel"), ("s", "named")):
        if keys:
            # Right after a state change weston may not have given the window the keyboard
            # yet, and a key typed then goes nowhere: press and type again, a few times.
            for _ in range(3):
                session.click(origin[0] + RED_MARKER[0], origin[1] + RED_MARKER[1])
                session.key(keys)
                shot, origin, width, reached = settled(session, want, view, timeout=7)
                if reached or not session.alive() or origin is None:
                    break
        else:
            shot, origin, width, reached = settled(session, want, view)
        check(reached and session.alive(), f"{label}: alive, window {want}, {view} view")
        if origin is None:
            return None, None
        check_exact(shot, origin, width, view, f"{label}, {view} view")
    return origin, width


def run_rounds(session):
    shot, origin, width, reached = settled(session, "normal")
    check(reached, "the window opens %d wide" % WIDTH)
    if origin is None:
        return None
    for round_number in (1, 2):
        def title_button(offset, origin_width):
            (x0, y0), w = origin_width
            return x0 + w - offset, y0 + TITLE_Y

        maximise = lambda ow: session.click(*title_button(MAXIMISE, ow))  # noqa: E731
        # Qt's title bar takes each press on the title as the start of a move: a double click
        # leaves the window as it was, maximised or not.
        double_click = lambda ow: session.click(ow[0][0] + 200, ow[0][1] + TITLE_Y,  # noqa: E731
                                                repeat=2)
        shortcut = lambda keys: lambda ow: session.key(keys)  # noqa: E731
        steps = [
            ("maximise button", maximise, "maximised"),
            ("double click on the maximised title", double_click, "maximised"),
            ("maximise button again", maximise, "normal"),
            ("double click on the title", double_click, "normal"),
            ("the compositor's maximise (super+shift+M)", shortcut("super+shift+m"), "maximised"),
            ("the compositor's full screen over maximised", shortcut("super+shift+f"), "full"),
            ("full screen ended", shortcut("super+shift+f"), "maximised"),
            ("maximise ended", shortcut("super+shift+m"), "normal"),
            ("the compositor's full screen from normal", shortcut("super+shift+f"), "full"),
            ("full screen ended again", shortcut("super+shift+f"), "normal"),
        ]
        current = (origin, width)
        for name, action, want in steps:
            action(current)
            origin, width = exercise(session, want, f"round {round_number}, {name}")
            if origin is None:
                return None
            current = (origin, width)
        # Minimised, the window comes back through weston's window switcher.
        session.click(*title_button(MINIMISE, current))
        deadline = time.monotonic() + 20
        while client_origin(session.screenshot()) and time.monotonic() < deadline:
            time.sleep(0.2)
        check(session.alive() and client_origin(session.screenshot()) is None,
              f"round {round_number}: the minimise button hides the window")
        session.xdotool("windowfocus", session.weston_window)
        session.xdotool("keydown", "super", "key", "Tab", "keyup", "super")
        origin, width = exercise(session, "normal", f"round {round_number}, back from minimised")
        if origin is None:
            return None
    return origin, width


def end_code(session):
    try:
        return session.program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        return None


def main():
    xvfb, display = start_xvfb("%dx%dx24" % (OUTPUT[0] + 100, OUTPUT[1] + 100))
    runtime_dir = tempfile.mkdtemp(prefix="farbkreis-weston-")
    os.chmod(runtime_dir, 0o700)
    workdir = tempfile.mkdtemp(prefix="farbkreis-wayland-")
    shutil.copy(COLOR_FILE, os.path.join(workdir, "ColorNames.txt"))
    processes = [xvfb]
    try:
        weston, socket, weston_window = start_weston(display, runtime_dir, *OUTPUT)
        processes.append(weston)

        session = Session(display, weston_window, socket, runtime_dir, workdir)
        processes.append(session.program)
        ended = run_rounds(session)
        if ended:
            (x0, y0), _ = ended
            left, top, width, height = BUTTONS["exit"]
            session.click(x0 + left + width // 2, y0 + top + height // 2)
            check(end_code(session) == 0, '"Ende" ends the program with 0')
        else:
            session.program.kill()
            session.program.wait()
            with open(session.messages, errors="replace") as messages:
                print("program's last words: " + messages.read().strip()[-400:])

        # The title bar's close button, on a second program.
        session = Session(display, weston_window, socket, runtime_dir, workdir)
        processes.append(session.program)
        shot, origin, width, reached = settled(session, "normal")
        check(reached, "a second window opens")
        if origin:
            session.click(origin[0] + width - CLOSE, origin[1] + TITLE_Y)
            check(end_code(session) == 0, "the title bar's close button ends the program with 0")
    finally:
        stop_all(processes)
        shutil.rmtree(workdir, ignore_errors=True)
        shutil.rmtree(runtime_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
    verdict()
