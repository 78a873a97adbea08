#!/usr/bin/python3
"""Colour name files a user may really have, fed to the real program under an X server of
its own. Each case prepares a working folder, starts the program there and follows what it
shows: message boxes are found by caption with xdotool and answered with Return, the main
window is checked (its strips show the colours the file defines) and closed with the key E,
and the exit code is checked. Prints each case's time to its first window and the program's
peak resident memory; where a file's lines could make memory grow with the file, that peak
must stay within MEMORY_ALLOWANCE_MB of the shipped file's.

  colour_files.py PROGRAM REFERENCE_READER [CASE...]

REFERENCE_READER is color_name_reference_tool, built with the tests.
"""
import contextlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
import ppm  # noqa: E402
import program_facts  # noqa: E402
import x_display  # noqa: E402

MISSING = "missing file box"
IO_ERROR = "error box"
TOO_MANY = "too many colours box"
WINDOW = "window"
HANG_LIMIT = 20.0  # seconds; only a hang takes this long
MEMORY_ALLOWANCE_MB = 64
SHIPPED = "shipped file"
SKIPPED_EXIT_CODE = 77  # ctest's SKIP_RETURN_CODE for this script
REFERENCE_READER = [None]  # the reference reading's program, from the command line


def reference_colours(data):
    """The colours a file defines by the tests' reference reading of the format (the one the
    fuzz target holds the reader to); None when it defines more than 149."""
    out = subprocess.run([REFERENCE_READER[0]], input=data, capture_output=True,
                         check=True).stdout.decode().splitlines()
    if out[0] == "too many":
        return None
    return [tuple(int(v) for v in line.split()) for line in out[1:]]


def shipped():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "data", "ColorNames.txt"), "rb") as f:
        return f.read()


def colour_lines(n):
    return b"".join(b" c%d %d %d %d\n" % (i, i % 256, (7 * i) % 256, (13 * i) % 256)
                    for i in range(1, n + 1))


def write(folder, data):
    with open(os.path.join(folder, "ColorNames.txt"), "wb") as f:
        f.write(data)


def random_binary():
    # A fixed seed; the case asserts below that these bytes define a table, not too many.
    generator = random.Random(20240501)
    return bytes(generator.getrandbits(8) for _ in range(8192))


def write_long(folder, head, filler, megabytes, tail):
    """A colour file of `head`, `megabytes` MB of the byte `filler`, then `tail`."""
    with open(os.path.join(folder, "ColorNames.txt"), "wb") as f:
        f.write(head)
        block = filler * (1 << 20)
        for _ in range(megabytes):
            f.write(block)
        f.write(tail)


def huge_line(folder):
    # One line of 200 MB that defines one colour: the numbers come first, then letters only.
    write_long(folder, b" huge 12 34 56 ", b"x", 200, b"\n")
    return [(12, 34, 56)]


def sparse_zeros(folder, size):
    # All zero bytes: one line without a blank or a line end. Sparse, so it costs no disk.
    with open(os.path.join(folder, "ColorNames.txt"), "wb") as f:
        f.truncate(size)


def endless_name(folder):
    # A 256 MB name that never ends a line, as a writer appending without line ends leaves it;
    # its blank and numbers at the very end still define a colour.
    write_long(folder, b" ", b"n", 256, b" 10 20 30")
    return [(10, 20, 30)]


def unreadable(folder):
    # Reading /proc/self/mem from its start fails with EIO whoever we are, root included.
    os.symlink("/proc/self/mem", os.path.join(folder, "ColorNames.txt"))


# Root opens any file whatever its mode, but not a write-only kernel attribute.
WRITE_ONLY_FILE = "/sys/bus/pci/rescan"


def no_permission(folder):
    if os.geteuid() == 0:
        os.symlink(WRITE_ONLY_FILE, os.path.join(folder, "ColorNames.txt"))
        return
    write(folder, shipped())
    os.chmod(os.path.join(folder, "ColorNames.txt"), 0)


