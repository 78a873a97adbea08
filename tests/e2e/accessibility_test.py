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
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import at_spi  # noqa: E402
from checks import check, verdict  # noqa: E402
from program_facts import (CAPTION, CHART, GREY_LINE, RED_MARKER, RIGHT_PANEL,  # noqa: E402
                           STATUS_BAR, STRIPS, TOP_PANEL, VIEWS, on_chart, on_grey_line)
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
# A radio button's focus and checked state, in the order the bus delivers them.
FOCUS_AND_CHECK = ("object:state-changed:focused", "object:state-changed:checked")
# What a screen reader is told to say: an announcement (Qt 6.8 and later), or a notification
# that shows (Qt before 6.8).
SPOKEN = ("object:announcement", "object:state-changed:showing")
# How polite an announcement is on AT-SPI: 1 after what is being said, 2 at once.
POLITE = 1


def state_record(event):
    """(state, the button's name, its new value). The bus delivers one program's events in the
    order it sent them; the button's state when an event is delivered may be a later one."""
    return event.type.split(":")[-1], event.source.name, event.detail1


def spoken_record(event):
    """(text, politeness) of an announcement, (text, None) of a notification shown; None for
    anything else that shows."""
    if event.type.startswith("object:announcement"):
        return str(event.any_data), event.detail1
    if event.source.getRoleName() == "notification" and event.detail1 == 1:
        return event.source.name, None
    return None


def said(received):
    return [record for record in received if record is not None]


def qt_version(app):
    """The Qt the program runs on, as its accessibility bridge tells the bus."""
    return tuple(int(part) for part in app.toolkitVersion.split(".")[:2])


def shown_notifications(frame):
    """The names of the notifications a screen reader reviewing the window finds shown."""
    import pyatspi
    return [node.name for node in at_spi.descendants(frame)
            if node.getRoleName() == "notification"
            and node.getState().contains(pyatspi.STATE_SHOWING)]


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
    # Listening before the program starts: it learns of the listeners when it joins the bus.
    events = at_spi.Events(NAME_CHANGED)
    keys = at_spi.Events(*FOCUS_AND_CHECK, record=state_record)
    spoken = at_spi.Events(*SPOKEN, record=spoken_record)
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

        # Each view's key, with and without Alt, from another view's button: the button it
        # chooses is checked before its focus event goes out, so that a screen reader reading
        # the button as its focus arrives finds it checked.
        for key, view in (("n", "netscape"), ("alt+f", "wheel"), ("s", "named"),
                          ("alt+n", "netscape"), ("f", "wheel"), ("alt+s", "named")):
            name = VIEWS[view]
            del keys.received[:]
            xdotool("key", "--window", window, key)

            def focus_came(received):
                return any(r[:3] == ("focused", name, 1) for r in received)
            keys.wait_for(focus_came)
            order = [r[0] for r in keys.received if r[1] == name and r[2] == 1]
            check("checked" in order and "focused" in order
                  and order.index("checked") < order.index("focused"),
                  "key %s: %r is checked before it takes the focus (%s)" % (key, name, order))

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

        # The colour under a held button is spoken once it rests: from Qt 6.8 on as a polite
        # announcement, before it as a notification shown, which the release hides again; once
        # only while it stays, nothing for white or the release, and again for a press anew.
        politeness = POLITE if qt_version(app) >= (6, 8) else None

        def spoken_now():
            return said(spoken.received)

        def quiet_for(seconds, what):
            before = list(spoken_now())
            spoken.wait_for(lambda received: False, timeout=seconds)
            check(spoken_now() == before, "%s: nothing more is said (%s)" % (what, spoken_now()))
        del spoken.received[:]
        x, y = RED_MARKER
        xdotool("mousemove", "--window", window, str(x), str(y), "mousedown", "1")
        heard_red = spoken.wait_for(lambda received: said(received))
        check(heard_red and spoken_now()[0][0] == "red, 360 Grad",
              "pressed on red: 'red, 360 Grad' is said (%s)" % spoken_now())
        check(heard_red and spoken_now()[0][1] == politeness,
              "... %s (%s)" % ("politely" if politeness else "as a notification", spoken_now()))
        xdotool("mousemove", "--window", window, str(x + 1), str(y))
        quiet_for(1.5, "moved within red's marker")
        xdotool("mousemove", "--window", window, *map(str, on_chart(336, 360)))
        quiet_for(1.5, "moved onto the chart's white")
        xdotool("mouseup", "1")
        quiet_for(1.5, "released")
        check(shown_notifications(frame) == [],
              "released: no notification shows a colour (%s)" % shown_notifications(frame))
        white = on_grey_line(2 * 255 + 2, 1)
        xdotool("mousemove", "--window", window, *map(str, white), "mousedown", "1")
        check(spoken.wait_for(lambda received: len(said(received)) == 2)
              and spoken_now()[1][0] == "white",
              "pressed on the grey line's white: 'white' is said (%s)" % spoken_now())
        xdotool("mouseup", "1")
    finally:
        events.close()
        keys.close()
        spoken.close()
        stop_all(processes)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
    verdict()
