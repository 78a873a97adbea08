#!/usr/bin/python3
"""The real program in a real X window: Xvfb, xdotool, screenshots and the accessibility bus.

Usage: real_window_test.py PROGRAM [COLOR_FILE]

Without COLOR_FILE the program starts in an empty folder, so an installed program shows the
colour list installed with it.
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
from program_facts import (BUTTONS, CAPTION, CLIENT_SIZE, RED_MARKER, ROSE,  # noqa: E402
                           SLATE, STRIPS, hex_colour, on_chart, on_grey_line, on_right_panel)
from x_display import find_window, start_xvfb, xdotool  # noqa: E402

PROGRAM = sys.argv[1]
COLOR_FILE = sys.argv[2] if len(sys.argv) > 2 else None


def Screenshot(window, path):
    """The window as it is now, kept beside the test's other files."""
    subprocess.run(["import", "-window", window, "-depth", "8", path + ".ppm"], check=True)
    return ppm.read_file(path + ".ppm")


def wait_for(read, accept, timeout=20.0):
    """Reads until accept(value) holds or the deadline passes; returns the last value read, for
    the caller to judge."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if accept(value) or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def panel_texts(app_name="farbkreis"):
    """Texts of every label of the program on the accessibility bus, in tree order."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == app_name:
            labels = []

            def walk(node):
                for child in node:
                    if child is None:
                        continue
                    if child.getRoleName() == "label":
                        labels.append(child.name)
                    walk(child)
            walk(app)
            return labels
    return None


