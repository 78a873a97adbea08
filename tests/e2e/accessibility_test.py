#!/usr/bin/python3
"""What a screen reader finds in the real window: the window as a frame named by its caption,
every surface with its role, name and description, the read-out's values labelled by their
field labels, and the name changes a held button sends.

Usage: accessibility_test.py PROGRAM COLOR_FILE
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import at_spi  # noqa: E402
from checks import check, verdict  # noqa: E402
from program_facts import (CAPTION, CHART, GREY_LINE, RED_MARKER, RIGHT_PANEL,  # noqa: E402
                           STATUS_BAR, STRIPS, TOP_PANEL, VIEWS, on_chart)
from x_display import find_window, start_xvfb, stop_all, xdotool  # noqa: E402

PROGRAM, COLOR_FILE = os.path.abspath(sys.argv[1]), sys.argv[2]
HOLD = "Eine gehaltene Maustaste nennt in der Statusleiste die Farbe unter dem Mauszeiger."
# Role, name, size on screen and whether a held button reads colours there.
SURFACES = [
    ("image", "Farbtafel: " + VIEWS["named"], CHART[2:], True),
    ("image", "Graulinie", GREY_LINE[2:], True),
    ("image", "Streifen nach h", STRIPS[0][2:], True),
    ("image", "Streifen nach H", STRIPS[1][2:], True),
    ("image", "Streifen nach S", STRIPS[2][2:], True),
    ("image", "Streifen nach I", STRIPS[3][2:], True),
    ("panel", "Kopfleiste", TOP_PANEL[2:], False),
    ("panel", "Sortierte Farben", RIGHT_PANEL[2:], False),
    ("status bar", "Statusleiste", STATUS_BAR[2:], False),
]
# The status bar's panels in order: a field label's text, or the read-out value it names.
STATUS_BAR = ["number", "Farbname:", "name", None, "RGB:", "hex", "rgb", None,
              "Farbton (Winkel) H:", "angle", None, "Maustaste halten", None]
FIELD_OF = {"number": "Farbname:", "name": "Farbname:", "hex": "RGB:", "rgb": "RGB:",
            "angle": "Farbton (Winkel) H:"}
NAME_CHANGED = "object:property-change:accessible-name"


def size(node):
    import pyatspi
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width, extents.height


def check_surfaces(frame):
    nodes = list(at_spi.descendants(frame))
    for role, name, (width, height), reads in SURFACES:
        found = [n for n in nodes if n.getRoleName() == role and n.name == name]
        check(len(found) == 1, "one %s named %r (found %d)" % (role, name, len(found)))
        if len(found) != 1:
            continue
        node = found[0]
        check(size(node) == (width, height),
              "%r is the %d x %d surface (%s)" % (name, width, height, size(node)))
        description = node.description
        check(bool(description) and (HOLD in description) == reads,
              "%r says what it does%s: %r" % (name, ", a held button names the colour"
                                              if reads else "", description))


def check_relations(status_bar):
    panels = [child for child in status_bar]
    check(len(panels) == len(STATUS_BAR), "the status bar has %d panels" % len(STATUS_BAR))
    if len(panels) != len(STATUS_BAR):
        return
    field = {role: panels[i] for i, role in enumerate(STATUS_BAR) if role and role.endswith(":")}
    for i, role in enumerate(STATUS_BAR):
        if role not in FIELD_OF:
            continue
        labels = at_spi.relations(panels[i]).get("labelled by", [])
        check([label.name for label in labels] == [FIELD_OF[role]],
              "the %s is labelled by %r (%s)" % (role, FIELD_OF[role],
                                                  [label.name for label in labels]))
    for name, label in field.items():
        named = [node.getIndexInParent() for node in at_spi.relations(label).get("label for", [])]
        wanted = [STATUS_BAR.index(role) for role in FIELD_OF if FIELD_OF[role] == name]
        check(sorted(named) == wanted, "%r is the label for the panels %s (%s)"
              % (name, wanted, named))
    info = panels[STATUS_BAR.index("Maustaste halten")]
    check(at_spi.relations(info) == {}, "the information text stands alone")


def labelled_by(node):
    return [label.name for label in at_spi.relations(node).get("labelled by", [])]


def main():
    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    work = tempfile.mkdtemp(prefix="farbkreis-a11y-")
    shutil.copy(COLOR_FILE, os.path.join(work, "ColorNames.txt"))
    # Listening before the program starts: it learns of the listener when it joins the bus.
    events = at_spi.Events(NAME_CHANGED)
    processes = [xvfb]
    try:
        program = subprocess.Popen([PROGRAM], cwd=work)
        processes.append(program)
        window = find_window(program.pid)
        app = at_spi.find_app()
        check(window is not None and app is not None, "the window opens and is on the bus")
        if window is None or app is None:
            return
        frames = [child for child in app if child.getRoleName() == "frame"]
        check([frame.name for frame in frames] == [CAPTION],
              "the window is a frame named by its caption (%s)"
              % [(child.getRoleName(), child.name) for child in app])
        frame = frames[0] if frames else app[0]  # the rest is checked on whatever it is
        check_surfaces(frame)
        bars = [n for n in at_spi.descendants(frame) if n.getRoleName() == "status bar"]
        if bars:
            check_relations(bars[0])

        # A view change renames the chart. With no window manager nothing gives the window
        # the keyboard; do it as a user's click would.
        subprocess.run(["xdotool", "windowfocus", window], capture_output=True)

        def chart_named(name):
            return lambda received: any(data == name for _, data in received)
        for key, view in (("n", VIEWS["netscape"]), ("f", VIEWS["wheel"]), ("s", VIEWS["named"])):
            xdotool("key", "--window", window, key)
            check(events.wait_for(chart_named("Farbtafel: " + view)),
                  "key %s renames the chart %r" % (key, "Farbtafel: " + view))

        # A button held on red's marker, then moved onto white: the name and hex labels speak
        # the colour, each labelled by its field, then fall silent.
        del events.received[:]
        xdotool("mousemove", "--window", window, *map(str, RED_MARKER), "mousedown", "1")

        def heard(name, field):
            return lambda received: any(data == name and labelled_by(source) == [field]
                                        for source, data in received)
        check(events.wait_for(heard("red", "Farbname:")), "pressed on red: 'Farbname: red'")
        check(events.wait_for(heard("#FF0000", "RGB:")), "pressed on red: 'RGB: #FF0000'")
        pressed = len(events.received)
        xdotool("mousemove", "--window", window, *map(str, on_chart(336, 336)))
        for field in ("Farbname:", "RGB:"):
            check(events.wait_for(lambda received: heard("", field)(received[pressed:])),
                  "moved onto white: the value after %r is emptied" % field)
        xdotool("mouseup", "1")
    finally:
        events.close()
        stop_all(processes)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
    verdict()
