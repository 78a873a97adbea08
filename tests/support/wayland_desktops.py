"""Headless Wayland desktops for running the program as their users see it: sway, KWin and
mutter, each on one virtual output at a given scale, with a pointer the caller moves to any
logical position (fractions too), the window placed at a logical position, and screenshots in
device pixels. Runs under /usr/bin/python3 on a session bus the caller starts
(dbus-run-session), as root is fine; each desktop keeps its socket in its own runtime folder.
The suite's test under sway and the Wayland start-up benchmark use Sway; the measuring script
(tests/desktop/wayland_desktop_measure.py) all three.

Every desktop has:
  start() / stop()           stop() also removes the runtime folder
  socket                     the Wayland display's name (WAYLAND_DISPLAY)
  logical_size               the output's size in logical pixels
  place(app_id, x, y)        puts the program's window at logical (x, y)
  window_rect(app_id)        the window's logical (x, y, width, height) as the desktop has it
  screenshot()               ppm.Picture of the whole output in device pixels
  move(x, y), press(), release()   the pointer, in logical coordinates
"""
import json
import os
import shutil
import subprocess
import tempfile
import time

import checks
import ppm
import x_display


def wait_for(condition, timeout, what):
    found = checks.wait_for(condition, timeout)
    if not found:
        raise RuntimeError("timed out waiting for " + what)
    return found


class Pointer:
    """The wayland_pointer client (wayland_pointer.c), one command at a time."""

    def __init__(self, binary, desktop, logical_size):
        args, env = desktop.command([binary, "%g" % logical_size[0], "%g" % logical_size[1]])
        self.process = subprocess.Popen(args, env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        ready = self.process.stdout.readline()
        if not ready.startswith("ready"):
            raise RuntimeError("the pointer client did not start")
        self.kind = ready.split()[1]

    def command(self, line):
        self.process.stdin.write(line + "\n")
        answer = self.process.stdout.readline()
        if answer.strip() != "ok":
            raise RuntimeError("the pointer client failed at %r" % line)

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=5)


class Desktop:
    name = ""

    def __init__(self, scale, device_size, pointer_binary, log_dir, root=None):
        """`pointer_binary` is the built wayland_pointer, or None where nothing needs a pointer
        (sway only)."""
        self.root = root
        self.scale = scale
        self.device_size = device_size
        self.logical_size = (device_size[0] / scale, device_size[1] / scale)
        self.pointer_binary = pointer_binary
        self.log_dir = log_dir
        self.runtime_dir = tempfile.mkdtemp(prefix="farbkreis-%s-" % self.name,
                                            dir=os.path.join(root, "tmp") if root else None)
        os.chmod(self.runtime_dir, 0o700)
        # The same folder as the desktop's own processes see it.
        self.inner_runtime_dir = ("/" + os.path.relpath(self.runtime_dir, root) if root
                                  else self.runtime_dir)
        self.socket = "%s-%d" % (self.name, os.getpid())
        self.processes = []
        self.pointer = None
        self.empty = None  # a screenshot before any window shows

    def env(self, **more):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=self.socket)
        env.pop("DISPLAY", None)
        env.update(more)
        return env

    def command(self, args, **env):
        """A command line and environment for the desktop's own tools (the compositor, its
        control and screenshot tools, the pointer client). With a `root` they run in that
        Debian root, and only the program runs out here, reaching the desktop through the
        shared runtime folder."""
        env = dict(env, XDG_RUNTIME_DIR=self.inner_runtime_dir)
        if "WAYLAND_DISPLAY" not in env:
            env["WAYLAND_DISPLAY"] = self.socket
        if not self.root:
            full = self.env()
            full.update(env)
            return args, {k: v for k, v in full.items() if v is not None}
        settings = ["PATH=/usr/sbin:/usr/bin:/sbin:/bin", "HOME=/root"]
        settings += ["%s=%s" % (k, v) for k, v in env.items() if v is not None]
        return ["chroot", self.root, "env", "-i", *settings, *args], None

    def run(self, args, check=True, timeout=None, **env):
        line, environment = self.command(args, **env)
        return subprocess.run(line, env=environment, capture_output=True, check=check,
                              timeout=timeout).stdout

    def log(self, what):
        return open(os.path.join(self.log_dir, "%s-%s.log" % (self.name, what)), "ab")

    def wait_for_socket(self, process):
        wait_for(lambda: process.poll() is not None or
                 os.path.exists(os.path.join(self.runtime_dir, self.socket)), 30,
                 self.name + "'s socket")
        if process.poll() is not None:
            raise RuntimeError("%s ended with %d at start" % (self.name, process.returncode))

    def start_pointer(self):
        self.pointer = Pointer(self.pointer_binary, self, self.logical_size)

    def move(self, x, y):
        self.pointer.command("move %.6f %.6f" % (x, y))

    def park_pointer(self):
        """The pointer to the output's far corner, away from the window: some desktops draw
        it into their screenshots."""
        self.move(self.logical_size[0] - 2, self.logical_size[1] - 2)

    def press(self):
        self.pointer.command("press")

    def release(self):
        self.pointer.command("release")

    def stop(self):
        if self.pointer:
            self.pointer.stop()
        x_display.stop_all(self.processes)
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


