#!/usr/bin/python3
"""Start-up time and peak memory of a desktop program under an X display.

Start-up: from the moment the program is started to the moment the X server maps its first
top-level window (MapNotify on the root window), and to its first frame, the program's first
drawing into that window (the root window's damage; the X server must not composite). Peak
memory: VmHWM of the process, read once its window has been shown for a while, just before
it is closed.

  startup.py time   --runs N --warmup W --cwd DIR -- PROGRAM ARGS...
  startup.py memory --runs N --settle S --close key:e|term --cwd DIR -- PROGRAM ARGS...
  startup.py shot   --out FILE.ppm --cwd DIR -- PROGRAM ARGS...
  startup.py rounds --runs N --warmup W --memory-runs M --settle S --plan FILE --out DIR

Prints one line of JSON; rounds writes NAME.time.json and NAME.memory.json (as time and memory
print them) into DIR for each program of the plan, which it starts in turn, run after run, so
that a change in the machine's load falls on all of them alike. A line of the plan:
NAME, the close (as --close), the working folder, the environment to add (NAME=VALUE items
separated by blanks, or -) and the program with its arguments, separated by tabs.
Needs DISPLAY and python3-xlib.
"""
import argparse
import json
import os
import random
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import ppm  # noqa: E402


def start_and_wait_for_map(argv, cwd, timeout, env=None):
    """Starts argv; returns (process, seconds to first map, window) or raises on timeout."""
    proc, mapped, window, _ = _start(argv, cwd, timeout, env, first_frame=False)
    return proc, mapped, window


def start_and_time(argv, cwd, timeout, env=None):
    """Starts argv; returns (process, seconds to first map, seconds to first frame) or raises
    on timeout. The first frame is the program's first drawing into the mapped window: what
    a user sees of it, which a compositing desktop shows no earlier."""
    proc, mapped, _, frame = _start(argv, cwd, timeout, env, first_frame=True)
    return proc, mapped, frame


def _start(argv, cwd, timeout, env, first_frame):
    disp = display.Display()
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    # With no compositor every window draws into the screen, so the root window's damage
    # reports each program's drawing; the map itself draws nothing (Qt and GTK windows have
    # no background for the server to paint). The damage object ends with the connection.
    if first_frame:
        disp.damage_query_version()  # the extension answers nothing else before it
        root.damage_create(damage.DamageReportRawRectangles)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    started = time.perf_counter()
    proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    fd = disp.fileno()
    deadline = started + timeout
    mapped = window = area = None
    try:
        while True:
            while disp.pending_events():
                event = disp.next_event()
                if mapped is None and event.type == X.MapNotify and not event.override:
                    mapped = time.perf_counter()
                    window = event.window
                    if not first_frame:
                        return proc, mapped - started, window.id, None
                    geometry = window.get_geometry()
                    area = (geometry.x, geometry.y, geometry.width, geometry.height)
                elif area and event.type == disp.extension_event.DamageNotify:
                    if _overlap(area, event.area):
                        return proc, mapped - started, window.id, time.perf_counter() - started
            if proc.poll() is not None:
                what = "drawing into its window" if mapped else "mapping a window"
                raise RuntimeError(f"{argv[0]} ended with code {proc.returncode} before {what}")
            left = deadline - time.perf_counter()
            if left <= 0:
                stop(proc)
                what = "drew nothing into its window" if mapped else "mapped no window"
                raise RuntimeError(f"{argv[0]} {what} within {timeout} s")
            select.select([fd], [], [], min(left, 0.05))
    finally:
        disp.close()


def _overlap(box, rectangle):
    x, y, width, height = box
    return (rectangle.x < x + width and x < rectangle.x + rectangle.width
            and rectangle.y < y + height and y < rectangle.y + rectangle.height)


def stop(proc):
    if proc.poll() is None:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()


def child_pid(pid):
    out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True,
                         text=True).stdout.split()
    return int(out[0]) if out else None


