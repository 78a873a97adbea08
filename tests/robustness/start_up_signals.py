#!/usr/bin/python3
"""A session that ends while the program starts: SIGTERM or SIGINT at each stage of start-up,
sent to the real program under an X server of its own. Each case waits for its stage (a
message box, a read under way, the main window), sends the signal and checks that the program
ends with the expected code within HANG_LIMIT and that no window at all maps after the signal
(a window shown and closed at once counts too): 0 everywhere, except 1 while the
too-many-colours box is open, whose only way on is 1.

  start_up_signals.py PROGRAM [CASE...]
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from colour_files import (HANG_LIMIT, MISSING, TOO_MANY, WINDOW, colour_lines,  # noqa: E402
                          own_x_server, shipped, wait_for, write)

READING = "read under way"
# Zero bytes that the kernel hands out without a disk: reading them all takes far longer than
# the wait for the signal to be answered.
LONG_READ_SIZE = 64 << 30


class MapWatcher:
    """Hears of every top-level window that maps on the display, however briefly it shows."""

    def __init__(self):
        self.display = display.Display()
        self.display.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()

    def maps(self):
        """How many top-level windows mapped since the last call."""
        self.display.sync()  # every event the server has sent so far is here now
        count = 0
        while self.display.pending_events():
            event = self.display.next_event()
            count += event.type == X.MapNotify and not event.override
        return count


def sparse_file(folder):
    with open(os.path.join(folder, "ColorNames.txt"), "wb") as f:
        f.truncate(LONG_READ_SIZE)


def wait_for_reading(proc, deadline):
    """Polls until the program has read part, but not all, of its colour file."""
    fds = "/proc/%d/fd" % proc.pid
    while time.monotonic() < deadline and proc.poll() is None:
        try:
            for fd in os.listdir(fds):
                if os.readlink(os.path.join(fds, fd)).endswith("/ColorNames.txt"):
                    with open("/proc/%d/fdinfo/%s" % (proc.pid, fd)) as info:
                        position = int(info.readline().split()[1])
                    if 0 < position < LONG_READ_SIZE:
                        return True
        except (FileNotFoundError, ProcessLookupError, ValueError, IndexError):
            pass
        time.sleep(0.01)
    return False


# name, preparation of the working folder, stage to wait for, signal, expected exit code
CASES = [
    ("TERM in the missing-file box", lambda d: None, MISSING, signal.SIGTERM, 0),
    ("INT in the missing-file box", lambda d: None, MISSING, signal.SIGINT, 0),
    ("TERM in the too-many box", lambda d: write(d, colour_lines(150)), TOO_MANY, signal.SIGTERM, 1),
    ("INT in the too-many box", lambda d: write(d, colour_lines(150)), TOO_MANY, signal.SIGINT, 1),
    ("TERM during a long read", sparse_file, READING, signal.SIGTERM, 0),
    ("INT during a long read", sparse_file, READING, signal.SIGINT, 0),
    ("TERM in the main window", lambda d: write(d, shipped()), WINDOW, signal.SIGTERM, 0),
]


def run_case(watcher, program, prepare, stage, sig, expected_code):
    folder = tempfile.mkdtemp(prefix="farbkreis-signals-")
    proc = None
    try:
        prepare(folder)
        deadline = time.monotonic() + HANG_LIMIT
        proc = subprocess.Popen([program], cwd=folder, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        if stage == READING:
            if not wait_for_reading(proc, deadline):
                return "the read was never seen under way"
        else:
            window = wait_for(proc, stage, deadline)
            if isinstance(window, str):
                return window
        watcher.maps()
        proc.send_signal(sig)
        try:
            proc.wait(timeout=HANG_LIMIT)
        except subprocess.TimeoutExpired:
            return "still running %.0f s after the signal" % HANG_LIMIT
        if watcher.maps():
            return "a window showed after the signal"
        if proc.returncode != expected_code:
            return "exit code %d, expected %d" % (proc.returncode, expected_code)
        return None
    finally:
        if proc is not None and proc.poll() is None:
            proc.kill()
            proc.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    wanted = sys.argv[2:]
    with own_x_server():
        watcher = MapWatcher()
        failures = 0
        for name, prepare, stage, sig, code in CASES:
            if wanted and name not in wanted:
                continue
            problem = run_case(watcher, program, prepare, stage, sig, code)
            print("%-32s %s" % (name, "FAILED: " + problem if problem else "ok"), flush=True)
            failures += problem is not None
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
