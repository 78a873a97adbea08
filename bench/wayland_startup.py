#!/usr/bin/python3
"""Start-up and peak memory of Qt programs as Wayland clients of sway (headless, pixman), at
each scale given, the programs taken in turn run after run.

  wayland_startup.py --runs N --warmup W --memory-runs M --scales 1,1.25 \
      --program NAME=DIR:PATH ... [--against NAME]

Start-up: from the program's start to its first frame at the final scale, the first buffer
committed for its window at 700·S × 720·S device pixels (WAYLAND_DEBUG=client prints every
request with the time; the first buffer of a fractional scale is at the output's whole scale,
which the compositor scales down, and is not counted). Peak memory: VmHWM once the window has
been up for a while, in runs without the debug output. Prints one line a program and scale
with the medians, and each program's figures as a multiple of the --against program's.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import program_facts  # noqa: E402
from wayland_desktops import Sway  # noqa: E402

# libwayland stamps each line with the wall clock in microseconds, cut to 32 bits, in ms.
STAMP = re.compile(r"^\[\s*(\d+)\.(\d{3})\]")
WRAP_US = 1 << 32
CREATE = re.compile(r"create_buffer\(new id wl_buffer#(\d+), \d+, (\d+), (\d+),")
ATTACH = re.compile(r"-> wl_surface#(\d+)\.attach\(wl_buffer#(\d+),")
COMMIT = re.compile(r"-> wl_surface#(\d+)\.commit\(\)")


def wall_us():
    return (time.time_ns() // 1000) % WRAP_US


def first_final_frame_ms(log_path, start_us, size):
    """Milliseconds from start to the first commit of a surface with a buffer of `size`."""
    sizes, attached = {}, {}
    with open(log_path, errors="replace") as log:
        for line in log:
            if (m := CREATE.search(line)):
                sizes[m[1]] = (int(m[2]), int(m[3]))
            elif (m := ATTACH.search(line)):
                attached[m[1]] = m[2]
            elif (m := COMMIT.search(line)) and sizes.get(attached.pop(m[1], None)) == size:
                stamp = STAMP.match(line)
                us = int(stamp[1]) * 1000 + int(stamp[2])
                return ((us - start_us) % WRAP_US) / 1000.0
    return None


def vmhwm_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def run_once(sway, program, work, debug, settle):
    env = dict(os.environ, QT_QPA_PLATFORM="wayland",
               WAYLAND_DISPLAY=os.path.join(sway.runtime_dir, sway.socket))
    if debug:
        env["WAYLAND_DEBUG"] = "client"
    log_path = os.path.join(work, "client.log")
    directory, path = program
    with open(log_path, "w") as log:
        start = wall_us()
        process = subprocess.Popen([path], cwd=directory, env=env, stdout=subprocess.DEVNULL,
                                   stderr=log)
        time.sleep(settle)
        kb = vmhwm_kb(process.pid)
        process.terminate()
        process.wait()
    size = tuple(round(side * sway.scale) for side in program_facts.CLIENT_SIZE)
    return (first_final_frame_ms(log_path, start, size) if debug else None), kb


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--memory-runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=1.5)
    parser.add_argument("--scales", default="1,1.25")
    parser.add_argument("--program", action="append", required=True)
    parser.add_argument("--against")
    args = parser.parse_args()
    programs = {}
    for item in args.program:
        name, _, rest = item.partition("=")
        directory, _, path = rest.partition(":")
        programs[name] = (directory, path)
    work = tempfile.mkdtemp(prefix="farbkreis-wayland-bench-")
    try:
        return measure(args, programs, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def measure(args, programs, work):
    for scale in (float(s) for s in args.scales.split(",")):
        sway = Sway(scale, (2520, 1680), None, work)
        try:
            try:
                sway.start()
            except RuntimeError as error:
                # Debian 12's sway, for one, refuses to run as root.
                print("   skipped: sway did not start: " + str(error).splitlines()[-1])
                return 0
            frames = {name: [] for name in programs}
            memory = {name: [] for name in programs}
            for run in range(args.warmup + args.runs):
                for name, program in programs.items():
                    ms, _ = run_once(sway, program, work, True, args.settle)
                    if run >= args.warmup and ms is not None:
                        frames[name].append(ms)
            for run in range(args.memory_runs):
                for name, program in programs.items():
                    memory[name].append(run_once(sway, program, work, False, args.settle)[1])
        finally:
            sway.stop()
        base = args.against
        for name in programs:
            if not frames[name]:
                print("   %-10s at %g: no buffer of 700·S × 720·S committed (a Qt before 6.5 "
                      "draws at whole scales only)" % (name, scale))
                continue
            ms, kb = statistics.median(frames[name]), statistics.median(memory[name])
            line = ("   %-10s at %-4g first frame at the final scale %6.1f ms (min %.1f, max "
                    "%.1f, %d runs), peak memory %.1f MB"
                    % (name, scale, ms, min(frames[name]), max(frames[name]), len(frames[name]),
                       kb / 1024))
            if base and name != base and frames[base]:
                time_ratio = ms / statistics.median(frames[base])
                memory_ratio = kb / statistics.median(memory[base])
                line += ("; %.2fx %s's time (aim 1.15x: %s), %.2fx its memory (aim 1.10x: %s)"
                         % (time_ratio, base, "met" if time_ratio <= 1.15 else "MISSED",
                            memory_ratio, "met" if memory_ratio <= 1.10 else "MISSED"))
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
