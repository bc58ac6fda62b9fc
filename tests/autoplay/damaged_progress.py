#!/usr/bin/env python3
"""The game started on damaged copies of save.db and of settings.xml: for each it must not crash
(run it from a sanitizer build to see more), must log a line naming the file and what is wrong,
and must reach the map and play on (the automatic player plays a year on it) — or, for a file that
is not a database at all, keep it aside under a dated name and play on a fresh copy. What the
launch mends it mends once: a second start on the same folder has nothing to say. Files of the
folder that are links leading out of it are not followed: what they lead to stays as it was.

  damaged_progress.py --zorvanel build/zorvanel
  damaged_progress.py --zorvanel build-asan/zorvanel --assets build/assets --frames 20000   (under the sanitizers)
"""
import argparse
import concurrent.futures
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


def loosened(table):
    """The table without its NOT NULL and key constraints, as a file written by something else."""
    return (f"CREATE TABLE loose AS SELECT * FROM {table}; DROP TABLE {table}; "
            f"ALTER TABLE loose RENAME TO {table};")


def settings(**values):
    def damage(folder):
        entries = "".join(f'  <int key="{key}" value="{value}" />\n' for key, value in values.items())
        with open(os.path.join(folder, "settings.xml"), "w") as out:
            out.write(f'<?xml version="1.0"?>\n<settings>\n{entries}  <bool key="fisrt" value="false" />\n</settings>\n')
    return damage


def linked_out(name):
    """`name` replaced by a link to a file outside the folder; the check says whether that file was touched."""
    def damage(folder):
        outside = folder + "-outside"
        os.makedirs(outside, exist_ok=True)
        target = os.path.join(outside, name)
        path = os.path.join(folder, name)
        if os.path.exists(path):
            shutil.move(path, target)
        else:
            with open(target, "w") as out:
                out.write("not the game's\n")
        os.symlink(target, path)
        with open(target, "rb") as whole:
            before = whole.read()

        def untouched():
            with open(target, "rb") as whole:
                return None if whole.read() == before else f"{target} was written through the link"
        return untouched
    return damage


def garbage_journal(header):
    def damage(folder):
        with open(os.path.join(folder, "save.db-journal"), "wb") as out:
            out.write(header + os.urandom(8192))
    return damage


# The magic number a rollback journal starts with, then garbage.
JOURNAL_MAGIC = bytes([0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7])


def replace(name, text):
    def damage(folder):
        with open(os.path.join(folder, name), "wb" if isinstance(text, bytes) else "w") as out:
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
    # Damage the launch mends, once, with a line naming the table and a dated copy of the file.
    ("the recruitment table emptied", sql("DELETE FROM employ;"), "save.db", "employ: the row save_id 1 was missing", False),
    ("offer cells NULL", sql(loosened("employ") + "UPDATE employ SET employ_flag = 0, employ_tab0 = NULL, employ_tab1 = NULL;"),
     "save.db", "employ_tab0 NULL", False),
    ("offer cells text", sql("UPDATE employ SET employ_flag = 1, employ_tab0 = 'footman', employ_tab0_quality = 'rare';"),
     "save.db", "employ_tab0 \"footman\"", False),
    ("offer cells huge", sql("UPDATE employ SET employ_flag = 2, employ_tab0 = 99999999999, employ_tab0_quality = 77777;"),
     "save.db", "employ_tab0 \"99999999999\"", False),
    ("task rows missing", sql("DELETE FROM task_save WHERE task_type IN (0, 1);"), "save.db", "task_type 0, 1 were missing", False),
    ("task rows out of range", sql("UPDATE task_save SET tab0_diff = 12, tab1_detail_id = 4000, level0 = 0, level1 = 99, "
                                   "level0_cnt = -40;"), "save.db", "task_save: cells out of range", False),
    ("talents down to five of eight rows", sql("DELETE FROM talent_city_status WHERE talent_city_id >= 5;"), "save.db",
     "talent_city_id 5, 6, 7 were missing", False),
    ("task-army NULLs", sql(loosened("enemy_task") + "UPDATE enemy_task SET hero_id = NULL, level = NULL WHERE ids < 5;"),
     "save.db", "enemy_task: cells out of range, NULL or text", False),
    ("a roster row naming a hero that does not exist", sql("INSERT INTO hero_package (hero_id, quality, num) VALUES (0, 0, 1);"),
     "save.db", "hero_package: cells out of range", False),
    ("a roster count at the largest integer", sql("UPDATE hero_package SET num = 2147483647;"), None, "", False),
    ("settings with negative coins and diamonds", settings(coin=-500, diamond=-3), "settings.xml",
     '"coin" -500 held at 0, "diamond" -3 held at 0', False),
    ("settings at level 99 with experience -1", settings(level=99, exp=-1), "settings.xml",
     '"level" 99 held at 15, "exp" -1 held at 0', False),
    ("settings at level 0", settings(level=0), "settings.xml", '"level" 0 held at 1', False),
    ("settings in month 13", settings(time_month=13), "settings.xml", '"time_month" 13 held at 12', False),
    ("settings on day 0", settings(time_day=0), "settings.xml", '"time_day" 0 held at 1', False),
    ("a settings key that is not UTF-8", replace("settings.xml", b'<?xml version="1.0"?>\n<settings>\n'
                                                  b'  <int key="co\xffin" value="5" />\n</settings>\n'),
     "settings.xml", "it is dropped", False),
    # Links out of the folder: named, never followed, the game plays on fresh copies.
    ("save.db a link out of the folder", linked_out("save.db"), "save.db", "link leading out of the data folder", True),
    ("game a link out of the folder", linked_out("game"), "game", "link leading out of the data folder", True),
    ("settings.xml a link out of the folder", linked_out("settings.xml"), "settings.xml", "link leading out of its folder", True),
    ("save.db-journal a link out of the folder", linked_out("save.db-journal"), "save.db-journal",
     "link leading out of the data folder", True),
    ("events.jsonl a link out of the folder", linked_out("events.jsonl"), "events.jsonl",
     "link leading out of the data folder", False),
    # A journal of garbage is no journal to play back: SQLite drops it and the save is as it was.
    ("a hot journal of garbage", garbage_journal(b""), None, "", False),
    ("a hot journal with a good header and garbage", garbage_journal(JOURNAL_MAGIC), None, "", False),
    ("settings cut short", truncate("settings.xml", 0.5), "settings.xml", "", False),
    ("settings not XML", replace("settings.xml", "coin=3000\n"), "settings.xml", "", False),
    ("settings with text for a number", replace("settings.xml", SETTINGS.format(coin="plenty")), "settings.xml", "coin", False),
]


