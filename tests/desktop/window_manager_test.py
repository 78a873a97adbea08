#!/usr/bin/python3
"""The real program under a real window manager (openbox) on Xvfb screens of two sizes.

On a screen too low for the window, the frame's top-left corner (and so the title bar) is on the
screen; on a screen where it fits, the window opens centred.

Usage: window_manager_test.py PROGRAM COLOR_FILE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
from checks import check, verdict, wait_for  # noqa: E402
from program_facts import CLIENT_SIZE as CLIENT  # noqa: E402
from x_display import find_window, start_xvfb, stop_all  # noqa: E402

PROGRAM, COLOR_FILE = sys.argv[1], sys.argv[2]


def run(env, *args):
    return subprocess.run(args, env=env, capture_output=True, text=True).stdout


def window_manager_running(env):
    # openbox announces itself on the root window once it manages the screen.
    return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(env, "xprop", "-root",
                                                      "_NET_SUPPORTING_WM_CHECK")


def frame_extents(env, window):
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                      run(env, "xprop", "-id", window, "_NET_FRAME_EXTENTS"))
    return tuple(int(n) for n in found.groups()) if found else None  # left, right, top, bottom


def client_corner(env, window):
    info = run(env, "xwininfo", "-id", window)
    x = re.search(r"Absolute upper-left X:\s+(-?\d+)", info)
    y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)
    return (int(x.group(1)), int(y.group(1))) if x and y else None


def framed_corner(env, window):
    """The frame's top-left corner and the frame's extents, once the window manager has framed
    the window; None before."""
    extents, corner = frame_extents(env, window), client_corner(env, window)
    if not extents or not corner:
        return None
    return corner[0] - extents[0], corner[1] - extents[2], extents


def open_window(width, height, workdir, wanted):
    """The frame's corner, the frame's extents and the client's size on a screen of this size,
    once `wanted(x, y)` holds for the frame's corner, or as it is at the deadline. The program places
    the window a second time when it learns the frame's size, which under load may come
    seconds after the window manager framed it: no pause can tell that the window has stopped
    moving, so the test waits for the place it expects."""
    xvfb, display = start_xvfb(f"{width}x{height}x24")
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    processes = [xvfb]
    try:
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(wm)
        if not wait_for(lambda: window_manager_running(env), 60):
            raise RuntimeError("openbox did not start")
        program = subprocess.Popen([PROGRAM], cwd=workdir, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(program)
        window = find_window(program.pid, timeout=60, env=env)
        if not window:
            raise RuntimeError("no window on the %dx%d screen" % (width, height))
        wait_for(lambda: wanted(*(framed_corner(env, window) or (None, None))[:2]), 60)
        settled = framed_corner(env, window)
        if not settled:
            raise RuntimeError("the window manager never framed the window")
        size = re.search(r"Width:\s+(\d+)\s+Height:\s+(\d+)",
                         run(env, "xwininfo", "-id", window).replace("\n  ", " "))
        return settled[0], settled[1], settled[2], (int(size.group(1)), int(size.group(2)))
    finally:
        stop_all(processes)


def main():
    workdir = tempfile.mkdtemp(prefix="farbkreis-wm-")
    try:
        shutil.copy(COLOR_FILE, os.path.join(workdir, "ColorNames.txt"))

        # Too low: the frame starts at the top of the screen, centred across.
        centred_x = (1024 - 1) // 2 - (CLIENT[0] - 1) // 2
        x, y, extents, size = open_window(1024, 600, workdir, lambda x, y: (x, y) == (centred_x, 0))
        print(f"1024x600: frame at ({x}, {y}), extents {extents}, client {size}")
        check(size == CLIENT, "the client area keeps %d x %d" % CLIENT)
        check(extents[2] > 0, "openbox gave the window a title bar")
        check(y == 0, "on a 1024 x 600 screen the frame's top (the title bar) is on the screen")
        check(x == centred_x, "... and the window centred across")

        # The client area fits but not its frame: the program learns the frame's size only once
        # the window manager has framed it, and then moves the frame's top to the top.
        x, y, extents, size = open_window(1024, 730, workdir, lambda x, y: y == 0)
        print(f"1024x730: frame at ({x}, {y}), extents {extents}")
        check(y == 0, "on a 1024 x 730 screen the frame, once known, is moved to the top")

        # Room enough: centred, the client area's centre on the screen's.
        centred = (centred_x, (768 - 1) // 2 - (CLIENT[1] - 1) // 2)
        x, y, extents, size = open_window(1024, 768, workdir, lambda x, y: (x, y) == centred)
        print(f"1024x768: frame at ({x}, {y}), extents {extents}")
        check((x, y) == centred, "on a 1024 x 768 screen the window opens centred")
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
    verdict()