def main():
    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    work = tempfile.mkdtemp(prefix="farbkreis-e2e-")
    if COLOR_FILE:
        shutil.copy(COLOR_FILE, os.path.join(work, "ColorNames.txt"))
    program = None
    try:
        # Inside the try: a program that cannot be started must not leave the X server behind.
        program = subprocess.Popen([PROGRAM], cwd=work)
        window = find_window(program.pid, timeout=60)
        check(window is not None, "the main window opens")
        if window is None:
            return
        check(xdotool("getwindowname", window).rstrip("\n") == CAPTION, "caption is exact")
        # With no window manager nothing gives the window the keyboard; do it as a user's click would.
        subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
        geometry = xdotool("getwindowgeometry", "--shell", window)
        width, height = CLIENT_SIZE
        check("WIDTH=%d" % width in geometry and "HEIGHT=%d" % height in geometry,
              "client area is %d x %d" % CLIENT_SIZE)

        shot = Screenshot(window, os.path.join(work, "start"))
        slate, rose = hex_colour(SLATE), hex_colour(ROSE)
        check(shot.hex_at(*on_grey_line(451, -1)) == slate
              and shot.hex_at(*on_grey_line(482, 4)) == slate,
              "frame above and below the grey line's end is slate")
        check(shot.hex_at(*on_grey_line(483, -1)) == rose
              and shot.hex_at(*on_grey_line(514, 1)) == rose,
              "frame at the line's last columns and beyond is rose")
        check(all(shot.hex_at(*on_right_panel(c, 300)) == "#000000" for c in (0, 6, 12, 18, 24)),
              "black frame between the strips")
        check(shot.hex_at(*on_right_panel(0, 60)) == slate
              and shot.hex_at(*on_right_panel(7, 60)) == "#000000",
              "seven slate pixels top left of the strips' frame")
        # The named view: red's marker just right of the centre, grey's marker on the line,
        # black at the top of the h strip.
        check(shot.hex_at(*RED_MARKER) == "#FF0000", "red marker on the chart")
        check(shot.hex_at(*on_grey_line(258)) == "#808080", "grey marker on the grey line")
        check(shot.hex_at(STRIPS[0][0] + 2, STRIPS[0][1]) == "#000000", "black tops the h strip")
        check(shot.hex_at(*on_chart(600, 600)) == "#FFFFFF", "white chart background")

        # Each view button redraws the chart: a click on a radio button, then an accelerator.
        # A pixel that only this view has tells when the new chart is on screen.
        signature = {"wheel": (on_chart(436, 336), "#643D3D"),
                     "netscape": (on_grey_line(104), "#333333"),
                     "named": (on_grey_line(258), "#808080")}

        def choose_view(action, name):
            (x, y), colour = signature[name.split("-")[0]]
            action()
            return wait_for(lambda: Screenshot(window, os.path.join(work, name)),
                            lambda shot: shot.hex_at(x, y) == colour)

        def click(view):
            """A click on the view's radio button, on its indicator."""
            left, top, _, height = BUTTONS[view]
            x, y = str(left + 9), str(top + height // 2)
            return lambda: xdotool("mousemove", "--window", window, x, y, "click", "1")

        wheel = choose_view(click("wheel"), "wheel")
        check(wheel.hex_at(*on_chart(336, 336)) == "#000000", "wheel: black centre")
        check(wheel.hex_at(*on_chart(436, 336)) == "#643D3D", "wheel: (436, 336) is rgb(100,61,61)")
        check(wheel.hex_at(*on_grey_line(2 + 2 * 100)) == "#646464",
              "wheel: grey level 100 on the line")
        netscape = choose_view(click("netscape"), "netscape")
        check(netscape.hex_at(*on_grey_line(104)) == "#333333", "netscape: grey marker of level 51")
        check(netscape.hex_at(*on_chart(436, 336)) == "#FFFFFF", "netscape: white between markers")
        named = choose_view(lambda: xdotool("key", "--window", window, "s"), "named")
        check(named.hex_at(*RED_MARKER) == "#FF0000", "key S: the named view again")
        wheel = choose_view(lambda: xdotool("key", "--window", window, "alt+f"), "wheel-again")
        check(wheel.hex_at(*on_chart(336, 336)) == "#000000", "key Alt+F: the wheel again")
        choose_view(click("named"), "named-again")

        # The read-out through the accessibility bus: press on red's marker, move onto white and
        # back onto red, release there. Each step waits for the panels it expects; a check that
        # fails has waited the whole deadline first.
        idle = wait_for(panel_texts, lambda texts: texts is not None, timeout=60)
        check(idle is not None, "the program appears on the accessibility bus")
        if idle is None:
            return
        check(not any(text in idle for text in ("red", "#FF0000", "rgb(255,0,0)")),
              "before a press the read-out is empty (%s)" % idle)
        red, white = [str(n) for n in RED_MARKER], [str(n) for n in on_chart(336, 336)]

        def shows_red(texts):
            return (texts is not None and "red" in texts and "#FF0000" in texts
                    and "rgb(255,0,0)" in texts and "360\u00ba" in texts)

        xdotool("mousemove", "--window", window, *red, "mousedown", "1")
        pressed = wait_for(panel_texts, shows_red)
        check(shows_red(pressed),
              "pressed on red: the panels read red, #FF0000, rgb(255,0,0), 360º (%s)" % pressed)
        xdotool("mousemove", "--window", window, *white)
        moved = wait_for(panel_texts, lambda texts: texts is not None and "red" not in texts)
        check(moved is not None and "#FFFFFF" not in moved and "red" not in moved,
              "moved onto white: the colour is gone (%s)" % moved)
        xdotool("mousemove", "--window", window, *red)
        back = wait_for(panel_texts, shows_red)
        check(shows_red(back), "moved back onto red with the button held: red again (%s)" % back)
        # Released over red: the release empties the read-out and ends the tracking.
        xdotool("mouseup", "1")
        released = wait_for(panel_texts, lambda texts: texts == idle)
        check(released == idle, "released over red: the read-out is empty (%s)" % released)
        # A move with no button held, off red and back, then a view change: the window handles
        # events in order, so once the wheel is on screen the moves were handled, and they must
        # have left the read-out empty.
        xdotool("mousemove", "--window", window, *white, "mousemove", "--window", window, *red)
        choose_view(lambda: xdotool("key", "--window", window, "f"), "wheel-after-release")
        after = panel_texts()
        check(after == idle, "moves after the release show nothing (%s)" % after)

        # Key E ends the program with exit code 0.
        xdotool("key", "--window", window, "e")
        try:
            code = program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "key E ends the program with exit code 0 (got %s)" % code)
    finally:
        if program is not None and program.poll() is None:
            program.kill()
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
    verdict()