def run(zorvanel, assets, folder, years, frames=0, timeout=900):
    command = [zorvanel, "--headless", "--autoplay", "--years", str(years), "--seed", "5", "--data-dir", folder]
    command += ["--frames", str(frames)] if frames else []
    command += ["--assets", assets] if assets else []
    return subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=timeout)


def start(zorvanel, assets, folder):
    """A start to the first frames, no play: what the launch has to say."""
    command = [zorvanel, "--headless", "--frames", "5", "--data-dir", folder] + (["--assets", assets] if assets else [])
    return subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=120)


def try_case(args, work, fresh, what, damage, name, words, moved):
    """Damages a copy of the played folder, plays on it, and says what went wrong: (what, faults, lines)."""
    folder = os.path.join(work, what.replace(" ", "-"))
    shutil.copytree(fresh, folder)
    check = damage(folder)
    result = run(args.zorvanel, args.assets, folder, args.years, args.frames)
    lines = [line for line in result.stderr.splitlines()
             if name and name in line and words in line and "autoplay" not in line]
    audit = [line for line in result.stderr.splitlines() if "Audit:" in line]
    faults = []
    if result.returncode != 0:
        faults.append(f"exit {result.returncode}: {result.stderr.strip().splitlines()[-3:]}")
    if name and not lines:
        faults.append(f"no log line names {name}" + (f" and {words}" if words else ""))
    if not name and audit:
        faults.append(f"a sound file was reported: {audit[0]}")
    if moved and not glob.glob(os.path.join(folder, name + ".damaged-*")):
        faults.append(f"{name} was not kept aside")
    if check and check():
        faults.append(check())
    mended = [line for line in audit if "the file before was kept as" in line]
    if mended and not glob.glob(os.path.join(folder, name + ".damaged-*")):
        faults.append(f"{name} was mended without a dated copy")
    if result.returncode == 0 and (mended or "Audit" in " ".join(lines)):
        again = start(args.zorvanel, args.assets, folder)
        repeated = [line for line in again.stderr.splitlines() if "Audit:" in line]
        if repeated:
            faults.append(f"told again at the next start: {repeated[0]}")
    return what, faults, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", help="the folder of the shipped files, when not next to the executable")
    parser.add_argument("--years", type=int, default=1)
    parser.add_argument("--frames", type=int, default=0,
                        help="stop the play on each damaged folder after this many frames (a sanitizer build's short form)")
    parser.add_argument("--only", help="run only the cases whose name holds this text")
    args = parser.parse_args()
    failures = 0
    tried = 0
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, "fresh")
        # A played folder to damage: the first launch's copies and a settings file.
        if run(args.zorvanel, args.assets, fresh, 1).returncode != 0:
            print("the undamaged folder does not play a year")
            return 1
        cases = [case for case in CASES if not args.only or args.only in case[0]]
        # Each case plays in a folder of its own, so they run side by side: one a core this
        # process may use (a sanitizer build plays a year in tens of seconds).
        workers = max(1, len(os.sched_getaffinity(0)))
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            verdicts = pool.map(lambda case: try_case(args, work, fresh, *case), cases)
            for what, faults, lines in verdicts:
                tried += 1
                if faults:
                    failures += 1
                    print(f"FAIL {what}: " + "; ".join(faults))
                else:
                    print(f"ok   {what}: {lines[0].strip() if lines else 'plays on, nothing to say'}")
    print(f"{tried} damaged folders, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