class Sway(Desktop):
    """sway (wlroots) headless with the pixman renderer; the pointer is a virtual pointer."""
    name = "sway"

    def start(self):
        config = os.path.join(self.runtime_dir, "config")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 resolution %dx%d scale %g\n" % (*self.device_size,
                                                                       self.scale))
            f.write("default_border none\ndefault_floating_border none\nxwayland disable\n")
            f.write("for_window [app_id=\".*\"] floating enable\n")
        args, env = self.command(
            ["sway", "-c", os.path.join(self.inner_runtime_dir, "config")],
            WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
            WAYLAND_DISPLAY=None)
        sway = subprocess.Popen(args, env=env, stdout=self.log("out"), stderr=subprocess.STDOUT)
        self.processes.append(sway)
        # sway names its socket itself: wayland-N in the runtime folder.
        found = wait_for(lambda: [n for n in os.listdir(self.runtime_dir)
                                  if n.startswith("wayland-") and not n.endswith(".lock")]
                         or sway.poll() is not None, 30, "sway's socket")
        if sway.poll() is not None:
            sway.wait()
            # What it said, for the caller to tell why (some refuse to run as root).
            with open(os.path.join(self.log_dir, "sway-out.log"), errors="replace") as log:
                said = log.read().strip()[-600:]
            raise RuntimeError("sway ended with %d at start: %s" % (sway.returncode, said))
        self.socket = found[0]
        self.ipc = wait_for(lambda: [os.path.join(self.inner_runtime_dir, n)
                                     for n in os.listdir(self.runtime_dir)
                                     if n.startswith("sway-ipc")], 30, "sway's IPC socket")[0]
        if self.pointer_binary:
            self.start_pointer()
            self.park_pointer()
        self.empty = self.screenshot()

    def swaymsg(self, *args):
        return self.run(["swaymsg", "-s", self.ipc, *args]).decode()

    def _node(self, app_id):
        def walk(node):
            if node.get("app_id") == app_id:
                return node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = walk(child)
                if found:
                    return found
            return None
        return walk(json.loads(self.swaymsg("-t", "get_tree")))

    def place(self, app_id, x, y):
        self.swaymsg('[app_id="%s"] move absolute position %d %d' % (app_id, round(x), round(y)))

    def window_rect(self, app_id):
        node = self._node(app_id)
        if not node:
            return None
        rect = node["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def screenshot(self):
        return ppm.Picture(self.run(["grim", "-t", "ppm", "-"]))


class KWin(Desktop):
    """KWin with its output a window of a private X server (its nested X11 backend; its
    virtual backend composites with QPainter there too, and then offers no screenshots). The
    pointer is KWin's fake input, the window is placed by a KWin script and screenshots are the
    X window's pixels. Permission checks are off so that a plain client may use the fake input.
    `kwin` is a copy of kwin_wayland without the file capability a container refuses to execute,
    in a folder of its own: KWin loads its own Qt platform only under the name kwin_wayland."""
    name = "kwin"

    def __init__(self, *args, kwin="kwin_wayland", **kwargs):
        super().__init__(*args, **kwargs)
        self.kwin = kwin

    def start(self):
        xvfb, self.x_display = x_display.start_xvfb(
            "%dx%dx24" % (self.device_size[0] + 64, self.device_size[1] + 64), self.command)
        self.processes.append(xvfb)
        args, env = self.command(
            [self.kwin, "--x11-display", self.x_display, "--width",
             str(round(self.logical_size[0])), "--height", str(round(self.logical_size[1])),
             "--scale", "%g" % self.scale, "--socket", self.socket, "--no-lockscreen",
             "--no-global-shortcuts", "--no-kactivities"],
            KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", QT_QPA_PLATFORM=None, WAYLAND_DISPLAY=None,
            DISPLAY=self.x_display, HOME=self.inner_runtime_dir,  # where it keeps its settings
            DBUS_SESSION_BUS_ADDRESS=os.environ.get("DBUS_SESSION_BUS_ADDRESS"))
        kwin = subprocess.Popen(args, env=env, stdout=self.log("out"), stderr=subprocess.STDOUT)
        self.processes.append(kwin)
        self.wait_for_socket(kwin)
        import dbus
        self.bus = dbus.SessionBus()
        wait_for(lambda: self.bus.name_has_owner("org.kde.KWin"), 30, "KWin on the bus")
        # The nested backend sizes its window by --scale but leaves the output at scale 1:
        # set the scale as the desktop's display settings do.
        self.run(["kscreen-doctor", "output.1.scale.%g" % self.scale], QT_QPA_PLATFORM="wayland")
        wait_for(lambda: b"Scale: \x1b[0;0m%g\n" % self.scale in self.run(
            ["kscreen-doctor", "-o"], QT_QPA_PLATFORM="wayland"), 10, "the output's scale")
        self.start_pointer()
        self.park_pointer()
        self.empty = self.screenshot()

    def run_script(self, code):
        """Runs a KWin script; what it print()s comes back as lines."""
        import dbus
        marker = "farbkreis-%d" % time.monotonic_ns()
        path = os.path.join(self.runtime_dir, marker + ".js")
        with open(path, "w") as f:
            f.write(code.replace("print(", "print('%s', " % marker))
        scripting = dbus.Interface(self.bus.get_object("org.kde.KWin", "/Scripting"),
                                   "org.kde.kwin.Scripting")
        number = scripting.loadScript(os.path.join(self.inner_runtime_dir, marker + ".js"), marker,
                                      signature="ss")
        script = dbus.Interface(self.bus.get_object("org.kde.KWin", "/Scripting/Script%d" % number),
                                "org.kde.kwin.Script")
        script.run()
        time.sleep(0.3)
        script.stop()
        lines = []
        with open(os.path.join(self.log_dir, "kwin-out.log"), errors="replace") as f:
            for line in f:
                if marker + " " in line:
                    lines.append(line.split(marker + " ", 1)[1].strip())
        return lines

    def _find(self, app_id):
        return ("var w = workspace.windowList().filter(function (w) {"
                " return w.desktopFileName == '%s' || w.resourceClass == '%s'; })[0];"
                % (app_id, app_id))

    def place(self, app_id, x, y):
        self.run_script(self._find(app_id) +
                        "if (w) { w.noBorder = true; var g = w.frameGeometry;"
                        " w.frameGeometry = {x: %r, y: %r, width: g.width, height: g.height}; }"
                        % (x, y))

    def window_rect(self, app_id):
        lines = self.run_script(self._find(app_id) +
                                "if (w) { var g = w.clientGeometry;"
                                " print(g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height); }")
        if not lines:
            return None
        return tuple(float(v) for v in lines[-1].split())

    def screenshot(self):
        # KWin's output window is the X server's only window, at its top left corner.
        return ppm.Picture(self.run(["import", "-window", "root", "-crop",
                                     "%dx%d+0+0" % self.device_size, "-depth", "8", "ppm:-"],
                                    DISPLAY=self.x_display))


def outer_box(shot, empty):
    """The bounding box (left, top, width, height) of what differs from `empty`, a picture of
    the desktop without the window, looked for on every fourth row; None if nothing does.
    Assumes that the window's rim differs clearly from the desktop behind it."""
    row_bytes = 3 * shot.width
    left, right, top, bottom = shot.width, -1, None, None

    def row(picture, y):
        return picture.pixels[y * row_bytes:(y + 1) * row_bytes]

    for y in range(0, shot.height, 4):
        now, before = row(shot, y), row(empty, y)
        if now == before:
            continue
        # Some desktops dither their background anew with every frame: a few steps apart
        # is still the background.
        differs = [i for i in range(0, row_bytes, 3) if now[i:i + 3] != before[i:i + 3] and
                   max(abs(a - b) for a, b in zip(now[i:i + 3], before[i:i + 3])) > 6]
        if not differs:
            continue
        left, right = min(left, differs[0] // 3), max(right, differs[-1] // 3)
        top = y if top is None else top
        bottom = y
    if top is None:
        return None
    def window_in(y):
        now, before = row(shot, y), row(empty, y)
        return any(max(abs(a - b) for a, b in zip(now[i:i + 3], before[i:i + 3])) > 6
                   for i in range(3 * left, 3 * right + 3, 3))

    while top > 0 and window_in(top - 1):
        top -= 1
    while bottom + 1 < shot.height and window_in(bottom + 1):
        bottom += 1
    return left, top, right - left + 1, bottom - top + 1


class Mutter(Desktop):
    """mutter headless on a virtual monitor, its scale set over DisplayConfig (fractional ones
    need the experimental scale-monitor-framebuffer, given through a settings key file). It has
    no other way in: the pointer and the screenshots go through a remote-desktop session and
    its screen cast of the monitor, a PipeWire stream read with GStreamer. Nothing moves a
    window from outside either: the window is dragged by its title bar (Qt draws one, mutter
    draws none), and its logical position is read back from where it is drawn."""
    name = "mutter"

    def start(self):
        home = os.path.join(self.runtime_dir, "home")
        settings = os.path.join(home, ".config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as f:
            f.write("[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n")
        inner_home = os.path.join(self.inner_runtime_dir, "home")
        bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
        for args in (["pipewire"], ["wireplumber"]):
            line, env = self.command(args, HOME=inner_home, DBUS_SESSION_BUS_ADDRESS=bus)
            self.processes.append(subprocess.Popen(line, env=env, stdout=self.log("out"),
                                                   stderr=subprocess.STDOUT))
            time.sleep(0.5)
        line, env = self.command(
            ["mutter", "--headless", "--wayland", "--no-x11",
             "--wayland-display=" + self.socket,
             "--virtual-monitor", "%dx%d" % self.device_size],
            HOME=inner_home, GSETTINGS_BACKEND="keyfile", WAYLAND_DISPLAY=None,
            DBUS_SESSION_BUS_ADDRESS=bus)
        mutter = subprocess.Popen(line, env=env, stdout=self.log("out"), stderr=subprocess.STDOUT)
        self.processes.append(mutter)
        self.wait_for_socket(mutter)
        import dbus
        from dbus.mainloop.glib import DBusGMainLoop
        DBusGMainLoop(set_as_default=True)
        self.bus = dbus.SessionBus()
        wait_for(lambda: self.bus.name_has_owner("org.gnome.Mutter.ScreenCast"), 30,
                 "mutter on the bus")
        config = dbus.Interface(
            self.bus.get_object("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig"),
            "org.gnome.Mutter.DisplayConfig")
        serial, monitors, _, _ = config.GetCurrentState()
        connector, mode = monitors[0][0][0], monitors[0][1][0][0]
        config.ApplyMonitorsConfig(serial, 1, [(0, 0, self.scale, 0, True,
                                                [(connector, mode, {})])], {})
        wait_for(lambda: abs(float(config.GetCurrentState()[2][0][2]) - self.scale) < 1e-6, 10,
                 "the monitor's scale")
        remote = dbus.Interface(self.bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                                    "/org/gnome/Mutter/RemoteDesktop"),
                                "org.gnome.Mutter.RemoteDesktop")
        session = self.bus.get_object("org.gnome.Mutter.RemoteDesktop", remote.CreateSession())
        self.remote = dbus.Interface(session, "org.gnome.Mutter.RemoteDesktop.Session")
        session_id = session.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                                 dbus_interface="org.freedesktop.DBus.Properties")
        casts = dbus.Interface(self.bus.get_object("org.gnome.Mutter.ScreenCast",
                                                   "/org/gnome/Mutter/ScreenCast"),
                               "org.gnome.Mutter.ScreenCast")
        cast = dbus.Interface(
            self.bus.get_object("org.gnome.Mutter.ScreenCast",
                                casts.CreateSession({"remote-desktop-session-id": session_id})),
            "org.gnome.Mutter.ScreenCast.Session")
        # The cursor stays out of the picture.
        self.stream = cast.RecordMonitor(connector, {"cursor-mode": dbus.UInt32(0)})
        nodes = []
        self.bus.add_signal_receiver(lambda node: nodes.append(int(node)), "PipeWireStreamAdded",
                                     "org.gnome.Mutter.ScreenCast.Stream", path=self.stream)
        self.remote.Start()
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def pump():
            while context.pending():
                context.iteration(False)
            return nodes
        self.node = wait_for(pump, 30, "the screen cast's stream")[0]
        # The seat has a pointer only from the session's first pointer event on: before the
        # program starts, so that it finds one.
        self.park_pointer()
        self.empty = self.screenshot()

    def move(self, x, y):
        # A monitor stream's coordinates are its frames' pixels: device pixels.
        self.remote.NotifyPointerMotionAbsolute(self.stream, float(x * self.scale),
                                                float(y * self.scale))

    def press(self):
        self.remote.NotifyPointerButton(0x110, True)

    def release(self):
        self.remote.NotifyPointerButton(0x110, False)

    def screenshot(self):
        raw = os.path.join(self.runtime_dir, "shot.rgb")
        # A new reader of the stream now and then waits for a frame that never comes (seen on
        # a busy machine): give up on it and connect again.
        for attempt in range(3):
            try:
                self.run(["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % self.node,
                          "num-buffers=1", "always-copy=true", "!", "videoconvert", "!",
                          "video/x-raw,format=RGB", "!", "filesink",
                          "location=" + os.path.join(self.inner_runtime_dir, "shot.rgb")],
                         timeout=60,
                         DBUS_SESSION_BUS_ADDRESS=os.environ.get("DBUS_SESSION_BUS_ADDRESS"))
                break
            except subprocess.TimeoutExpired:
                if attempt == 2:
                    raise
        with open(raw, "rb") as f:
            data = f.read()
        width, height = self.device_size
        if len(data) != 3 * width * height:
            raise RuntimeError("the screen cast's frame is not %d x %d" % (width, height))
        return ppm.Picture(b"P6\n%d %d\n255\n" % (width, height) + data)

    def window_rect(self, app_id):
        """The window's logical box, title bar and border included, from where it is drawn:
        mutter keeps windows on whole logical pixels, and a scale of 1 or more maps each to
        its own device pixel."""
        box = outer_box(self.screenshot(), self.empty)
        if box is None:
            return None
        return tuple(round(v / self.scale) for v in box)

    def place(self, app_id, x, y):
        """Drags the window by its title bar until its top left corner is at logical (x, y)."""
        for _ in range(3):
            left, top, width, _ = self.window_rect(app_id)
            if (left, top) == (x, y):
                return
            grab = (left + width / 2, top + 8)
            self.move(*grab)
            self.press()
            steps = 10
            for i in range(1, steps + 1):
                self.move(grab[0] + (x - left) * i / steps, grab[1] + (y - top) * i / steps)
                time.sleep(0.05)
            self.release()
            time.sleep(0.5)
        raise RuntimeError("the window did not move to (%d, %d)" % (x, y))


DESKTOPS = {"sway": Sway, "kwin": KWin, "mutter": Mutter}


class WindowPixels:
    """A screenshot of the whole output as the window's device pixels: (0, 0) is the first
    device pixel of the window's client area, at `origin` in the screenshot."""

    def __init__(self, shot, origin):
        self.shot, self.origin = shot, origin

    def at(self, x, y):
        return self.shot.at(self.origin[0] + x, self.origin[1] + y)


class WindowPointer:
    """The desktop's pointer aimed at the centre of a device pixel of the window, whose client
    area starts at device pixel `origin` of the output."""

    def __init__(self, desktop, origin):
        self.desktop, self.origin = desktop, origin

    def move(self, pixel):
        self.desktop.move(*((self.origin[i] + pixel[i] + 0.5) / self.desktop.scale
                            for i in (0, 1)))

    def press(self, pixel):
        self.move(pixel)
        self.desktop.press()

    def release(self):
        self.desktop.release()