# name, preparation (returns the colours the window must show, or None), expected sequence,
# time allowed before a hang is declared, and whether peak memory is held to the shipped file's.
# The shipped file comes first: it gives the memory the others are held to.
CASES = [
    (SHIPPED, lambda d: write(d, shipped()) or reference_colours(shipped()), [WINDOW], HANG_LIMIT),
    ("missing", lambda d: [], [MISSING, WINDOW], HANG_LIMIT),
    ("empty", lambda d: write(d, b"") or [], [WINDOW], HANG_LIMIT),
    ("folder named ColorNames.txt",
     lambda d: os.mkdir(os.path.join(d, "ColorNames.txt")) or [], [MISSING, WINDOW], HANG_LIMIT),
    ("FIFO named ColorNames.txt",
     lambda d: os.mkfifo(os.path.join(d, "ColorNames.txt")) or [], [MISSING, WINDOW], HANG_LIMIT),
    ("read fails (EIO)", lambda d: unreadable(d) or [], [IO_ERROR, WINDOW], HANG_LIMIT),
    ("no read permission", lambda d: no_permission(d) or [], [IO_ERROR, WINDOW], HANG_LIMIT),
    ("149 colour lines", lambda d: write(d, colour_lines(149)) or reference_colours(colour_lines(149)),
     [WINDOW], HANG_LIMIT),
    ("150 colour lines", lambda d: write(d, colour_lines(150)), [TOO_MANY], HANG_LIMIT),
    ("10000 colour lines", lambda d: write(d, colour_lines(10000)), [TOO_MANY], HANG_LIMIT),
    ("one 200 MB line", huge_line, [WINDOW], 180.0, True),
    ("2 GB of zero bytes", lambda d: sparse_zeros(d, 2 << 30) or [], [WINDOW], 180.0, True),
    ("256 MB name, no line end", endless_name, [WINDOW], 180.0, True),
    ("random binary", lambda d: write(d, random_binary()) or reference_colours(random_binary()),
     [WINDOW], HANG_LIMIT),
    ("UTF-8 with byte-order mark",
     lambda d: write(d, b"\xef\xbb\xbf" + shipped()) or reference_colours(b"\xef\xbb\xbf" + shipped()),
     [WINDOW], HANG_LIMIT),
    ("lone CR line ends",
     lambda d: write(d, shipped().replace(b"\n", b"\r")) or reference_colours(shipped().replace(b"\n", b"\r")),
     [WINDOW], HANG_LIMIT),
]


def wait_for(proc, what, deadline):
    """Polls until a window of `what` shows; returns its id, or a string saying what
    happened instead."""
    title = {MISSING: "Fehler", IO_ERROR: "Fehler", TOO_MANY: "farbkreis",
             WINDOW: program_facts.CAPTION}[what]
    while time.monotonic() < deadline:
        # The main window must never show before a box that comes first.
        if what != WINDOW and x_display.find_window(proc.pid, 0, program_facts.CAPTION):
            return "the main window opened before the " + what
        window = x_display.find_window(proc.pid, 0, title)
        if window:
            return int(window)
        if proc.poll() is not None:
            return "the program ended with code %d while waiting for the %s" % (proc.returncode, what)
        time.sleep(0.02)
    return "no %s within the time allowed" % what


def press(window, key):
    # No window manager gives the focus; a key goes to the focused window once it has it.
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], check=False)
    subprocess.run(["xdotool", "key", key], check=False)


