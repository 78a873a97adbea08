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
import fractions
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import ppm  # noqa: E402
import program_facts  # noqa: E402
from x_display import find_window, start_xvfb, xdotool  # noqa: E402

PROGRAM, COLOR_FILE = os.path.abspath(sys.argv[1]), sys.argv[2]
RATIO = float(sys.argv[3])
ENVIRONMENT = dict(setting.split("=", 1) for setting in sys.argv[4:])

WHITE, CREAM = (255, 255, 255), (255, 251, 240)
# Control rectangles in window pixels (left, top, width, height): the chart without its top row
# and its last column, which the top and right panels cover.
CHART = (program_facts.CHART[0], program_facts.CHART[1] + 1, program_facts.CHART[2] - 1,
         program_facts.CHART[3] - 1)
GREY_LINE = program_facts.GREY_LINE
STRIPS = program_facts.STRIPS


def hex_text(rgb):
    return "#%02X%02X%02X" % rgb


def device_box(box, margin):
    """A control's device pixels, `margin` device pixels clear of its edges."""
    left, top, width, height = box
    return (round(left * RATIO) + margin, round(top * RATIO) + margin,
            round((left + width) * RATIO) - margin, round((top + height) * RATIO) - margin)


def period():
    """Device pixels after which the pattern of one- and two-pixel spans repeats."""
    return max(2, fractions.Fraction(RATIO).limit_denominator(20).numerator)


def edges(shot, box, across, down, stride):
    """Pairs of neighbouring device pixels of different colours inside `box`, one pair per
    direction and position in the period: (outside-or-before, inside-or-after)."""
    left, top, right, bottom = box
    found = {}
    directions = ([(1, 0)] if across else []) + ([(0, 1)] if down else [])
    for dx, dy in directions:
        rows = range(top, bottom, stride if dy == 0 else 1)
        for y in rows:
            if dy == 1 and y + 1 >= bottom:
                break
            columns = range(left, right - dx, 1 if dy == 0 else stride)
            for x in columns:
                a, b = shot.at(x, y), shot.at(x + dx, y + dy)
                if a == b:
                    continue
                key = (dx, dy, (x if dx else y) % period())
                found.setdefault(key, ((x, y), (x + dx, y + dy)))
    return [pixel for pair in found.values() for pixel in pair]


def strip_sides(shot, strip):
    """The outermost device pixels of a strip's band halfway down, left and right: the
    frame beside them reads nothing, so only the band's side is pressed."""
    left, top, right, bottom = device_box(strip, 0)
    y = (top + bottom) // 2
    x = (left + right) // 2
    colour = shot.at(x, y)
    first = last = x
    while shot.at(first - 1, y) == colour:
        first -= 1
    while shot.at(last + 1, y) == colour:
        last += 1
    return [(first, y), (last, y)]


class HexPanel:
    """The status bar's hex label on the accessibility bus: the label after "RGB:"."""

    def __init__(self, timeout=60.0):
        import pyatspi
        deadline = time.monotonic() + timeout
        self.label = None
        while self.label is None and time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "farbkreis":
                    labels = []
                    self._collect(app, labels)
                    names = [label.name for label in labels]
                    if "RGB:" in names:
                        self.label = labels[names.index("RGB:") + 1]
            if self.label is None:
                time.sleep(0.2)

    def _collect(self, node, labels):
        for child in node:
            if child is None:
                continue
            if child.getRoleName() == "label":
                labels.append(child)
            self._collect(child, labels)

    def text(self):
        return self.label.name

    def wait_for(self, wanted, timeout=20.0):
        """The text once `wanted(text)` holds, or whatever it is after the timeout. Only a
        wrong read-out waits the whole timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = self.text()
            if wanted(now):
                return now
            time.sleep(0.01)
        return self.text()

    def change_from(self, before):
        return self.wait_for(lambda now: now != before)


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

        def expected(kind, pixel):
            colour = shot.at(*pixel)
            if (kind == "chart" and colour == WHITE) or (kind == "grey" and colour == CREAM):
                return ""  # the read-out names no colour for the chart's and line's background
            return hex_text(colour)

        def read(pixel, anchor):
            """The hex panel for a press at `pixel`. The read-out starts out empty; a pixel
            that reads empty is reached instead by a move from a press on `anchor`, a pixel
            of the same control that reads a colour, so that the change shows."""
            x, y = map(str, pixel)
            if expected_text[pixel]:
                xdotool("mousemove", "--window", window, x, y, "mousedown", "1")
                got = panel.change_from("")
            else:
                ax, ay = map(str, anchor)
                xdotool("mousemove", "--window", window, ax, ay, "mousedown", "1")
                panel.change_from("")
                xdotool("mousemove", "--window", window, x, y)
                got = panel.change_from(expected_text[anchor])
            xdotool("mouseup", "1")
            panel.wait_for(lambda now: now == "")  # the release clears the read-out
            return got

        stride = max(1, round(3 * RATIO))
        targets = [("chart", p) for p in edges(shot, device_box(CHART, 2), True, True, stride)]
        targets += [("grey", p) for p in edges(shot, device_box(GREY_LINE, 1), True, False, 1)]
        for strip in STRIPS:
            targets += [("strip", p) for p in edges(shot, device_box(strip, 1), False, True, 2)]
            targets += [("strip", p) for p in strip_sides(shot, strip)]
        targets = list(dict.fromkeys(targets))  # a pixel can close one edge and open another
        expected_text = {pixel: expected(kind, pixel) for kind, pixel in targets}
        anchors = {}
        for kind, pixel in targets:
            if expected_text[pixel]:
                anchors.setdefault(kind, pixel)
        for kind in ("chart", "grey", "strip"):
            if not any(k == kind for k, _ in targets):
                print("FAIL no edges found on the %s" % kind)
                return 1
        for kind, pixel in targets:
            got = read(pixel, anchors[kind])
            checked += 1
            if got != expected_text[pixel]:
                wrong.append("%s device pixel %s shows %s, the read-out says %r"
                             % (kind, pixel, hex_text(shot.at(*pixel)), got))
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
