"""The program's own facts for the test scripts (caption, application id, places, colours), read
from program_facts.sh, which the build prints from the program's definitions."""
import os
import shlex

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "program_facts.sh")


def _read():
    facts = {}
    with open(_FILE, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, _, value = line.rstrip("\n").partition("=")
                facts[name] = shlex.split(value)[0]
    return facts


_facts = _read()


def _numbers(name):
    return tuple(int(n) for n in _facts[name].split())


CAPTION = _facts["CAPTION"]
APP_ID = _facts["APP_ID"]
CLIENT_SIZE = _numbers("CLIENT_SIZE")
# Boxes in window pixels as (left, top, width, height); points as (x, y).
CHART = _numbers("CHART")
GREY_LINE = _numbers("GREY_LINE")
TOP_PANEL = _numbers("TOP_PANEL")
RIGHT_PANEL = _numbers("RIGHT_PANEL")
STATUS_BAR = _numbers("STATUS_BAR")
STRIPS = [_numbers("STRIPS")[i:i + 4] for i in range(0, 16, 4)]
RED_MARKER = _numbers("RED_MARKER")
BUTTONS = {view: _numbers(name) for view, name in
           (("wheel", "WHEEL_BUTTON"), ("netscape", "NETSCAPE_BUTTON"),
            ("named", "NAMED_BUTTON"), ("exit", "EXIT_BUTTON"))}
VIEWS = {view: _facts[name] for view, name in
         (("wheel", "WHEEL_VIEW"), ("netscape", "NETSCAPE_VIEW"), ("named", "NAMED_VIEW"))}
# Colours as (red, green, blue).
SLATE = _numbers("SLATE")
ROSE = _numbers("ROSE")


def on_chart(x, y):
    """Chart pixel (x, y) in window pixels."""
    return CHART[0] + x, CHART[1] + y


def on_grey_line(x, y=0):
    """Grey-line pixel (x, y) in window pixels."""
    return GREY_LINE[0] + x, GREY_LINE[1] + y


def on_right_panel(x, y):
    """Right-panel pixel (x, y) in window pixels."""
    return RIGHT_PANEL[0] + x, RIGHT_PANEL[1] + y


def strips_frame_begins(shot, x, top):
    """Whether the strips' frame begins at column `x` of a screenshot whose window client area
    starts at row `top`: seven slate columns, then black, along a row of the strips."""
    row = top + RIGHT_PANEL[1] + 60
    return (all(shot.at(x + i, row) == SLATE for i in range(7))
            and shot.at(x + 7, row) == (0, 0, 0))


def hex_colour(rgb):
    return "#%02X%02X%02X" % tuple(rgb)
