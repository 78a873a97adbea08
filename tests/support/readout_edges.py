"""The read-out against a screenshot at a scale: colour edges found in the window's device
pixels (marker edges on the chart across and down, grey markers on the grey line, band edges
and sides on the strips), each pressed, and the hex panel read over the accessibility bus must
name the colour of the pressed device pixel. At uneven ratios a picture pixel covers one or two
device pixels, so edges are taken at every position the pattern repeats with, and both pixels
of each edge are pressed. The caller brings the screen: a screenshot of the window's device
pixels and a pointer that presses, moves and releases at a device pixel of the window."""
import fractions
import time

import program_facts

WHITE, CREAM = (255, 255, 255), (255, 251, 240)
# Control rectangles in window pixels (left, top, width, height): the chart without its top row
# and its last column, which the top and right panels cover.
CHART = (program_facts.CHART[0], program_facts.CHART[1] + 1, program_facts.CHART[2] - 1,
         program_facts.CHART[3] - 1)
GREY_LINE = program_facts.GREY_LINE
STRIPS = program_facts.STRIPS


def hex_text(rgb):
    return "#%02X%02X%02X" % rgb


def device_box(box, margin, ratio):
    """A control's device pixels, `margin` device pixels clear of its edges."""
    left, top, width, height = box
    return (round(left * ratio) + margin, round(top * ratio) + margin,
            round((left + width) * ratio) - margin, round((top + height) * ratio) - margin)


def period(ratio):
    """Device pixels after which the pattern of one- and two-pixel spans repeats."""
    return max(2, fractions.Fraction(ratio).limit_denominator(20).numerator)


def edges(shot, box, across, down, stride, ratio, per_phase=1):
    """Pairs of neighbouring device pixels of different colours inside `box`, up to
    `per_phase` pairs (apart from each other) per direction and position in the period:
    (outside-or-before, inside-or-after)."""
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
                pairs = found.setdefault((dx, dy, (x if dx else y) % period(ratio)), [])
                if len(pairs) < per_phase and all(
                        abs(x - px) + abs(y - py) > 40 for (px, py), _ in pairs):
                    pairs.append(((x, y), (x + dx, y + dy)))
    return [pixel for pairs in found.values() for pair in pairs for pixel in pair]


def band_sides(shot, box):
    """The outermost device pixels of the colour band at the middle of a device box (left,
    top, right, bottom), halfway down, left and right."""
    left, top, right, bottom = box
    y = (top + bottom) // 2
    x = (left + right) // 2
    colour = shot.at(x, y)
    first = last = x
    while shot.at(first - 1, y) == colour:
        first -= 1
    while shot.at(last + 1, y) == colour:
        last += 1
    return [(first, y), (last, y)]


def strip_sides(shot, strip, ratio):
    """A strip's band sides: the frame beside them reads nothing, so only the band's side is
    pressed."""
    return band_sides(shot, device_box(strip, 0, ratio))


class HexPanel:
    """The status bar's hex label on the accessibility bus: the label after "RGB:". A read
    waits up to `patience` seconds for the text it wants."""

    def __init__(self, timeout=60.0, patience=20.0):
        import pyatspi
        self.patience = patience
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

    def wait_for(self, wanted):
        """The text once `wanted(text)` holds, or whatever it is after `patience` seconds.
        Only a wrong read-out waits that long."""
        deadline = time.monotonic() + self.patience
        while time.monotonic() < deadline:
            now = self.text()
            if wanted(now):
                return now
            time.sleep(0.01)
        return self.text()

    def change_from(self, before):
        return self.wait_for(lambda now: now != before)


def expected(shot, kind, pixel):
    """What the hex panel says for a press at `pixel` of a `kind` of control."""
    colour = shot.at(*pixel)
    if (kind == "chart" and colour == WHITE) or (kind == "grey" and colour == CREAM):
        return ""  # the read-out names no colour for the chart's and line's background
    return hex_text(colour)


def wheel_view_targets(shot, ratio, per_phase=1):
    """The (kind, pixel) pairs to press in the wheel view: edges on the chart (the wheel's),
    on the grey line and on the strips, and the strips' band sides."""
    stride = max(1, round(3 * ratio))
    targets = [("chart", p) for p in edges(shot, device_box(CHART, 2, ratio), True, True, stride,
                                           ratio, per_phase)]
    targets += [("grey", p) for p in edges(shot, device_box(GREY_LINE, 1, ratio), True, False, 1,
                                           ratio, per_phase)]
    for strip in STRIPS:
        targets += [("strip", p) for p in edges(shot, device_box(strip, 1, ratio), False, True, 2,
                                                ratio, per_phase)]
        targets += [("strip", p) for p in strip_sides(shot, strip, ratio)]
    return targets


def press_all(shot, targets, panel, pointer):
    """Presses each (kind, pixel) of `targets` once with `pointer` (press(pixel), move(pixel),
    release(), in the device pixels of `shot`) and reads the hex panel. Returns (kind, pixel,
    expected text, read text) for each."""
    targets = list(dict.fromkeys(targets))  # a pixel can close one edge and open another
    expected_text = {pixel: expected(shot, kind, pixel) for kind, pixel in targets}
    anchors = {}
    for kind, pixel in targets:
        if expected_text[pixel]:
            anchors.setdefault(kind, pixel)

    def read(pixel, anchor):
        """The hex panel for a press at `pixel`. The read-out starts out empty; a pixel that
        reads empty is reached instead by a move from a press on `anchor`, a pixel of the same
        control that reads a colour, so that the change shows."""
        if expected_text[pixel]:
            pointer.press(pixel)
            got = panel.change_from("")
        else:
            pointer.press(anchor)
            panel.change_from("")
            pointer.move(pixel)
            got = panel.change_from(expected_text[anchor])
        pointer.release()
        panel.wait_for(lambda now: now == "")  # the release clears the read-out
        return got

    return [(kind, pixel, expected_text[pixel], read(pixel, anchors[kind]))
            for kind, pixel in targets]


def check_readout(shot, ratio, panel, pointer):
    """Presses every edge pixel found in `shot` (the window's device pixels) with `pointer`
    (press(pixel), move(pixel), release(), in the window's device pixels) and compares the
    hex panel with the pixel's colour. Returns the failures (a text each) and how many pixels
    were pressed; a control where no edge was found is a failure of its own."""
    targets = wheel_view_targets(shot, ratio)
    missing = [kind for kind in ("chart", "grey", "strip")
               if not any(k == kind for k, _ in targets)]
    if missing:
        return ["no edges found on the %s" % kind for kind in missing], 0
    read = press_all(shot, targets, panel, pointer)
    wrong = ["%s device pixel %s shows %s, the read-out says %r"
             % (kind, pixel, hex_text(shot.at(*pixel)), got)
             for kind, pixel, wanted, got in read if got != wanted]
    return wrong, len(read)
