#!/usr/bin/python3
"""Runs a command on a private X server and exits with its code.

Usage: on_xvfb.py COMMAND [ARGUMENT...]
"""
import os
import subprocess
import sys

from x_display import start_xvfb

xvfb, display = start_xvfb()
try:
    code = subprocess.run(sys.argv[1:], env={**os.environ, "DISPLAY": display}).returncode
finally:
    xvfb.terminate()
    xvfb.wait()
sys.exit(code)
