#!/usr/bin/env python3
"""One game at a time on a data folder. A game runs; a second one started on its folder says so in
one line naming the folder and the first game's process, opens nothing and exits 1, while the first
plays on; killed with SIGKILL, the first leaves no lock behind and the next game starts. With
--window (under xvfb-run) the second game, started for a window, also shows a dialog saying so,
and exits 1 once the player closes it (Return, pressed here with xdotool).

  instance_lock_test.py --zorvanel build/zorvanel --assets build/assets [--window]
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from said_lines import said_lines  # noqa: E402  (found through the path above)

LOCK_FILE = "instance.lock"
DIALOG_TITLE = "Zorvanel is already running"
WAIT_LIMIT = 20.0


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT_LIMIT
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"gave up waiting for {what}")
        time.sleep(0.05)


def lock_holder(data_dir):
    try:
        with open(os.path.join(data_dir, LOCK_FILE), encoding="utf-8") as lock:
            return lock.read().strip()
    except OSError:
        return ""


def dialog_windows():
    """The ids of the windows named as the dialog, from the display's whole tree."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return [line.split()[0] for line in tree.splitlines() if f'"{DIALOG_TITLE}"' in line]


def second_game(args, data_dir, window):
    command = [args.zorvanel, "--frames", "5", "--data-dir", data_dir, "--assets", args.assets]
    if not window:
        return subprocess.run(command + ["--headless"], capture_output=True, text=True, timeout=60)
    game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    wait_for(lambda: dialog_windows() or game.poll() is not None, "the second game's dialog")
    for dialog in dialog_windows():
        subprocess.run(["xdotool", "key", "--window", dialog, "Return"], capture_output=True, check=False)
    try:
        stdout, stderr = game.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        stdout, stderr = game.communicate()
        stderr += "\n(the dialog did not close on Return)"
    return subprocess.CompletedProcess(command, game.returncode, stdout, stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--window", action="store_true")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="zorvanel-lock-")
    data_dir = os.path.join(work, "data")
    faults = []
    first = subprocess.Popen([args.zorvanel, "--headless", "--autoplay", "--seed", "1", "--data-dir", data_dir,
                              "--assets", args.assets], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: lock_holder(data_dir) == str(first.pid), "the first game to hold the folder")
        refused = second_game(args, data_dir, args.window)
        lines = said_lines(refused.stderr)
        said = lines[0] if lines else ""
        if refused.returncode != 1 or len(lines) != 1 or data_dir not in said or str(first.pid) not in said:
            faults.append(f"the second game: exit {refused.returncode}, not 1 with one line naming {data_dir} "
                          f"and process {first.pid}:\n{refused.stderr}")
        if args.window and dialog_windows():
            faults.append("the dialog is still open")
        if first.poll() is not None:
            faults.append(f"the first game ended with {first.returncode} when the second one started")
        first.send_signal(signal.SIGKILL)
        first.wait()
        after = subprocess.run([args.zorvanel, "--headless", "--frames", "5", "--data-dir", data_dir,
                                "--assets", args.assets], capture_output=True, text=True, timeout=60)
        if after.returncode != 0:
            faults.append(f"after the first game was killed the next did not start (exit {after.returncode}):\n"
                          f"{after.stderr}")
    finally:
        if first.poll() is None:
            first.kill()
            first.wait()
        shutil.rmtree(work)
    for fault in faults:
        print(f"FAIL {fault}")
    print(f"two games on one folder{' (in a window)' if args.window else ''}: {len(faults)} failures")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
