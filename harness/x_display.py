"""A private X server and the program's windows on it, for the real-window tests."""
import os
import subprocess
import time


def start_xvfb(screen="1024x768x24", command=None):
    """Starts Xvfb on a display it picks itself, so that parallel tests never collide. Returns
    the server's process and the display's name. -noreset keeps the root window's properties
    (a window manager's among them) when the last client goes. `command`, if given, turns the
    command line into the one to run and its environment (e.g. inside another Debian root)."""
    read_fd, write_fd = os.pipe()
    args = ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp",
            "-noreset"]
    args, env = command(args) if command else (args, None)
    xvfb = subprocess.Popen(args, env=env, pass_fds=[write_fd], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        display += chunk
    os.close(read_fd)
    return xvfb, ":" + display.decode().strip()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=True).stdout


def find_window(pid, timeout=10.0, title=None, env=None):
    """The first window that process `pid` shows (whose title is exactly `title`, if given),
    waited for up to `timeout` seconds; None if none shows. Looks at least once. `env` is the
    environment that names the display, if not this process's."""
    deadline = time.monotonic() + timeout
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               env=env, capture_output=True, text=True).stdout.split()
        for window in found:
            if title is None or window_title(window, env) == title:
                return window
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.05)


def window_title(window, env=None):
    """The window's title, or None once the window is gone."""
    name = subprocess.run(["xdotool", "getwindowname", str(window)], env=env,
                          capture_output=True, text=True)
    return name.stdout.rstrip("\n") if name.returncode == 0 else None


def stop_all(processes):
    """Ends the test's own processes, the last started first: asked, then killed after 5 s."""
    for process in reversed(processes):
        if process.poll() is not None:
            continue
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
