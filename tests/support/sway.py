"""sway, headless, as a Wayland compositor at a fractional scale for one test: one output of a
given size in device pixels, drawn with pixman so that screenshots (grim) hold exactly what the
clients committed, and no input device (a virtual pointer client gives the seat its pointer).
Its sockets live in the caller's private runtime folder."""
import glob
import json
import os
import subprocess
import time

OUTPUT = "HEADLESS-1"


class Sway:
    def __init__(self, runtime_dir, device_size, scale, log_path):
        self.runtime_dir = runtime_dir
        self.scale = scale
        self.logical_size = (device_size[0] / scale, device_size[1] / scale)
        config = os.path.join(runtime_dir, "sway.conf")
        with open(config, "w") as f:
            f.write("output %s resolution %dx%d scale %g\n" % (OUTPUT, *device_size, scale))
            f.write("default_border none\ndefault_floating_border none\nxwayland disable\n")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, WLR_BACKENDS="headless",
                   WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        for name in ("WAYLAND_DISPLAY", "SWAYSOCK", "DISPLAY"):
            env.pop(name, None)
        with open(log_path, "wb") as log:
            self.process = subprocess.Popen(["sway", "-c", config], env=env, stdout=log,
                                            stderr=subprocess.STDOUT)
        self.env = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and self.process.poll() is None:
            sockets = [path for path in glob.glob(os.path.join(runtime_dir, "wayland-*"))
                       if not path.endswith(".lock")]
            ipc = glob.glob(os.path.join(runtime_dir, "sway-ipc.*.sock"))
            if sockets and ipc:
                self.env = dict(env, WAYLAND_DISPLAY=os.path.basename(sockets[0]),
                                SWAYSOCK=ipc[0])
                if self.outputs():
                    return
            time.sleep(0.1)
        with open(log_path, errors="replace") as log:
            self.failure = log.read().strip()[-600:]

    def running(self):
        return self.env is not None and self.process.poll() is None

    def msg(self, *args):
        return subprocess.run(["swaymsg", *args], env=self.env, capture_output=True,
                              text=True).stdout

    def outputs(self):
        try:
            return json.loads(self.msg("-t", "get_outputs"))
        except ValueError:
            return []

    def window_rect(self, app_id):
        """The logical (x, y, width, height) of the window with `app_id`, or None."""
        try:
            tree = json.loads(self.msg("-t", "get_tree"))
        except ValueError:
            return None
        nodes = [tree]
        while nodes:
            node = nodes.pop()
            if node.get("app_id") == app_id:
                rect = node["rect"]
                return rect["x"], rect["y"], rect["width"], rect["height"]
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return None

    def screenshot(self):
        """The whole output in device pixels, as a PPM picture's bytes."""
        return subprocess.run(["grim", "-o", OUTPUT, "-t", "ppm", "-"], env=self.env,
                              capture_output=True, check=True).stdout

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class VirtualPointer:
    """The virtual_pointer client (virtual_pointer.c): the seat's pointer, at logical layout
    positions."""

    def __init__(self, binary, sway):
        self.process = subprocess.Popen(
            [binary, "%r" % sway.logical_size[0], "%r" % sway.logical_size[1]], env=sway.env,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        if self.process.stdout.readline().strip() != "ready":
            raise RuntimeError("the virtual pointer did not start")

    def command(self, line):
        self.process.stdin.write(line + "\n")
        if self.process.stdout.readline().strip() != "ok":
            raise RuntimeError("the virtual pointer failed at %r" % line)

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=10)
