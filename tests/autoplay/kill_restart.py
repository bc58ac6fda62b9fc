#!/usr/bin/env python3
"""Kills the automatic player with SIGKILL at in-game moments spread over a campaign and restarts it
on the same data folder; after every run the folder must pass tools/savecheck (databases whole,
settings readable, cities, roster and formation consistent, nothing gone backwards but by logged
spending). At the end the game must start from what the last kill left, reach the map and play on
for a year.

Before the runs, KILLS dates are drawn at random over the first SPAN in-game years from 1700-01-01,
and sorted. Each run plays on from the folder the last one left; once the date the game stores
reaches the run's date, the run is killed after a random delay of up to DELAY seconds, so that the
kill falls anywhere inside a day, a battle or a write. A run that ends by itself before its date
has won the campaign (exit 0) or given it up (exit 4); from then on the player is started with
--years, to play on after the campaign, and the same date is tried again. Any other end is a
failure, and so is a run that reaches neither its date nor such an end within RUN_LIMIT seconds
(it is killed, with a message). The end prints the span of in-game dates the kills covered.

  kill_restart.py --zorvanel build/zorvanel --kills 20 --span 5
      the CI form: 20 moments over the first 5 in-game years (half of the quickest campaign:
      the early conquests, recruitments and tasks, the first taxes); about half a minute.
      The sanitized build plays about seven times slower and takes --span 1 in its tests.
  kill_restart.py --zorvanel build/zorvanel --kills 200
      the long form: 200 moments over 23 in-game years, a whole campaign from a fresh install
      (9.5 to 22.5 years with seeds 1..10) with its final conquest and the play after it;
      about three minutes
"""
import argparse
import collections
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAVECHECK_DIR = os.path.join(HERE, "..", "..", "tools", "savecheck")
SAVECHECK = os.path.join(SAVECHECK_DIR, "savecheck.py")
sys.path.insert(0, SAVECHECK_DIR)
import savecheck  # noqa: E402  (found through the path above)

DAYS_PER_YEAR = 12 * savecheck.DAYS_PER_MONTH
POLL_SECONDS = 0.02
NORMAL_ENDS = {0: "the campaign was won", 4: "the campaign was not won in time"}


def stored_day(data_dir):
    """The in-game date the game has stored, as a day number; read only."""
    values = savecheck.read_settings(os.path.join(data_dir, "settings.xml"), [])
    return savecheck.day_number({key: values[key] if isinstance(values.get(key), int) else start
                                 for key, start in savecheck.CALENDAR_START.items()})


def day_text(day):
    months, day_of_month = divmod(day, savecheck.DAYS_PER_MONTH)
    year, month = divmod(months, 12)
    return savecheck.date_text({"time_year": year, "time_month": month + 1, "time_day": day_of_month + 1})


def draw_moments(rng, kills, span_years):
    first = savecheck.day_number(savecheck.CALENDAR_START)
    return sorted(rng.randrange(first, first + span_years * DAYS_PER_YEAR) for _ in range(kills))


