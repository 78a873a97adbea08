#!/usr/bin/python3
"""Runs a command beside a Wayland compositor of its own and exits with its code: weston, as an
ordinary client of a private X server (see weston.py). The command finds the compositor in
WAYLAND_DISPLAY and XDG_RUNTIME_DIR, the X server in DISPLAY (for xdotool's pointer and keys and
for `import -window root`, which shows the compositor's output at the screen's top-left corner)
and weston's X window in WESTON_WINDOW; the output's size is WESTON_OUTPUT, WIDTHxHEIGHT.

Usage: on_weston.py COMMAND [ARGUMENT...]
"""
import os
import shutil
import subprocess
import sys
import tempfile

from weston import start_weston
from x_display import start_xvfb, stop_all

OUTPUT = (1200, 900)

xvfb, display = start_xvfb("%dx%dx24" % (OUTPUT[0] + 100, OUTPUT[1] + 100))
processes = [xvfb]
runtime_dir = tempfile.mkdtemp(prefix="farbkreis-weston-")
os.chmod(runtime_dir, 0o700)
try:
    weston, socket, window = start_weston(display, runtime_dir, *OUTPUT)
    processes.append(weston)
    code = subprocess.run(sys.argv[1:], env={
        **os.environ, "DISPLAY": display, "WAYLAND_DISPLAY": socket,
        "XDG_RUNTIME_DIR": runtime_dir, "WESTON_WINDOW": window,
        "WESTON_OUTPUT": "%dx%d" % OUTPUT}).returncode
finally:
    stop_all(processes)
    shutil.rmtree(runtime_dir, ignore_errors=True)
sys.exit(code)
