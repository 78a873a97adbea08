#!/usr/bin/python3
"""The read-out as a Wayland client at a fractional scale reports the colour the screen shows
under the pointer, where the compositor draws the window on whole device pixels.

Usage: sway_scale_readout_test.py PROGRAM COLOR_FILE RATIO QT_VERSION POINTER

Runs sway headless (pixman) with one output at RATIO and the program as its client, moves the
window to a logical position that is a whole device pixel, takes a screenshot with grim and
presses colour edges through a virtual pointer (POINTER, the wayland_pointer client), as
scale_readout_test.py does on X11. Exits with 77 (skipped) and says why where Qt cannot draw at
a fractional scale (before 6.5 it commits a buffer of the next whole scale, which the
compositor scales down), where sway, grim or the pointer client is missing, or where sway
refuses to run as root.
"""
import fractions
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import program_facts  # noqa: E402
from readout_edges import CREAM, HexPanel, check_readout  # noqa: E402
from wayland_desktops import Sway, WindowPixels, WindowPointer  # noqa: E402
from x_display import stop_all  # noqa: E402

PROGRAM, COLOR_FILE = os.path.abspath(sys.argv[1]), sys.argv[2]
RATIO = float(sys.argv[3])
QT_VERSION = tuple(int(part) for part in sys.argv[4].split(".")[:2])
POINTER = sys.argv[5] if len(sys.argv) > 5 else ""
SKIPPED = 77
# An output whose size divides by the scales tested, so that grim copies it 1:1.
DEVICE_SIZE = (2520, 1680)


def skip(reason):
    print("SKIPPED: " + reason)
    return SKIPPED


def whole_device_position(near):
    """The logical position nearest `near` whose device position near * RATIO is whole."""
    step = fractions.Fraction(RATIO).limit_denominator(20).denominator
    return round(near / step) * step


def placed_window(sway, position, size):
    """The screenshot once the window is at `position` (logical) and drawn there at the
    fractional scale: two screenshots in a row agree and show the top panel's Cream at the
    window's first device pixel. None after a minute."""
    origin = tuple(round(p * RATIO) for p in position)
    deadline = time.monotonic() + 60
    last = None
    while time.monotonic() < deadline:
        rect = sway.window_rect(program_facts.APP_ID)
        if rect and rect[:2] != position:
            sway.place(program_facts.APP_ID, *position)
        elif rect == (*position, *size):
            shot = sway.screenshot()
            if last and shot.pixels == last.pixels and shot.at(*origin) == CREAM:
                return shot, origin
            last = shot
        time.sleep(0.3)
    return None, origin


def main():
    if QT_VERSION < (6, 5):
        return skip("Qt %d.%d draws at whole scales only; a compositor at %g scales its "
                    "buffer down" % (*QT_VERSION, RATIO))
    missing = [tool for tool in ("sway", "swaymsg", "grim") if not shutil.which(tool)]
    if missing:
        return skip("not installed: " + ", ".join(missing))
    if not POINTER:
        return skip("the pointer client was not built (the Wayland client library or "
                    "pkg-config is missing)")
    work = tempfile.mkdtemp(prefix="farbkreis-sway-scale-")
    sway = Sway(RATIO, DEVICE_SIZE, POINTER, work)
    program = None
    wrong, checked = [], 0
    try:
        try:
            sway.start()
        except RuntimeError as error:
            if os.geteuid() == 0 and "root" in str(error):
                return skip("this sway does not run as root: " + str(error).splitlines()[-1])
            print("FAIL sway did not start: %s" % error)
            return 1
        shutil.copy(COLOR_FILE, os.path.join(work, "ColorNames.txt"))
        env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   WAYLAND_DISPLAY=os.path.join(sway.runtime_dir, sway.socket))
        program = subprocess.Popen([PROGRAM], cwd=work, env=env)
        size = program_facts.CLIENT_SIZE
        position = (whole_device_position(400), whole_device_position(200))
        shot, origin = placed_window(sway, position, size)
        if shot is None:
            print("FAIL the window did not come to %s drawn at %g (sway has it at %s)"
                  % (position, RATIO, sway.window_rect(program_facts.APP_ID)))
            return 1
        panel = HexPanel()
        if panel.label is None:
            print("FAIL the hex panel is not on the accessibility bus")
            return 1
        wrong, checked = check_readout(WindowPixels(shot, origin), RATIO, panel,
                                       WindowPointer(sway, origin))
    finally:
        stop_all([program] if program else [])
        sway.stop()
        shutil.rmtree(work, ignore_errors=True)
    for line in wrong:
        print("FAIL " + line)
    print("sway at %g, window at %s: %d of %d edge pixels read what the screen shows"
          % (RATIO, position, checked - len(wrong), checked))
    return 1 if wrong or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
