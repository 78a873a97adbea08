"""A Wayland compositor (weston) running as an ordinary client of a private X server, so that a
test can drive a Wayland program with xdotool's pointer and keys and read its pixels with
`import -window root` (pixman draws exactly what the clients committed)."""
import os
import subprocess
import time


def start_weston(display, runtime_dir, width=1200, height=900):
    """Starts weston on `display` with its socket in `runtime_dir` (a private 0700 folder).
    Returns the process, the socket's name for WAYLAND_DISPLAY and weston's X window."""
    socket = "weston-%d" % os.getpid()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir)
    env.pop("WAYLAND_DISPLAY", None)
    weston = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={width}",
         f"--height={height}", f"--socket={socket}", "--idle-time=0"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and weston.poll() is None:
        window = subprocess.run(["xdotool", "search", "--class", "weston"], env=env,
                                capture_output=True, text=True).stdout.split()
        if window and os.path.exists(os.path.join(runtime_dir, socket)):
            # The shell draws its panel last; a client mapped before it may be placed twice.
            time.sleep(1.0)
            return weston, socket, window[0]
        time.sleep(0.1)
    weston.kill()
    weston.wait()
    raise RuntimeError("weston did not start")
