#!/usr/bin/python3
"""The real program as a Wayland client of sway keeps its fixed size where the compositor only
proposes another one, and still fills the output while full screen.

Usage: wayland_fixed_size_test.py PROGRAM COLOR_FILE

A floating window's `resize set` makes sway propose a size in the window's normal state, as KWin
does when the user turns the window's border off. The window answers with its own 700 x 720,
to a larger proposal and a smaller one alike; full screen, its strips follow the output's right
edge, and it has its own size again when that ends. Exits with 77 (skipped) and says why where
sway or grim is missing or sway refuses to run as root.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness"))
from checks import check, verdict  # noqa: E402
from program_facts import APP_ID, CLIENT_SIZE, RIGHT_PANEL, strips_frame_begins  # noqa: E402
from wayland_desktops import Sway, outer_box  # noqa: E402
from x_display import stop_all  # noqa: E402

PROGRAM, COLOR_FILE = os.path.abspath(sys.argv[1]), sys.argv[2]
OUTPUT = (1400, 1000)
SKIPPED = 77


def settled(sway, wanted):
    """The screenshot and the window's size on it once two screenshots a second apart agree,
    the first taken a second after the last request so that the program has answered it: as
    soon as the size is `wanted`, otherwise what the screen shows after half a minute."""
    time.sleep(1)
    deadline = time.monotonic() + 30
    last, size = None, None
    while time.monotonic() < deadline:
        shot = sway.screenshot()
        box = outer_box(shot, sway.empty)
        size = box[2:] if box else None
        if last is not None and shot.pixels == last.pixels and size == wanted:
            break
        last = shot
        time.sleep(1)
    return shot, size


def main():
    missing = [tool for tool in ("sway", "swaymsg", "grim") if not shutil.which(tool)]
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing))
        return SKIPPED
    work = tempfile.mkdtemp(prefix="farbkreis-sway-size-")
    sway = Sway(1, OUTPUT, None, work)
    program = None
    try:
        try:
            sway.start()
        except RuntimeError as error:
            if os.geteuid() == 0 and "root" in str(error):
                print("SKIPPED: this sway does not run as root: " + str(error).splitlines()[-1])
                return SKIPPED
            print("FAIL sway did not start: %s" % error)
            return 1
        shutil.copy(COLOR_FILE, os.path.join(work, "ColorNames.txt"))
        env = dict(os.environ, QT_QPA_PLATFORM="wayland",
                   WAYLAND_DISPLAY=os.path.join(sway.runtime_dir, sway.socket))
        program = subprocess.Popen([PROGRAM], cwd=work, env=env)
        check(settled(sway, CLIENT_SIZE)[1] == CLIENT_SIZE, "the window opens at %dx%d"
              % CLIENT_SIZE)
        for request, wanted in [("resize set 702 757", CLIENT_SIZE),
                                ("resize set 640 640", CLIENT_SIZE),
                                ("fullscreen enable", OUTPUT),
                                ("fullscreen disable", CLIENT_SIZE)]:
            sway.swaymsg('[app_id="%s"] %s' % (APP_ID, request))
            shot, size = settled(sway, wanted)
            check(size == wanted, "after '%s' the window is %s (wanted %dx%d)"
                  % (request, "%dx%d" % size if size else "not seen", *wanted))
            if request == "fullscreen enable":
                # sway fills the rest of a full-screen output black: only the strips at the
                # output's right edge show that the window itself fills it.
                check(strips_frame_begins(shot, OUTPUT[0] - RIGHT_PANEL[2], 0),
                      "full screen, the strips follow the output's right edge")
        check(program.poll() is None, "the program is still running")
    finally:
        stop_all([program] if program else [])
        sway.stop()
        shutil.rmtree(work, ignore_errors=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
