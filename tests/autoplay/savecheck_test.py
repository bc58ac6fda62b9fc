#!/usr/bin/env python3
"""tools/savecheck against a fresh data folder and copies of it with one fault each: the fresh
one passes, every damaged one is caught by its own message."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SAVECHECK = os.path.join(HERE, "..", "..", "tools", "savecheck", "savecheck.py")

SETTINGS = """<?xml version="1.0"?>
<settings>
  <int key="coin" value="{coin}" /><int key="diamond" value="30" /><int key="exp" value="0" />
  <int key="level" value="1" /><int key="time_day" value="1" /><int key="time_month" value="1" />
  <int key="time_year" value="1700" />
</settings>
"""

# (name, SQL on save.db, coins in the settings, figures of the earlier check, the expected message)
CASES = [
    ("cities occupied along the roads", "UPDATE level_status SET save0_status = 5 WHERE level_id IN (1000, 1010)", 3000,
     None, None),
    ("a city state that is no state", "UPDATE level_status SET save0_status = 3 WHERE level_id = 1000", 3000, None,
     "city 1000 has state 3"),
    ("an occupied city no road reaches", "UPDATE level_status SET save0_status = 5 WHERE level_id = 1140", 3000, None,
     "city 1140 is occupied but no road"),
    ("a roster row of a hero that does not exist", "INSERT INTO hero_package (hero_id, quality, num) VALUES (777, 1, 1)",
     3000, None, "names hero 777"),
    ("a formation slot naming no roster row", "UPDATE hero_war_quene SET hero_packageid = 9 WHERE ids = 3", 3000, None,
     "formation slot 3 names package 9"),
    ("negative coins", "", -5, None, "coin = -5 is out of range"),
    ("coins lower with no spending logged", "", 2000, {"coin": 3000}, "coin went back from 3000 to 2000"),
    # What the save shows bought stands for the event a kill kept from being written; the fresh
    # save holds 7 heroes in 2 rows, no site chosen, no talent unlocked.
    ("coins lower with a new hero and no event", "UPDATE hero_package SET num = num + 1 WHERE hero_id = 100", 2000,
     {"coin": 3000, "heroes": 7, "site": -1, "talents": 0}, None),
    ("coins lower with nothing bought", "", 2000, {"coin": 3000, "heroes": 7, "site": -1, "talents": 0},
     "coin went back from 3000 to 2000"),
    ("coins lower with a site chosen", "UPDATE employ SET employ_flag = 0", 2600, {"coin": 3000, "site": -1}, None),
    ("coins lower with the site chosen before", "UPDATE employ SET employ_flag = 0", 2600, {"coin": 3000, "site": 0},
     "coin went back from 3000 to 2600"),
    ("coins lower with the same site chosen in a later month", "UPDATE employ SET employ_flag = 0", 2600,
     {"coin": 3000, "site": 0, "time_year": 1699, "time_month": 12}, None),
    ("diamonds lower with a talent unlocked", "UPDATE talent_city_status SET status = 2 WHERE talent_city_id = 1", 3000,
     {"diamond": 50, "talents": 0}, None),
    ("coins lower with a new hero after an older check that kept no hero count",
     "UPDATE hero_package SET num = num + 1 WHERE hero_id = 100", 2000, {"coin": 3000},
     "coin went back from 3000 to 2000"),
    ("the calendar back", "", 3000, {"time_year": 1701}, "the calendar went back"),
    ("experience lower with no battle", "", 3000, {"exp": 50}, "level and experience went back"),
]


def run(folder, previous=None):
    args = [sys.executable, SAVECHECK, folder]
    if previous:
        path = os.path.join(folder, "previous.json")
        with open(path, "w") as out:
            json.dump(previous, out)
        args += ["--previous", path]
    return subprocess.run(args, capture_output=True, text=True)


# A game killed inside a save's transaction leaves save.db with a rollback journal: the next open
# rolls the uncommitted change back, and the check must see the file as that open will.
CUT_INSIDE_A_TRANSACTION = """
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA cache_size = 1")
db.execute("BEGIN")
db.execute("UPDATE level_status SET save0_status = 77")
db.execute("UPDATE hero_package SET num = num")  # a second table's page: the one-page cache spills to the file
os._exit(0)
"""


def check_cut_inside_a_transaction(folder, base):
    save = os.path.join(folder, "save.db")
    subprocess.run([sys.executable, "-c", CUT_INSIDE_A_TRANSACTION, save], check=True)
    if not os.path.exists(save + "-journal"):
        return "the cut left no journal to roll back"
    result = run(folder, base)
    if result.returncode != 0:
        return f"exit {result.returncode}, said {result.stdout.strip()!r}"
    if not os.path.exists(save + "-journal"):
        return "the check rolled the folder's own journal back"
    return None


def main():
    assets = sys.argv[1]
    failures = 0
    base = {"coin": 3000, "diamond": 30, "exp": 0, "level": 1, "time_day": 1, "time_month": 1, "time_year": 1700,
            "date": "", "occupied": 1, "roster": 2, "last_event": ""}
    with tempfile.TemporaryDirectory() as work:
        for name, sql, coin, previous, expected in [("the fresh install", "", 3000, base, None)] + CASES:
            folder = os.path.join(work, str(abs(hash(name))))
            os.makedirs(folder)
            for db in ("game", "save.db"):
                shutil.copy(os.path.join(assets, db), folder)
            if sql:
                with sqlite3.connect(os.path.join(folder, "save.db")) as save:
                    save.execute(sql)
            with open(os.path.join(folder, "settings.xml"), "w") as out:
                out.write(SETTINGS.format(coin=coin))
            result = run(folder, dict(base, **previous) if previous else None)
            caught = result.returncode == 1 and expected is not None and expected in result.stdout
            passed = result.returncode == 0 and expected is None
            if not (caught or passed):
                failures += 1
                print(f"FAIL {name}: exit {result.returncode}, said {result.stdout.strip()!r}, expected {expected!r}")
        folder = os.path.join(work, "cut-inside-a-transaction")
        os.makedirs(folder)
        for db in ("game", "save.db"):
            shutil.copy(os.path.join(assets, db), folder)
        with open(os.path.join(folder, "settings.xml"), "w") as out:
            out.write(SETTINGS.format(coin=3000))
        fault = check_cut_inside_a_transaction(folder, base)
        if fault:
            failures += 1
            print(f"FAIL a save cut inside its transaction: {fault}")
    print(f"{len(CASES) + 2} folders, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
