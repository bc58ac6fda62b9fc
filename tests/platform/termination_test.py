#!/usr/bin/env python3
"""SIGTERM and SIGINT end the game within two seconds at every moment of its start-up and of play:
each run of the automatic player gets the signal at one of MOMENTS after its start, on a fresh data
folder (the first launch, copying the databases in) and on a folder carried on from run to run. After
each, the folder passes tools/savecheck (compared with the check before on the carried folder), and
the next game starts on it (the lock on the folder went with the process).

  termination_test.py --zorvanel build/zorvanel --assets build/assets
      headless
  xvfb-run -a -s "-screen 0 1280x1024x24" termination_test.py --zorvanel ... --assets ... --window
      in a window, with a window manager (openbox) started 60 ms after the game, as at the start
      of a session; the game may then wait in the window system and end on its own watch
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAVECHECK = os.path.join(HERE, "..", "..", "tools", "savecheck", "savecheck.py")

# Milliseconds after the start: loading, the window, the first launch's copies, the menu, then play.
MOMENTS = [0, 5, 15, 30, 60, 100, 200, 350, 600, 1000, 1600, 2500]
EXIT_LIMIT = 2.0
MANAGER_AFTER_MS = 60
# What the game's watch says when it ends a game that could not close by itself in time.
FORCED_END = "ended without waiting for it"
# Before main has begun the signal ends the process the system's way; nothing was opened yet.
CLEAN_FROM_MS = 100


def start_game(args, data_dir, extra):
    command = [args.zorvanel, "--autoplay", "--seed", "1", "--data-dir", data_dir, "--assets", args.assets] + extra
    if not args.window:
        command.append("--headless")
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def savecheck(data_dir, snapshot):
    """The check's faults; none for a folder the first launch had not yet set up."""
    if not any(os.path.exists(os.path.join(data_dir, name)) for name in ("game", "save.db", "settings.xml")):
        return ""
    command = [sys.executable, SAVECHECK, data_dir, "--snapshot", snapshot]
    if os.path.exists(snapshot):
        command += ["--previous", snapshot]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.stdout + result.stderr if result.returncode != 0 else ""


def starts_again(args, data_dir):
    result = subprocess.run([args.zorvanel, "--headless", "--frames", "5", "--data-dir", data_dir,
                             "--assets", args.assets], capture_output=True, text=True, timeout=60)
    return result.returncode == 0, result.stderr


def signal_at(args, moment, number, data_dir, snapshot):
    """One run, signalled `moment` ms after its start; returns its faults."""
    ending = signal.SIGINT if number % 3 == 2 else signal.SIGTERM
    game = start_game(args, data_dir, [])
    manager = None
    if args.window:
        # Once the game is asking for its window, as a session's window manager may come.
        time.sleep(min(moment, MANAGER_AFTER_MS) / 1000.0)
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(max(0, moment - (MANAGER_AFTER_MS if args.window else 0)) / 1000.0)
    where = f"{signal.Signals(ending).name} at {moment} ms ({os.path.basename(data_dir)} folder)"
    faults = []
    if game.poll() is not None:
        faults.append(f"{where}: the game had already ended with {game.returncode}: {game.stderr.read()}")
    sent = time.monotonic()
    game.send_signal(ending)
    try:
        _, errors = game.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        _, errors = game.communicate()
    took = time.monotonic() - sent
    if manager:
        manager.terminate()
        manager.wait()
    clean = game.returncode == 128 + ending
    print(f"{where}: exit {game.returncode} after {took * 1000:.0f} ms")
    if took > EXIT_LIMIT:
        faults.append(f"{where}: the game took {took:.2f} s to end")
    if not clean and not (moment < CLEAN_FROM_MS and game.returncode == -ending):
        faults.append(f"{where}: exit {game.returncode}, not {128 + ending}:\n{errors}")
    if not args.window and FORCED_END in errors:
        faults.append(f"{where}: headless, nothing blocks the game, yet it did not close by itself: {errors}")
    report = savecheck(data_dir, snapshot)
    if report:
        faults.append(f"{where}: the data folder failed the check:\n{report}")
    ok, errors = starts_again(args, data_dir)
    if not ok:
        faults.append(f"{where}: the game did not start again on the folder:\n{errors}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--window", action="store_true", help="in a window, on the display of xvfb-run")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="zorvanel-signals-")
    carried = os.path.join(work, "carried")
    carried_snapshot = os.path.join(work, "carried.json")
    faults = []
    number = 0
    for moment in MOMENTS:
        fresh = os.path.join(work, f"fresh-{moment}")
        for data_dir, snapshot in ((fresh, fresh + ".json"), (carried, carried_snapshot)):
            faults += signal_at(args, moment, number, data_dir, snapshot)
            number += 1
    for fault in faults:
        print(f"FAIL {fault}")
    print(f"{number} signals, {len(faults)} failures")
    if faults:
        print(f"the data folders are kept in {work}")
    else:
        shutil.rmtree(work)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
