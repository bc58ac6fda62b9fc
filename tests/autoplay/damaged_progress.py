#!/usr/bin/env python3
"""The game started on damaged copies of save.db and of settings.xml: for each it must not crash
(run it from a sanitizer build to see more), must log a line naming the file and what is wrong,
and must reach the map and play on (the automatic player plays a year on it) — or, for a file that
is not a database at all, keep it aside under a dated name and play on a fresh copy.

  damaged_progress.py --zorvanel build/zorvanel
  damaged_progress.py --zorvanel build-asan/zorvanel --assets build/assets   (under the sanitizers)
"""
import argparse
import glob
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile


def sql(statement):
    def damage(folder):
        db = sqlite3.connect(os.path.join(folder, "save.db"))
        db.executescript(statement)
        db.close()
    return damage


def truncate(name, keep):
    def damage(folder):
        path = os.path.join(folder, name)
        with open(path, "rb") as whole:
            data = whole.read()
        with open(path, "wb") as cut:
            cut.write(data[:int(len(data) * keep)])
    return damage


def replace(name, text):
    def damage(folder):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    return damage


SETTINGS = ('<?xml version="1.0"?>\n<settings>\n  <int key="coin" value="{coin}" />\n'
            '  <bool key="fisrt" value="false" />\n  <int key="time_year" value="1700" />\n</settings>\n')

# (what, damage, the file the log must name, words the log line must hold, moved aside)
CASES = [
    ("roster rows missing", sql("DELETE FROM hero_package;"), "save.db", "", False),
    ("city rows missing", sql("DELETE FROM level_status WHERE level_id >= 1000 AND level_id < 9999;"), "save.db", "", False),
    ("NULLs in the roster", sql("CREATE TABLE loose AS SELECT id, hero_id, NULL AS quality, NULL AS num FROM hero_package;"
                                 "DROP TABLE hero_package; ALTER TABLE loose RENAME TO hero_package;"), "save.db", "", False),
    ("a formation naming heroes out of range", sql("UPDATE hero_war_quene SET hero_packageid = 999;"), "save.db", "", False),
    ("a city state out of range", sql("UPDATE level_status SET save0_status = 77 WHERE level_id = 1000;"), "save.db", "", False),
    ("the offers table dropped", sql("DROP TABLE employ;"), "save.db", "employ", False),
    ("the formation table dropped", sql("DROP TABLE hero_war_quene;"), "save.db", "hero_war_quene", False),
    ("text where numbers belong", sql("UPDATE level_status SET save0_status = 'open' WHERE level_id = 1000;"
                                      "UPDATE hero_package SET quality = 'rare';"), "save.db", "", False),
    ("save.db cut short", truncate("save.db", 0.5), "save.db", "", True),
    ("save.db not a database", replace("save.db", "these are not the pages of a database\n" * 100), "save.db", "", True),
    # A kill between the writes at the end of a won battle (next cities opened, hero type unlocked,
    # roster row added, city occupied, then experience, coins, diamonds and costs) leaves a sound
    # file in a state the game plays on from; nothing is to be said about it.
    ("a won battle cut after the next city opened", sql("UPDATE level_status SET save0_status = 1 WHERE level_id = 1010;"),
     None, "", False),
    ("a won battle cut after the hero type was unlocked", sql("UPDATE level_status SET save0_status = 1 WHERE level_id = 1010;"
                                                              "UPDATE hero_lock SET save1_status = 1 WHERE hero_id = 101;"),
     None, "", False),
    ("a won battle cut before its awards", sql("UPDATE level_status SET save0_status = 5 WHERE level_id = 1000;"
                                               "UPDATE level_status SET save0_status = 1 WHERE level_id = 1010;"),
     None, "", False),
    ("settings cut short", truncate("settings.xml", 0.5), "settings.xml", "", False),
    ("settings not XML", replace("settings.xml", "coin=3000\n"), "settings.xml", "", False),
    ("settings with text for a number", replace("settings.xml", SETTINGS.format(coin="plenty")), "settings.xml", "coin", False),
]


def run(zorvanel, assets, folder, years, timeout=900):
    command = [zorvanel, "--headless", "--autoplay", "--years", str(years), "--seed", "5", "--data-dir", folder]
    command += ["--assets", assets] if assets else []
    return subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=timeout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", help="the folder of the shipped files, when not next to the executable")
    parser.add_argument("--years", type=int, default=1)
    args = parser.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, "fresh")
        # A played folder to damage: the first launch's copies and a settings file.
        if run(args.zorvanel, args.assets, fresh, 1).returncode != 0:
            print("the undamaged folder does not play a year")
            return 1
        for what, damage, name, words, moved in CASES:
            folder = os.path.join(work, what.replace(" ", "-"))
            shutil.copytree(fresh, folder)
            damage(folder)
            result = run(args.zorvanel, args.assets, folder, args.years)
            lines = [line for line in result.stderr.splitlines()
                     if name and name in line and words in line and "autoplay" not in line]
            audit = [line for line in result.stderr.splitlines() if "SaveAudit" in line]
            faults = []
            if result.returncode != 0:
                faults.append(f"exit {result.returncode}: {result.stderr.strip().splitlines()[-3:]}")
            if name and not lines:
                faults.append(f"no log line names {name}" + (f" and {words}" if words else ""))
            if not name and audit:
                faults.append(f"a sound file was reported: {audit[0]}")
            if moved and not glob.glob(os.path.join(folder, name + ".damaged-*")):
                faults.append(f"{name} was not kept aside")
            if faults:
                failures += 1
                print(f"FAIL {what}: " + "; ".join(faults))
            else:
                print(f"ok   {what}: {lines[0].strip() if lines else 'plays on, nothing to say'}")
    print(f"{len(CASES)} damaged folders, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