def peak_kb(pid):
    """Largest VmHWM among the process and its children (a launcher may exec or fork)."""
    best = 0
    pids = [pid]
    try:
        out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True,
                             text=True).stdout
        pids += [int(p) for p in out.split()]
    except OSError:
        pass
    for p in pids:
        try:
            with open(f"/proc/{p}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        best = max(best, int(line.split()[1]))
        except OSError:
            pass
    return best


def memory_run(argv, args, cwd=None, close=None, env=None):
    """Peak memory of one run that starts argv, shows its window and is closed."""
    cwd = cwd or args.cwd
    close = close or args.close
    # GNU time reports the maximum resident set of the program after it has ended; VmHWM
    # read while the window is up says the same from inside and needs no clean exit.
    with tempfile.NamedTemporaryFile("r", suffix=".maxrss") as report:
        proc, seconds, window = start_and_wait_for_map(
            ["/usr/bin/time", "-f", "%M", "-o", report.name] + argv, cwd, args.timeout, env)
        time.sleep(args.settle)
        kb = peak_kb(proc.pid)
        child = child_pid(proc.pid)
        if close.startswith("key:"):
            # With no window manager nobody gives the window the focus; keys need it.
            subprocess.run(["xdotool", "windowfocus", str(window)], check=False)
            time.sleep(0.1)
            subprocess.run(["xdotool", "key", close[4:]], check=False)
        elif child:
            os.kill(child, signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        closed = proc.poll() is not None
        stop(proc)
        text = report.read().strip().splitlines()
        maxrss = int(text[-1]) if closed and text and text[-1].isdigit() else None
        exit_note = text[0] if text and not text[0].isdigit() else ""
    return {"vmhwm_kb": kb, "maxrss_kb": maxrss, "map_ms": seconds * 1000.0,
            "closed": closed, "note": exit_note}


def time_figures(times, frames):
    return {"median_ms": statistics.median(times), "min_ms": min(times), "max_ms": max(times),
            "runs": len(times), "all_ms": [round(t, 1) for t in times],
            "frame_median_ms": statistics.median(frames), "frame_min_ms": min(frames),
            "frame_max_ms": max(frames),
            "all_frame_ms": [round(t, 1) for t in frames]}


def memory_figures(runs):
    # A few hundred KiB move from run to run (fonts, the X server's answers): the median
    # of several runs is the figure.
    vmhwm = [run["vmhwm_kb"] for run in runs]
    maxrss = [run["maxrss_kb"] for run in runs if run["maxrss_kb"] is not None]
    return {"vmhwm_kb": round(statistics.median(vmhwm)), "all_vmhwm_kb": vmhwm,
            "maxrss_kb": round(statistics.median(maxrss)) if maxrss else None,
            "runs": len(runs), "closed": all(run["closed"] for run in runs),
            "note": "; ".join(sorted({run["note"] for run in runs} - {""}))}


def read_plan(path):
    plan = []
    with open(path) as lines:
        for line in lines:
            if not line.strip():
                continue
            name, close, cwd, extra, *argv = line.rstrip("\n").split("\t")
            env = dict(os.environ)
            if extra != "-":
                env.update(item.split("=", 1) for item in extra.split())
            plan.append({"name": name, "close": close, "cwd": cwd, "env": env, "argv": argv})
    return plan


def rounds(args):
    """Start-up times and then peak memory of every program of the plan, one run of each in
    turn."""
    plan = read_plan(args.plan)

    def in_turn(run):
        # A new order each round, the same in every bench run, so that no program always
        # follows the same one (the peers take a while to tear down). Starting each round one
        # program further on would keep nearly every program behind the same neighbour.
        return random.Random(run).sample(plan, len(plan))

    times = {entry["name"]: [] for entry in plan}
    frames = {entry["name"]: [] for entry in plan}
    for run in range(args.warmup + args.runs):
        for entry in in_turn(run):
            proc, mapped, frame = start_and_time(entry["argv"], entry["cwd"], args.timeout,
                                                 entry["env"])
            stop(proc)
            if run >= args.warmup:
                times[entry["name"]].append(mapped * 1000.0)
                frames[entry["name"]].append(frame * 1000.0)
    memory = {entry["name"]: [] for entry in plan}
    for run in range(max(1, args.memory_runs)):
        for entry in in_turn(run):
            memory[entry["name"]].append(memory_run(entry["argv"], args, entry["cwd"],
                                                    entry["close"], entry["env"]))
    for entry in plan:
        name = entry["name"]
        with open(os.path.join(args.out, f"{name}.time.json"), "w") as out:
            json.dump(time_figures(times[name], frames[name]), out)
        with open(os.path.join(args.out, f"{name}.memory.json"), "w") as out:
            json.dump(memory_figures(memory[name]), out)


def chart_colours(path):
    """Distinct colours of the chart area (window columns 1..673, rows 25..697) other than
    white and Cream: the named colours drawn as markers in the named view."""
    picture = ppm.read_file(path)
    seen = {picture.at(x, y) for y in range(25, min(698, picture.height))
            for x in range(1, min(674, picture.width))}
    seen.discard((255, 255, 255))
    seen.discard((255, 251, 240))
    return len(seen)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["time", "memory", "shot", "rounds"])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--settle", type=float, default=1.0)
    parser.add_argument("--close", default="term")
    parser.add_argument("--cwd", default=os.getcwd())
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--out")
    parser.add_argument("--memory-runs", type=int, default=9)
    parser.add_argument("--plan")
    split = sys.argv.index("--") if "--" in sys.argv else len(sys.argv)
    args = parser.parse_args(sys.argv[1:split])
    argv = sys.argv[split + 1:]
    if not argv and args.mode != "rounds":
        parser.error("the program to start follows --")
    if args.mode == "rounds" and not (args.plan and args.out):
        parser.error("rounds needs --plan and --out")

    if args.mode == "time":
        times, frames = [], []
        for run in range(args.warmup + args.runs):
            proc, mapped, frame = start_and_time(argv, args.cwd, args.timeout)
            stop(proc)
            if run >= args.warmup:
                times.append(mapped * 1000.0)
                frames.append(frame * 1000.0)
        print(json.dumps(time_figures(times, frames)))
    elif args.mode == "memory":
        print(json.dumps(memory_figures([memory_run(argv, args) for _ in range(max(1, args.runs))])))
    elif args.mode == "rounds":
        rounds(args)
    else:
        proc, seconds, window = start_and_wait_for_map(argv, args.cwd, args.timeout)
        # The screenshot is taken at once: what is on screen at map time is what counts.
        subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:" + args.out], check=True)
        stop(proc)
        print(json.dumps({"window": window, "map_ms": seconds * 1000.0, "shot": args.out,
                          "chart_colours": chart_colours(args.out)}))


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print(json.dumps({"error": str(error)}))
        print(f"startup.py: {error}", file=sys.stderr)
        sys.exit(1)
