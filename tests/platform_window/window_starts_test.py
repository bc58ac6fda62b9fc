#!/usr/bin/env python3
"""Ten starts of the game in a window under a window manager (openbox, started here on the display
of xvfb-run): the position kept in settings.xml and the position of the window on the screen are
the same at every start, so the window never creeps by its frame, and it stays whole on the screen.

  xvfb-run -a -s "-screen 0 1280x1024x24" window_starts_test.py --zorvanel build/zorvanel --assets build/assets
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "savecheck"))
import savecheck  # noqa: E402  (found through the path above)

STARTS = 10
FRAMES = 90  # a second and a half at the display's pace: long enough for the window manager to place it
SCREEN_HEIGHT = 1024
RUN_LIMIT = 30.0


def window_manager_ready():
    """openbox names itself on the root window once it manages windows."""
    result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return "window id" in result.stdout


def start_window_manager():
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not window_manager_ready():
        if time.monotonic() > deadline or manager.poll() is not None:
            manager.kill()
            sys.exit("openbox did not start on the display")
        time.sleep(0.05)
    return manager


def client_area():
    """The game window's client area on the screen (x, y, width, height), or None while it has none."""
    result = subprocess.run(["xwininfo", "-name", "Zorvanel"], capture_output=True, text=True)
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", result.stdout, re.M))
    if len(fields) != 4:
        return None
    return tuple(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def one_start(args, data_dir):
    """Runs the game once; returns where its window was seen most of the time (not while the window
    manager had yet to frame it, nor once it let it go as the game closed) and what it stored."""
    game = subprocess.Popen([args.zorvanel, "--frames", str(FRAMES), "--data-dir", data_dir, "--assets", args.assets],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    samples = collections.Counter()
    started = time.monotonic()
    while game.poll() is None and time.monotonic() - started < RUN_LIMIT:
        area = client_area()
        if area:
            samples[area] += 1
        time.sleep(0.05)
    seen = samples.most_common(1)[0][0] if samples else None
    if game.poll() is None:
        game.kill()
    _, errors = game.communicate()
    if game.returncode != 0:
        sys.exit(f"the game ended with {game.returncode}:\n{errors}")
    stored = savecheck.read_settings(os.path.join(data_dir, "settings.xml"), [])
    return seen, (stored.get("window_x"), stored.get("window_y"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="zorvanel-starts-")
    manager = start_window_manager()
    faults = []
    try:
        starts = [one_start(args, os.path.join(work, "data")) for _ in range(STARTS)]
    finally:
        manager.terminate()
        manager.wait()
        shutil.rmtree(work)
    for number, (seen, stored) in enumerate(starts, 1):
        print(f"start {number}: window at {seen}, stored position {stored}")
        if seen is None:
            faults.append(f"start {number}: no window was seen")
        elif seen[1] + seen[3] > SCREEN_HEIGHT:
            faults.append(f"start {number}: the window's bottom is at {seen[1] + seen[3]}, off the screen")
    if len({seen[:2] if seen else None for seen, _ in starts}) != 1:
        faults.append("the window moved between starts")
    if len({stored for _, stored in starts}) != 1:
        faults.append("the stored position moved between starts")
    for fault in faults:
        print(f"FAIL {fault}")
    print(f"{STARTS} starts, {len(faults)} failures")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