def check(data_dir, snapshot, moment):
    result = subprocess.run([sys.executable, SAVECHECK, data_dir, "--previous", snapshot, "--snapshot", snapshot],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print(f"after {moment}:\n{result.stdout}{result.stderr}", end="")
    return result.returncode == 0


class Runs:
    """Starts the player on one data folder, again and again, and ends each run at its moment."""

    def __init__(self, args, work, rng):
        self.args = args
        self.rng = rng
        self.data_dir = os.path.join(work, "data")
        self.log = open(os.path.join(work, "runs.log"), "w")
        self.after_campaign = False

    def command(self, seed, years):
        command = [self.args.zorvanel, "--headless", "--autoplay", "--seed", str(seed), "--data-dir", self.data_dir]
        command += ["--years", str(years)] if years else []
        return command + (["--assets", self.args.assets] if self.args.assets else [])

    def start(self, title, command):
        self.log.write(f"---- {title}: {' '.join(command)}\n")
        self.log.flush()
        return subprocess.Popen(command, stdout=self.log, stderr=self.log)

    def years_to_play(self, last_moment):
        """After the campaign the player stops only after --years; enough to pass the last moment."""
        if not self.after_campaign:
            return 0
        return (last_moment - stored_day(self.data_dir)) // DAYS_PER_YEAR + 2

    def run_to(self, number, moment, last_moment):
        """Plays until the stored date reaches `moment`, then kills after a short random delay.
        Returns None when killed there, else the exit code, or "limit" when the run took too long."""
        command = self.command(self.args.seed + number, self.years_to_play(last_moment))
        player = self.start(f"run {number} to {day_text(moment)}", command)
        started = time.monotonic()
        while player.poll() is None:
            if stored_day(self.data_dir) >= moment:
                time.sleep(self.rng.uniform(0.0, self.args.delay))
                return self.kill(player)
            if time.monotonic() - started > self.args.run_limit:
                self.kill(player)
                return "limit"
            time.sleep(POLL_SECONDS)
        return player.returncode

    @staticmethod
    def kill(player):
        if player.poll() is not None:
            return player.returncode  # it ended by itself during the delay
        os.kill(player.pid, signal.SIGKILL)
        player.wait()
        return None

    def play_year(self):
        """From whatever the last kill left: the map, and a year of play."""
        player = self.start("the year after the last kill", self.command(self.args.seed, 1))
        try:
            return player.wait(timeout=self.args.run_limit)
        except subprocess.TimeoutExpired:
            self.kill(player)
            return "limit"

    def close(self):
        self.log.close()


def kill_at(runs, number, moment, last_moment):
    """One moment: a run killed at it, or (after a normal end of the campaign) a second run that is.
    Returns the failures' messages."""
    while True:
        ended = runs.run_to(number, moment, last_moment)
        at = day_text(stored_day(runs.data_dir))
        if ended is None:
            return []
        if ended == "limit":
            return [f"run {number}: the stored date was still {at} after {runs.args.run_limit:.0f} s, short of "
                    f"{day_text(moment)}; killed"]
        if ended in NORMAL_ENDS and not runs.after_campaign:
            print(f"run {number}: {NORMAL_ENDS[ended]} (exit {ended}) at {at}, before its kill due from {day_text(moment)}; "
                  f"from here on the player plays on with --years")
            runs.after_campaign = True
            continue
        return [f"run {number}: the player ended by itself (exit {ended}) at {at}, before its kill due from {day_text(moment)}"]


def kill_and_check(runs, number, moment, last_moment, snapshot):
    """Returns the date the kill left stored, whether the run had moved it, and the faults."""
    launched_on = stored_day(runs.data_dir)
    faults = kill_at(runs, number, moment, last_moment)
    killed_on = stored_day(runs.data_dir)
    if not faults:
        print(f"run {number}: killed at {day_text(killed_on)}, due from {day_text(moment)}" +
              (", before the run had moved the date" if killed_on == launched_on else ""))
        if killed_on < moment:
            faults.append(f"run {number}: killed at {day_text(killed_on)}, before {day_text(moment)}")
    if not check(runs.data_dir, snapshot, f"run {number}, at {day_text(killed_on)}"):
        faults.append(f"run {number}: the data folder failed the check")
    return killed_on, killed_on == launched_on, faults


def play_on(runs, snapshot, kills):
    ended = runs.play_year()
    if ended == "limit":
        return [f"after {kills} kills the game did not play a year within {runs.args.run_limit:.0f} s"]
    if ended != 0:
        return [f"after {kills} kills the game did not play on for a year (exit {ended})"]
    if not check(runs.data_dir, snapshot, "the year of play after the last kill"):
        return ["the year of play after the last kill left a folder that failed the check"]
    return []


def completed_steps(work):
    """How many launches found a step of play cut between its write of save.db and its flush of
    the settings, and completed it (the game logs each)."""
    with open(os.path.join(work, "runs.log"), errors="replace") as log:
        return sum("was stopped before the settings held it" in line for line in log)


def coverage(killed_on, unmoved):
    by_year = collections.Counter(day_text(day)[:4] for day in killed_on)
    return (f"the kills covered in-game dates {day_text(min(killed_on))} to {day_text(max(killed_on))}; by year: " +
            " ".join(f"{year}:{count}" for year, count in sorted(by_year.items())) +
            f"\n{unmoved} of them came before their run had moved the date (in its start-up or its first battle)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", help="the folder of the shipped files, when not next to the executable")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--span", type=int, default=23, help="in-game years the moments are drawn over (default 23)")
    parser.add_argument("--delay", type=float, default=0.2,
                        help="longest wall-clock delay from reaching a moment to the kill, in seconds (default 0.2)")
    parser.add_argument("--run-limit", type=float, default=120.0, dest="run_limit",
                        help="longest wall time a run may take to reach its moment, in seconds (default 120)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="use this data folder and keep it")
    args = parser.parse_args()
    if args.kills < 1 or args.span < 1:
        parser.error("--kills and --span must be at least 1")

    rng = random.Random(args.seed)
    moments = draw_moments(rng, args.kills, args.span)
    work = args.keep or tempfile.mkdtemp(prefix="zorvanel-kill-")
    os.makedirs(work, exist_ok=True)
    snapshot = os.path.join(work, "figures.json")
    runs = Runs(args, work, rng)
    faults, killed_on, unmoved = [], [], 0
    started = time.monotonic()
    try:
        for number, moment in enumerate(moments, 1):
            day, before_moving, found = kill_and_check(runs, number, moment, moments[-1], snapshot)
            killed_on.append(day)
            unmoved += before_moving
            faults += found
            print("".join(f"FAIL {fault}\n" for fault in found), end="")
        found = play_on(runs, snapshot, args.kills)
        faults += found
        print("".join(f"FAIL {fault}\n" for fault in found), end="")
    finally:
        runs.close()
    print(coverage(killed_on, unmoved))
    print(f"{completed_steps(work)} launches completed a step that its kill had cut between its two writes")
    print(f"{args.kills} kills in {time.monotonic() - started:.0f} s, {len(faults)} failures")
    if not faults and not args.keep:
        shutil.rmtree(work)
    elif faults:
        print(f"the data folder and the runs' log are kept in {work}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
