#!/usr/bin/python3
"""The read-out on a scaled screen reports the colour the screen shows under the pointer.

Usage: scale_readout_test.py PROGRAM COLOR_FILE RATIO [NAME=VALUE ...]

Starts the program on a large Xvfb with the given environment (QT_SCALE_FACTOR or
QT_SCREEN_SCALE_FACTORS), takes a screenshot and finds colour edges in it: marker edges on the
chart across and down, grey markers on the grey line, band edges on the strips. At uneven
ratios a picture pixel covers one or two device pixels, so edges are taken at every position
the pattern repeats with, and both pixels of each edge are pressed. The hex panel, read over
the accessibility bus, must name the colour of the pressed device pixel.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import ppm  # noqa: E402
import program_facts  # noqa: E402
from readout_edges import HexPanel, check_readout  # noqa: E402
from x_display import find_window, start_xvfb, xdotool  # noqa: E402

PROGRAM, COLOR_FILE = os.path.abspath(sys.argv[1]), sys.argv[2]
RATIO = float(sys.argv[3])
ENVIRONMENT = dict(setting.split("=", 1) for setting in sys.argv[4:])


class XPointer:
    """xdotool's pointer at device pixels of one X window (X has no scale of its own)."""

    def __init__(self, window):
        self.window = window

    def press(self, pixel):
        xdotool("mousemove", "--window", self.window, *map(str, pixel), "mousedown", "1")

    def move(self, pixel):
        xdotool("mousemove", "--window", self.window, *map(str, pixel))

    def release(self):
        xdotool("mouseup", "1")


def main():
    xvfb, display = start_xvfb("2400x1800x24")
    os.environ["DISPLAY"] = display
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    os.environ.pop("QT_ENABLE_HIGHDPI_SCALING", None)
    os.environ.update(ENVIRONMENT)
    work = tempfile.mkdtemp(prefix="farbkreis-scale-")
    program = None
    wrong, checked = [], 0
    try:
        shutil.copy(COLOR_FILE, os.path.join(work, "ColorNames.txt"))
        program = subprocess.Popen([PROGRAM], cwd=work)
        window = find_window(program.pid, timeout=60)
        if window is None:
            print("FAIL the main window did not open")
            return 1
        geometry = xdotool("getwindowgeometry", "--shell", window)
        width, height = program_facts.CLIENT_SIZE
        size = "WIDTH=%d" % round(width * RATIO), "HEIGHT=%d" % round(height * RATIO)
        if not all(part in geometry for part in size):
            print("FAIL the window is not %s x %s:\n%s" % (*size, geometry))
            return 1
        panel = HexPanel()
        if panel.label is None:
            print("FAIL the hex panel is not on the accessibility bus")
            return 1
        shot = ppm.window_picture(window)
        wrong, checked = check_readout(shot, RATIO, panel, XPointer(window))
    finally:
        if program and program.poll() is None:
            program.kill()
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)
    for line in wrong:
        print("FAIL " + line)
    print("%s: %d of %d edge pixels read what the screen shows"
          % (" ".join(sys.argv[4:]), checked - len(wrong), checked))
    return 1 if wrong or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
