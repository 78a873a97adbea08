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
import ppm  # noqa: E402
from checks import check, verdict  # noqa: E402
from x_display import find_window, start_xvfb, xdotool  # noqa: E402

PROGRAM = sys.argv[1]
COLOR_FILE = sys.argv[2] if len(sys.argv) > 2 else None
CAPTION = " Farbkreis, Netscape-Farben und benannte SVG-Farben  (SVG 1.1)"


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
        window = find_window("Farbkreis, Netscape", timeout=60)
        check(window is not None, "the main window opens")
        if window is None:
            return
        check(xdotool("getwindowname", window).rstrip("\n") == CAPTION, "caption is exact")
        # With no window manager nothing gives the window the keyboard; do it as a user's click would.
        subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
        geometry = xdotool("getwindowgeometry", "--shell", window)
        check("WIDTH=700" in geometry and "HEIGHT=720" in geometry, "client area is 700 x 720")

        shot = Screenshot(window, os.path.join(work, "start"))
        slate, rose = "#788187", "#AF9E9D"
        check(shot.hex_at(104 + 451, 4) == slate and shot.hex_at(104 + 482, 9) == slate,
              "frame above and below the grey line's end is slate")
        check(shot.hex_at(104 + 483, 4) == rose and shot.hex_at(104 + 514, 6) == rose,
              "frame at the line's last columns and beyond is rose")
        check(all(shot.hex_at(674 + c, 25 + 300) == "#000000" for c in (0, 6, 12, 18, 24)),
              "black frame between the strips")
        check(shot.hex_at(674, 25 + 60) == slate and shot.hex_at(674 + 7, 25 + 60) == "#000000",
              "seven slate pixels top left of the strips' frame")
        # The named view: red's marker just right of the centre, grey's marker on the line,
        # black at the top of the h strip.
        check(shot.hex_at(1 + 592, 24 + 338) == "#FF0000", "red marker on the chart")
        check(shot.hex_at(104 + 258, 5) == "#808080", "grey marker on the grey line")
        check(shot.hex_at(674 + 1 + 2, 25 + 61) == "#000000", "black tops the h strip")
        check(shot.hex_at(1 + 600, 24 + 600) == "#FFFFFF", "white chart background")

        # Each view button redraws the chart: a click on a radio button, then an accelerator.
        # A pixel that only this view has tells when the new chart is on screen.
        signature = {"wheel": ((1 + 436, 24 + 336), "#643D3D"),
                     "netscape": ((104 + 104, 5), "#333333"),
                     "named": ((104 + 258, 5), "#808080")}

        def choose_view(action, name):
            (x, y), colour = signature[name.split("-")[0]]
            action()
            return wait_for(lambda: Screenshot(window, os.path.join(work, name)),
                            lambda shot: shot.hex_at(x, y) == colour)

        def click(x, y):
            return lambda: xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

        wheel = choose_view(click(140, 18), "wheel")  # the "Farbkreis+Graulinie" button
        check(wheel.hex_at(1 + 336, 24 + 336) == "#000000", "wheel: black centre")
        check(wheel.hex_at(1 + 436, 24 + 336) == "#643D3D", "wheel: (436, 336) is rgb(100,61,61)")
        check(wheel.hex_at(104 + 2 + 2 * 100, 5) == "#646464", "wheel: grey level 100 on the line")
        netscape = choose_view(click(265, 18), "netscape")  # "nur Netscape-Farben"
        check(netscape.hex_at(104 + 104, 5) == "#333333", "netscape: grey marker of level 51")
        check(netscape.hex_at(1 + 436, 24 + 336) == "#FFFFFF", "netscape: white between markers")
        named = choose_view(lambda: xdotool("key", "--window", window, "s"), "named")
        check(named.hex_at(1 + 592, 24 + 338) == "#FF0000", "key S: the named view again")
        wheel = choose_view(lambda: xdotool("key", "--window", window, "alt+f"), "wheel-again")
        check(wheel.hex_at(1 + 336, 24 + 336) == "#000000", "key Alt+F: the wheel again")
        choose_view(click(398, 18), "named-again")  # "nur benannte SVG-Farben"

        # The read-out through the accessibility bus: press on red's marker, move onto white and
        # back onto red, release there. Each step waits for the panels it expects; a check that
        # fails has waited the whole deadline first.
        idle = wait_for(panel_texts, lambda texts: texts is not None, timeout=60)
        check(idle is not None, "the program appears on the accessibility bus")
        if idle is None:
            return
        check(not any(text in idle for text in ("red", "#FF0000", "rgb(255,0,0)")),
              "before a press the read-out is empty (%s)" % idle)
        red, white = (str(1 + 592), str(24 + 338)), (str(1 + 336), str(24 + 336))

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
