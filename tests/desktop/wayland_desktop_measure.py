#!/usr/bin/python3
"""Measures the program as a Wayland client of one headless desktop at one scale, at several
window positions: where the desktop draws the window (device pixels), whether its colours are
those of 100 % (none blended), and whether the read-out names the device pixel shown under the
pointer at colour edges: the wheel's, the named view's markers', the grey line's and the
strips'. Prints one JSON object a position on standard output; scripts/wayland-desktops turns
them into a table.

Usage: wayland_desktop_measure.py --table RESULTS   (the JSON lines as a Markdown table)
       wayland_desktop_measure.py PROGRAM COLOR_FILE POINTER DESKTOP SCALE WIDTHxHEIGHT
                                  [OPTION...] X,Y [X,Y ...]
  POINTER     the wayland_pointer client (tests/support/wayland_pointer.c), built
  DESKTOP     sway, kwin or mutter
  SCALE       the output's scale, e.g. 1.25
  WIDTHxHEIGHT  the output's size in device pixels (it must divide by the scale)
  --reference FILE  the colours at 100 % (written when SCALE is 1, compared otherwise)
  --kwin BINARY  KWin's binary (a copy without the file capability, see wayland_desktops.py)
  --logs DIR  keeps the desktop's and the program's logs and the screenshots in DIR
  --label TEXT  the desktop's name in the results
  --root DIR  runs the desktop (and POINTER, a path inside DIR) in the Debian root DIR while
              the program runs here, e.g. this machine's build under a newer desktop
  X,Y         window positions in logical pixels (fractions where the desktop takes them,
              as KWin does), or `auto`: on whole, half and quarter device pixels as far as
              SCALE has them, or `here`: where the desktop puts the window itself
  --program-env NAME=VALUE  more environment for the program (repeatable)

Runs on a session bus of its own (dbus-run-session) under /usr/bin/python3, which has pyatspi.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import at_spi  # noqa: E402
import program_facts  # noqa: E402
import readout_edges  # noqa: E402
import wayland_desktops  # noqa: E402
import x_display  # noqa: E402

WHITE = readout_edges.WHITE
CHART = readout_edges.CHART


class Window:
    """Where the desktop drew the window's client area, in device pixels. `outer` is the whole
    drawn window: what differs from the empty desktop. Where a title bar or border is drawn
    around the client area (Qt's own, where the desktop draws none), the client area is found
    from the chart's white corner instead."""

    def __init__(self, shot, empty, scale):
        self.scale = scale
        self.outer = list(wayland_desktops.outer_box(shot, empty))
        outer_left, outer_top = self.outer[:2]
        outer_right = outer_left + self.outer[2] - 1
        outer_bottom = outer_top + self.outer[3] - 1
        width, height = program_facts.CLIENT_SIZE
        if abs(self.outer[2] - width * scale) <= 1 and abs(self.outer[3] - height * scale) <= 1:
            self.left, self.top = outer_left, outer_top  # no title bar or border
            self.decorated = False
            return
        self.decorated = True
        # Inside a title bar and border drawn around it: the chart's top left corner is white
        # well beyond the wheel; the title bar, the top panel and the frame have no pure white
        # at the column just inside the chart. The panel covers the chart's top row.
        row = outer_top + (outer_bottom - outer_top) // 5
        chart_left = next(c for c in range(outer_left, outer_right) if shot.at(c, row) == WHITE)
        column = chart_left + 2
        chart_top = next(r for r in range(outer_top, outer_bottom)
                         if shot.at(column, r) == WHITE)
        self.left = chart_left - round(program_facts.CHART[0] * scale)
        self.top = chart_top - round(program_facts.TOP_PANEL[3] * scale)

    def box(self, box, margin):
        """A control's device pixels, `margin` device pixels clear of its edges."""
        left, top, right, bottom = readout_edges.device_box(box, margin, self.scale)
        return self.left + left, self.top + top, self.left + right, self.top + bottom


# Edge pairs pressed per direction and position in the pattern's period: more than the
# suite's one, apart from each other.
PER_PHASE = 4


def positions_for(scale, base=(120, 80)):
    """Window positions near `base` whose device positions x·S, y·S fall on whole pixels, on
    half pixels across, down and both, and on quarter pixels, as far as the scale has them."""
    wanted = [(0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5), (0.25, 0.25), (0.75, 0.75)]
    found = {}
    for dx in range(4):
        for dy in range(4):
            x, y = base[0] + dx, base[1] + dy
            found.setdefault(((x * scale) % 1, (y * scale) % 1), (x, y))
    chosen = [found[key] for key in wanted if key in found]
    if len(chosen) == 1:  # every position is whole: take a second one all the same
        chosen.append((base[0] + 1, base[1] + 1))
    return chosen


def colours(shot, box):
    left, top, right, bottom = box
    found = set()
    for y in range(top, bottom):
        row = shot.pixels[3 * (y * shot.width + left):3 * (y * shot.width + right)]
        found.update(row[i:i + 3] for i in range(0, len(row), 3))
    return {"#" + c.hex().upper() for c in found}


def choose_view(app, caption):
    for node in at_spi.descendants(app):
        if node.getRoleName() == "radio button" and node.name == caption:
            node.queryAction().doAction(0)
            return
    raise RuntimeError("no view button %r" % caption)


def settled_shot(desktop):
    """A screenshot once two in a row agree: the program has drawn what it will."""
    shot = desktop.screenshot()
    for _ in range(20):
        time.sleep(0.3)
        again = desktop.screenshot()
        if again.pixels == shot.pixels:
            return shot
        shot = again
    return shot


def measure_position(desktop, app, panel, position, reference, args):
    app_id = program_facts.APP_ID
    if position is not None:
        desktop.place(app_id, *position)
    desktop.park_pointer()
    time.sleep(0.5)
    rect = desktop.window_rect(app_id)
    position = position or rect[:2]
    scale = desktop.scale
    result = {"desktop": args.label or desktop.name, "scale": scale, "position": list(position),
              "rect": list(rect)}
    choose_view(app, program_facts.VIEWS["named"])
    named = settled_shot(desktop)
    window = Window(named, desktop.empty, scale)
    result["drawn"] = window.outer
    result["client"] = [window.left, window.top]
    result["decorated"] = window.decorated
    result["device_position"] = [rect[0] * scale, rect[1] * scale]
    named_colours = colours(named, window.box(CHART, 1))
    choose_view(app, program_facts.VIEWS["wheel"])
    time.sleep(0.5)
    shot = settled_shot(desktop)
    if args.logs:
        base = os.path.join(args.logs, "%s-%g-%g-%g" % (desktop.name, scale, *position))
        for picture, view in ((named, "named"), (shot, "wheel")):
            with open("%s-%s.ppm" % (base, view), "wb") as f:
                f.write(b"P6\n%d %d\n255\n" % (picture.width, picture.height) + picture.pixels)
    wheel_colours = colours(shot, window.box(CHART, 1))
    result["colours"] = {"named": len(named_colours), "wheel": len(wheel_colours)}
    if reference is not None:
        result["blended"] = {
            "named": len(named_colours - set(reference["named"])),
            "wheel": len(wheel_colours - set(reference["wheel"])),
            "named_missing": len(set(reference["named"]) - named_colours),
            "wheel_missing": len(set(reference["wheel"]) - wheel_colours)}
    result["_colours"] = {"named": sorted(named_colours), "wheel": sorted(wheel_colours)}

    origin = (window.left, window.top)
    pointer = wayland_desktops.WindowPointer(desktop, origin)
    wrong, directions = [], {}

    def check(picture, targets):
        """Presses each target pixel (in the window's device pixels of `picture`) and compares
        the read-out with the picture there; a wrong one is told by which neighbour it names."""
        read = readout_edges.press_all(picture, targets, panel, pointer)
        for kind, (x, y), wanted, got in read:
            if got == wanted:
                continue
            named_as = "other"
            for name, (dx, dy) in (("right", (1, 0)), ("below", (0, 1)), ("left", (-1, 0)),
                                   ("above", (0, -1)), ("right below", (1, 1))):
                if got == readout_edges.expected(picture, kind, (x + dx, y + dy)):
                    named_as = name
                    break
            directions[named_as] = directions.get(named_as, 0) + 1
            wrong.append("%s %s shows %s, read-out %r" % (
                kind, (origin[0] + x, origin[1] + y), readout_edges.hex_text(picture.at(x, y)),
                got))
        return len(read)

    # The wheel view: the wheel's rim and shades, the grey line and the strips.
    wheel = wayland_desktops.WindowPixels(shot, origin)
    sampled = check(wheel, readout_edges.wheel_view_targets(wheel, scale, PER_PHASE))
    # The named view: the markers' edges.
    choose_view(app, program_facts.VIEWS["named"])
    time.sleep(0.5)
    named = wayland_desktops.WindowPixels(settled_shot(desktop), origin)
    sampled += check(named, [("chart", p) for p in readout_edges.edges(
        named, readout_edges.device_box(CHART, 2, scale), True, True, max(1, round(3 * scale)),
        scale, PER_PHASE)])
    result["readout"] = {"sampled": sampled, "wrong": len(wrong), "as": directions,
                         "examples": wrong[:3]}
    return result


def table(results):
    """The runs' results as a Markdown table, one row a desktop, scale and window position."""
    rows = ["| desktop | scale | window at (logical → device) | drawn at | buffer | colours "
            "named / wheel (not at 100 %) | read-out wrong / sampled |",
            "|---|---|---|---|---|---|---|"]
    with open(results) as f:
        for line in f:
            if not line.startswith("{"):
                continue
            r = json.loads(line)
            if "error" in r:
                rows.append("| %s | %g | – | – | – | – | cannot: %s |"
                            % (r["desktop"], r["scale"], r["error"]))
                continue
            blended = r.get("blended")
            colours = "%d / %d" % (r["colours"]["named"], r["colours"]["wheel"])
            if blended:
                colours += " (%d / %d)" % (blended["named"], blended["wheel"])
            wrong = "%d / %d" % (r["readout"]["wrong"], r["readout"]["sampled"])
            if r["readout"]["as"]:
                wrong += " (%s)" % ", ".join("%s %d" % kv for kv in sorted(r["readout"]["as"].items()))
            rows.append("| %s | %g | (%g, %g) → (%g, %g) | (%d, %d) | %d × %d%s | %s | %s |" % (
                r["desktop"], r["scale"], *r["position"], *r["device_position"], *r["client"],
                r["drawn"][2], r["drawn"][3], ", decorated" if r.get("decorated") else "",
                colours, wrong))
    return "\n".join(rows)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--table":
        print(table(sys.argv[2]))
        return 0
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("color_file")
    parser.add_argument("pointer")
    parser.add_argument("desktop", choices=sorted(wayland_desktops.DESKTOPS))
    parser.add_argument("scale", type=float)
    parser.add_argument("size")
    parser.add_argument("positions", nargs="+")
    parser.add_argument("--reference")
    parser.add_argument("--kwin", default="kwin_wayland")
    parser.add_argument("--logs", default=None)
    parser.add_argument("--root", default=None)
    parser.add_argument("--label", default=None)
    parser.add_argument("--program-env", action="append", default=[])
    args = parser.parse_args()
    size = tuple(int(n) for n in args.size.split("x"))
    if args.positions == ["here"]:
        positions = [None]
    elif args.positions == ["auto"]:
        positions = positions_for(args.scale)
    else:
        positions = [tuple(float(n) for n in p.split(",")) for p in args.positions]
    logs = args.logs or tempfile.mkdtemp(prefix="farbkreis-desktop-logs-")
    os.makedirs(logs, exist_ok=True)
    kind = wayland_desktops.DESKTOPS[args.desktop]
    extra = {"kwin": args.kwin} if args.desktop == "kwin" else {}
    desktop = kind(args.scale, size, args.pointer if args.root else os.path.abspath(args.pointer),
                   logs, root=args.root, **extra)
    reference = None
    if args.reference and args.scale != 1 and os.path.exists(args.reference):
        with open(args.reference) as f:
            reference = json.load(f)
    work = tempfile.mkdtemp(prefix="farbkreis-desktop-")
    program = None
    code = 0
    try:
        desktop.start()
        shutil.copy(args.color_file, os.path.join(work, "ColorNames.txt"))
        env = desktop.env(QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                          WAYLAND_DEBUG="1")
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(name, None)
        env["HOME"] = work  # the program's settings stay in its own folder
        env.update(setting.split("=", 1) for setting in args.program_env)
        program = subprocess.Popen([os.path.abspath(args.program)], cwd=work, env=env,
                                   stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(logs, "program-%s-%g.log"
                                                            % (args.desktop, args.scale)), "wb"))
        app = at_spi.find_app(timeout=60)
        if app is None:
            raise RuntimeError("the program is not on the accessibility bus")
        wayland_desktops.wait_for(lambda: desktop.window_rect(program_facts.APP_ID), 30,
                                  "the window")
        time.sleep(1.0)
        # Many read-outs are wrong at some positions: each waits 10 s, not the suite's 20.
        panel = readout_edges.HexPanel(patience=10.0)
        if panel.label is None:
            raise RuntimeError("the hex panel is not on the accessibility bus")
        for position in positions:
            result = measure_position(desktop, app, panel, position, reference, args)
            if args.reference and args.scale == 1:
                with open(args.reference, "w") as f:
                    json.dump(result["_colours"], f)
            del result["_colours"]
            print(json.dumps(result), flush=True)
    except Exception as error:  # one line the table can show
        print(json.dumps({"desktop": args.desktop, "scale": args.scale,
                          "error": "%s: %s" % (type(error).__name__, error)}), flush=True)
        code = 1
    finally:
        x_display.stop_all([program] if program else [])
        desktop.stop()
        shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