def strip_colours(window):
    """Distinct colours of the first strip, down its middle column."""
    picture = ppm.window_picture(window)
    left, top, width, height = program_facts.STRIPS[0]
    return {picture.at(left + width // 2, y) for y in range(top, top + height)}


main_window = [None]  # seconds from the start to the main window in the last case
peak_memory = [None]  # the last case's peak resident memory in MB, read as its window shows


def peak_resident_mb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return None


def run_case(program, name, prepare, expected, limit):
    folder = tempfile.mkdtemp(prefix="farbkreis-files-")
    try:
        colours = prepare(folder)
        if WINDOW in expected and colours is None:
            return "the case's own file defines too many colours", None
        started = time.monotonic()
        deadline = started + limit
        # Its messages go to a file: a pipe read only at the end would fill and block the
        # program, e.g. under Qt's debug logging.
        errors = tempfile.TemporaryFile()
        proc = subprocess.Popen([program], cwd=folder, stdout=subprocess.DEVNULL, stderr=errors)
        first_window = None
        main_window[0] = None
        peak_memory[0] = None
        try:
            for step in expected:
                window = wait_for(proc, step, deadline)
                if isinstance(window, str):
                    return window, first_window
                if first_window is None:
                    first_window = time.monotonic() - started
                if step == WINDOW:
                    main_window[0] = time.monotonic() - started
                    # The file has been read by now: the peak includes the reading.
                    peak_memory[0] = peak_resident_mb(proc.pid)
                    if IO_ERROR in expected:
                        # The failed read stopped the start-up before the strips were drawn:
                        # the black border picture behind them shows through.
                        want = {(0, 0, 0)}
                    elif len(colours) <= 147:
                        # Four rows per colour, 147 colours; below the last one, white.
                        want = set(colours) | ({(255, 255, 255)} if len(colours) < 147 else set())
                    else:
                        want = None  # checked below: the strip has room for 147 of them
                    matches = lambda seen: seen == want if want is not None else (
                        seen <= set(colours) and len(seen) >= len(set(colours)) - (len(colours) - 147))
                    # The window's first paint may not have reached the server yet when it
                    # maps; look again until it has, for as long as a hang may take.
                    painted_by = time.monotonic() + HANG_LIMIT
                    shown = strip_colours(window)
                    while not matches(shown) and time.monotonic() < painted_by:
                        time.sleep(0.05)
                        shown = strip_colours(window)
                    if not matches(shown):
                        return ("the strip shows %d colours, the file defines %d distinct ones"
                                % (len(shown), len(set(colours)))), first_window
                    press(window, "e")
                    code = proc.wait(timeout=max(1.0, deadline - time.monotonic()))
                    if code != 0:
                        return "exit code %d after closing the window" % code, first_window
                else:
                    press(window, "Return")
            if expected[-1] == TOO_MANY:
                code = proc.wait(timeout=max(1.0, deadline - time.monotonic()))
                if code != 1:
                    return "exit code %d instead of 1" % code, first_window
            return None, first_window
        except subprocess.TimeoutExpired:
            return "the program did not end", first_window
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            errors.seek(0)
            err = errors.read().decode(errors="replace")
            errors.close()
            if proc.returncode is not None and proc.returncode < 0 and proc.returncode != -9:
                return "the program crashed (signal %d): %s" % (-proc.returncode, err[-500:]), first_window
    finally:
        if os.path.exists(os.path.join(folder, "ColorNames.txt")) and not os.path.islink(
                os.path.join(folder, "ColorNames.txt")):
            os.chmod(os.path.join(folder, "ColorNames.txt"), 0o700)
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def own_x_server():
    """An X server of its own (see x_display) for the program, with DISPLAY pointing at it
    while the block runs."""
    xvfb, name = x_display.start_xvfb()
    os.environ["DISPLAY"] = name
    os.environ.pop("QT_QPA_PLATFORM", None)
    try:
        yield
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    REFERENCE_READER[0] = os.path.abspath(sys.argv[2])
    wanted = sys.argv[3:]
    if any(len(case) > 4 and case[4] for case in CASES if case[0] in wanted):
        wanted.append(SHIPPED)  # the memory the others are held to
    with own_x_server():
        failures = 0
        skipped = 0
        shipped_peak = None
        for name, prepare, expected, limit, *bounded in CASES:
            if wanted and name not in wanted:
                continue
            if name == "no read permission" and os.geteuid() == 0 and not os.path.exists(
                    WRITE_ONLY_FILE):
                print("%-28s skipped: root reads any file whatever its mode, and there is no %s"
                      % (name, WRITE_ONLY_FILE), flush=True)
                skipped += 1
                continue
            problem, seconds = run_case(program, name, prepare, expected, limit)
            peak = peak_memory[0]
            if name == SHIPPED:
                shipped_peak = peak
            if not problem and bounded and bounded[0]:
                if peak is None or shipped_peak is None:
                    problem = "no peak memory to compare"
                elif peak > shipped_peak + MEMORY_ALLOWANCE_MB:
                    problem = "peak memory %.0f MB, more than %d MB above the shipped file's %.0f MB" % (
                        peak, MEMORY_ALLOWANCE_MB, shipped_peak)
            first = "%.3f s" % seconds if seconds is not None else "-"
            main = "%.3f s" % main_window[0] if main_window[0] is not None else "-"
            memory = "%.0f MB" % peak if peak is not None else "-"
            print("%-28s %-38s first window %s, main window %s, peak %s  %s" % (
                name, " then ".join(expected), first, main, memory,
                "FAILED: " + problem if problem else "ok"), flush=True)
            failures += problem is not None
        # A case that cannot run here makes the whole run a skip, unless another failed.
        return 1 if failures else SKIPPED_EXIT_CODE if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
