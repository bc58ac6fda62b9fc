#!/usr/bin/env python3
"""Kills the automatic player with SIGKILL at random moments and restarts it on the same data
folder; after every kill the folder must pass tools/savecheck (databases whole, settings readable,
cities, roster and formation consistent, nothing gone backwards but by logged spending). At the
end the game must start from what the last kill left, reach the map and play on for a year.

  kill_restart.py --zorvanel build/zorvanel --kills 20            (the CI form)
  kill_restart.py --zorvanel build/zorvanel --kills 200 --spread 0.6 (the long form: 200 moments over about one campaign)
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAVECHECK = os.path.join(HERE, "..", "..", "tools", "savecheck", "savecheck.py")


def check(data_dir, snapshot, moment):
    result = subprocess.run([sys.executable, SAVECHECK, data_dir, "--previous", snapshot, "--snapshot", snapshot],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print(f"after the kill at {moment}:\n{result.stdout}{result.stderr}", end="")
    return result.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", help="the folder of the shipped files, when not next to the executable")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--spread", type=float, default=3.0, help="longest run before a kill, in seconds")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="use this data folder and keep it")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    assets = ["--assets", args.assets] if args.assets else []
    work = args.keep or tempfile.mkdtemp(prefix="zorvanel-kill-")
    data_dir = os.path.join(work, "data")
    snapshot = os.path.join(work, "figures.json")
    log = open(os.path.join(work, "runs.log"), "w")
    failures = 0
    try:
        for kill in range(1, args.kills + 1):
            moment = rng.uniform(0.05, args.spread)
            player = subprocess.Popen([args.zorvanel, "--headless", "--autoplay", "--seed", str(args.seed + kill),
                                       "--data-dir", data_dir] + assets, stdout=log, stderr=log)
            time.sleep(moment)
            if player.poll() is not None:
                print(f"run {kill}: the player ended by itself (exit {player.returncode}) before its kill")
                failures += player.returncode not in (0, 4)
            else:
                os.kill(player.pid, signal.SIGKILL)
                player.wait()
            if not check(data_dir, snapshot, f"run {kill}, {moment:.2f} s"):
                failures += 1
        # From whatever the last kill left: the map, and a year of play.
        result = subprocess.run([args.zorvanel, "--headless", "--autoplay", "--years", "1", "--seed", str(args.seed),
                                 "--data-dir", data_dir] + assets, stdout=subprocess.PIPE, stderr=log, text=True, timeout=600)
        if result.returncode != 0:
            print(f"after {args.kills} kills the game did not play on for a year (exit {result.returncode}); see {work}/runs.log")
            failures += 1
        elif not check(data_dir, snapshot, "the year of play after the last kill"):
            failures += 1
    finally:
        log.close()
    print(f"{args.kills} kills, {failures} failures")
    if failures == 0 and not args.keep:
        shutil.rmtree(work)
    elif failures:
        print(f"the data folder and the runs' log are kept in {work}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
