#!/usr/bin/python3
"""Runs a command on a private X server and exits with its code.

Usage: on_xvfb.py [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
"""
import os
import subprocess
import sys

from x_display import start_xvfb

arguments = sys.argv[1:]
screen = {}
if arguments[:1] == ["--screen"]:
    screen, arguments = {"screen": arguments[1]}, arguments[2:]
xvfb, display = start_xvfb(**screen)
try:
    code = subprocess.run(arguments, env={**os.environ, "DISPLAY": display}).returncode
finally:
    xvfb.terminate()
    xvfb.wait()
sys.exit(code)
