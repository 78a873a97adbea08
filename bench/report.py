#!/usr/bin/python3
"""The lines of bench/run's report, from the JSON that startup.py and farbkreis_view_bench print.

  report.py shot SHOT.json              colours on the chart when the window maps
  report.py program DIR NAME            start-up and peak memory of one program
  report.py peers DIR OURS PEER...      our ratio to each peer, and the aims
  report.py floor DIR BARE NAME...      each program's peak memory over the bare window's
  report.py views VIEWS.json            click to chart painted, per view
  report.py caption DIR BARE CAPTIONED NAME...
                                        what measuring a caption before the window maps
                                        costs the bare window, and each program's
                                        start-up over that of the bare window measuring it
  report.py desktops DIR BARE PEER DESKTOPS NAME...
                                        each program under each desktop (comma-separated;
                                        NAME@DESKTOP, plain NAME for "none") against the
                                        bare window with no desktop and PEER (- for none)

DIR holds NAME.time.json (startup.py time) and NAME.memory.json (startup.py memory).
"""
import json
import os
import sys

FRAME_MS = 16.7  # one frame at 60 Hz
FLOOR_RATIO = 1.10  # peak memory against a Qt window with one label
DESKTOP_START_RATIO = 1.15  # start-up under a desktop's settings against the bare window


def load(path):
    with open(path) as figures:
        return json.load(figures)


def median_ms(folder, name, figure):
    return round(load(os.path.join(folder, f"{name}.time.json"))[figure], 1)


# Start-up ends at the first frame, when the user sees the window drawn; the map, which
# comes earlier and draws nothing, only informs.
def start_ms(folder, name):
    return median_ms(folder, name, "frame_median_ms")


def map_ms(folder, name):
    return median_ms(folder, name, "median_ms")


def peak_kb(folder, name):
    return load(os.path.join(folder, f"{name}.memory.json"))["vmhwm_kb"]


def verdict(ok):
    return "met" if ok else "MISSED"


def shot(path):
    colours = load(path)["chart_colours"]
    print(f"   screenshot at map: {colours} distinct colours on the chart"
          " (named view; >= 100 expected)")


def program(folder, name):
    t = load(os.path.join(folder, f"{name}.time.json"))
    m = load(os.path.join(folder, f"{name}.memory.json"))
    print(f"   {name:<20} start-up (first frame) median {start_ms(folder, name):7.1f} ms"
          f" (min {t['frame_min_ms']:.1f}, max {t['frame_max_ms']:.1f}, {t['runs']} runs),"
          f" mapped {map_ms(folder, name):7.1f} ms"
          f"   peak VmHWM {m['vmhwm_kb']:6d} KiB, GNU time max RSS {m['maxrss_kb']} KiB")


def peers(folder, ours, *others):
    our_ms, our_kb = start_ms(folder, ours), peak_kb(folder, ours)
    for peer in others:
        print(f"   ratio to {peer:14} start-up {our_ms / start_ms(folder, peer):.2f}"
              f"   peak memory {our_kb / peak_kb(folder, peer):.2f}")
    faster = min(start_ms(folder, peer) for peer in others)
    leaner = min(peak_kb(folder, peer) for peer in others)
    print(f"   aim start-up <= half the faster peer ({faster / 2:.1f} ms):"
          f" {verdict(our_ms <= faster / 2)}"
          f" (a third: {faster / 3:.1f} ms, {verdict(our_ms <= faster / 3)})")
    print(f"   aim peak memory below the leaner peer ({leaner:.0f} KiB): {verdict(our_kb < leaner)}")


def floor(folder, bare, *names):
    floor_kb = peak_kb(folder, bare)
    for name in names:
        ratio = peak_kb(folder, name) / floor_kb
        print(f"   {name} peak memory over the bare window ({floor_kb} KiB): {ratio:.3f}"
              f"   aim <= {FLOOR_RATIO:.2f}: {verdict(ratio <= FLOOR_RATIO)}")


def views(path):
    for name, v in load(path).items():
        print(f"   {name:9} median {v['median_ms']:6.2f} ms  worst {v['worst_ms']:6.2f} ms"
              f"  ({v['runs']} clicks)  aim {FRAME_MS} ms: {verdict(v['worst_ms'] <= FRAME_MS)}")


def desktops(folder, bare, peer, labels, *names):
    floor_ms, floor_kb = start_ms(folder, bare), peak_kb(folder, bare)
    peer_ms = start_ms(folder, peer) if peer != "-" else None
    print(f"   against {bare} with no desktop set ({floor_ms:.1f} ms, {floor_kb} KiB)"
          + (f" and {peer} ({peer_ms:.1f} ms)" if peer_ms else "")
          + f"; aims start-up <= {DESKTOP_START_RATIO:.2f}, peak <= {FLOOR_RATIO:.2f}"
          + (", start-up <= half the peer's" if peer_ms else ""))
    # The map, against the bare window's, only informs: the aims are the first frame's.
    floor_map_ms = map_ms(folder, bare)
    print(f"   {'program':<22} {'start-up':>9} {'peak KiB':>9} {'start':>6} {'peak':>6}"
          f" {'map':>6}" + (f" {'/peer':>6}" if peer_ms else "") + "  aims")
    for name in names + (bare,):
        for label in labels.split(","):
            full = name if label == "none" else f"{name}@{label}"
            ms, kb = start_ms(folder, full), peak_kb(folder, full)
            ok = ms <= DESKTOP_START_RATIO * floor_ms and kb <= FLOOR_RATIO * floor_kb
            line = (f"   {full:<22} {ms:6.1f} ms {kb:9d} {ms / floor_ms:6.2f} {kb / floor_kb:6.3f}"
                    f" {map_ms(folder, full) / floor_map_ms:6.2f}")
            if peer_ms:
                line += f" {ms / peer_ms:6.2f}"
                ok = ok and ms <= peer_ms / 2
            # The bare window under a desktop only shows what the desktop costs any Qt program.
            print(line + ("" if name == bare else f"  {verdict(ok)}"))


def caption(folder, bare, captioned, *names):
    floor_ms, text_ms = start_ms(folder, bare), start_ms(folder, captioned)
    print(f"   {captioned}, the bare window measuring its caption before it maps:"
          f" {text_ms:.1f} ms, {text_ms / floor_ms:.2f} of {bare}'s start-up")
    for name in names:
        print(f"   {name} start-up over {captioned}'s: {start_ms(folder, name) / text_ms:.2f}")


COMMANDS = {"shot": shot, "program": program, "peers": peers, "floor": floor, "views": views,
            "caption": caption, "desktops": desktops}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in COMMANDS:
        sys.exit(__doc__)
    COMMANDS[sys.argv[1]](*sys.argv[2:])
