#!/usr/bin/env python3
"""Checks a player's data folder after a crash or a kill: both databases whole, the settings file
readable, city states and roads consistent, the roster and the remembered formation naming heroes
that exist, values in range. Given the figures of an earlier check (--previous), also that nothing
went backwards except by spending that events.jsonl records, or that the save shows, since then.

Prints one line per fault and exits 1 when there is any; --snapshot FILE writes the figures for the
next check."""
import argparse
import json
import os
import shutil
import sqlite3
import sys
import tempfile
import xml.etree.ElementTree as ET

CITY_STATES = {0, 1, 2, 5}
HOME_CITY = 9999
MAX_LEVEL = 15
# Tracking events of a battle or a purchase: coins or diamonds may be lower after one of them. The
# recruitment panel's page comes before the fee of the site chosen on it.
SPENDING_EVENTS = {"level_victoy", "level_fail", "task_victoy", "task_fail", "employ_hero", "talent_select"}
SPENDING_PAGES = {"employ", "talent"}
# The recruit sites a month's chosen site can name (-1: none chosen yet this month).
RECRUIT_SITES = {0, 1, 2}
TALENT_UNLOCKED = 2
# The date the game reads before its first write; every month has 30 days.
CALENDAR_START = {"time_year": 1700, "time_month": 1, "time_day": 1}
DAYS_PER_MONTH = 30


def integrity(path, faults, work):
    """Checks a copy (with its journal, which the game would roll back on its next open), so the
    player's folder is never written."""
    if not os.path.exists(path):
        faults.append(f"{path}: missing")
        return None
    copy = os.path.join(work, os.path.basename(path))
    shutil.copy(path, copy)
    if os.path.exists(path + "-journal"):
        shutil.copy(path + "-journal", copy + "-journal")
    try:
        db = sqlite3.connect(copy)
        result = db.execute("PRAGMA integrity_check").fetchone()[0]
        if result != "ok":
            faults.append(f"{path}: integrity check says {result}")
        return db
    except sqlite3.DatabaseError as error:
        faults.append(f"{path}: not a readable database ({error})")
        return None


def read_settings(path, faults):
    values = {}
    if not os.path.exists(path):
        return values  # killed before the first write: every key reads as its default
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        faults.append(f"{path}: does not read ({error})")
        return values
    for entry in root:
        try:
            values[entry.get("key")] = int(entry.get("value")) if entry.tag == "int" else entry.get("value")
        except (TypeError, ValueError):
            faults.append(f"{path}: {entry.get('key')} is not a number: {entry.get('value')!r}")
    return values


def check_cities(save, game, faults):
    states = dict(save.execute("SELECT level_id, save0_status FROM level_status"))
    for city, state in states.items():
        if state not in CITY_STATES:
            faults.append(f"save.db: city {city} has state {state!r}, not one of 0, 1, 2, 5")
    roads = {}
    for city, first, second in game.execute("SELECT level_id, unlock_next_level0, unlock_next_level1 FROM level_manager"):
        roads[city] = [n for n in (first, second) if n not in (-1, None)]
    # The home castle and the cities open from the start are where the roads begin.
    starts = {HOME_CITY} | {city for city in roads if not any(city in nexts for nexts in roads.values())}
    reached, frontier = set(), list(starts)
    while frontier:
        city = frontier.pop()
        if city in reached:
            continue
        reached.add(city)
        if states.get(city) == 5:
            frontier.extend(roads.get(city, []))
    for city, state in states.items():
        if state == 5 and city not in reached:
            faults.append(f"save.db: city {city} is occupied but no road of occupied cities leads to it")
    return sum(1 for state in states.values() if state == 5)


def check_heroes(save, game, faults):
    hero_ids = {row[0] for row in game.execute("SELECT id FROM hero_basic")}
    roster = save.execute("SELECT hero_id, quality, num FROM hero_package ORDER BY rowid").fetchall()
    for position, (hero, quality, count) in enumerate(roster):
        if hero not in hero_ids:
            faults.append(f"save.db: roster row {position} names hero {hero!r}, which does not exist")
        if quality not in range(1, 6) or not isinstance(count, int) or count < 1:
            faults.append(f"save.db: roster row {position} has quality {quality!r} and count {count!r}")
    for slot, package in save.execute("SELECT ids, hero_packageid FROM hero_war_quene"):
        if package != -1 and package not in range(len(roster)):
            faults.append(f"save.db: formation slot {slot} names package {package!r}, not a roster row or -1")
    return len(roster)


def purchases(save):
    """What the save shows bought so far: heroes (a row counts each copy it holds), the chosen
    recruit site of this month and the talents unlocked. A site's fee has no event of its own, and
    a kill can fall after a price is taken and before the event of what it bought is written."""
    record = save.execute("SELECT employ_flag FROM employ WHERE save_id = 1").fetchone()
    return {"heroes": save.execute("SELECT COALESCE(SUM(num), 0) FROM hero_package").fetchone()[0],
            "site": record[0] if record else None,
            "talents": save.execute("SELECT COUNT(*) FROM talent_city_status WHERE status = ?",
                                    (TALENT_UNLOCKED,)).fetchone()[0]}


def check_values(settings, faults):
    ranges = {"coin": (0, None), "diamond": (0, None), "exp": (0, None), "level": (1, MAX_LEVEL),
              "time_day": (1, 30), "time_month": (1, 12), "time_year": (1700, None)}
    for key, (low, high) in ranges.items():
        value = settings.get(key, low)
        if not isinstance(value, int) or value < low or (high is not None and value > high):
            faults.append(f"settings: {key} = {value!r} is out of range")


def event_lines(events_path):
    """The event lines of the older file and the current one, in order; a line cut short by a kill
    is left out."""
    lines = []
    for name in (events_path.replace("events.jsonl", "events.1.jsonl"), events_path):
        try:
            with open(name, encoding="utf-8") as events:
                lines += [line for line in events if line.endswith("\n")]
        except OSError:
            pass
    return lines


def is_spending(line):
    try:
        event = json.loads(line)
    except ValueError:
        return False
    return event.get("name") in SPENDING_EVENTS or (event.get("name") == "page" and event.get("value") in SPENDING_PAGES)


def spent_since(lines, before):
    """Whether a spending event was logged after the lines seen at the earlier check. Many lines
    repeat word for word within a second, so the earlier lines are found by their number, checked
    by the last of them; when the files have turned over (at 1 MB) every present line is new."""
    count, last = before.get("event_count", 0), before.get("last_event", "")
    unchanged = 0 < count <= len(lines) and lines[count - 1] == last
    later = lines[count:] if unchanged or count == 0 else lines
    return any(is_spending(line) for line in later)


def bought_since(now, before):
    """Whether the save shows a purchase since the earlier check: more heroes, a recruit site chosen
    anew, more talents unlocked. Every month starts with no site chosen, so a site of a later month
    was chosen again even when it is the same one. A figure the earlier check did not keep (an older
    snapshot, a save that did not read) proves nothing."""
    def known(key):
        return isinstance(now.get(key), int) and isinstance(before.get(key), int)

    if known("heroes") and now["heroes"] > before["heroes"]:
        return True
    if known("talents") and now["talents"] > before["talents"]:
        return True
    if known("site") and now["site"] in RECRUIT_SITES:
        later_month = (now["time_year"], now["time_month"]) != (before["time_year"], before["time_month"])
        return now["site"] != before["site"] or later_month
    return False


def day_number(values):
    """Days since the first day of year 0, for ordering and spacing in-game dates."""
    return ((values["time_year"] * 12 + values["time_month"] - 1) * DAYS_PER_MONTH) + values["time_day"] - 1


def date_text(values):
    return f"{values['time_year']}-{values['time_month']:02}-{values['time_day']:02}"


def check_progress(now, before, faults):
    if day_number(now) < day_number(before):
        faults.append(f"the calendar went back from {before['date']} to {now['date']}")
    spent = spent_since(now["events"], before)
    # At the last level the experience of a won battle still takes a level's worth off: it wraps.
    wrapped = now["level"] == before["level"] == MAX_LEVEL and spent
    if (now["level"], now["exp"]) < (before["level"], before["exp"]) and not wrapped:
        faults.append(f"level and experience went back from {before['level']}/{before['exp']} to {now['level']}/{now['exp']}")
    if now["occupied"] < before["occupied"]:
        faults.append(f"occupied cities went back from {before['occupied']} to {now['occupied']}")
    if now["roster"] < before["roster"]:
        faults.append(f"the roster shrank from {before['roster']} to {now['roster']} rows")
    paid_for = spent or bought_since(now, before)
    for key in ("coin", "diamond"):
        if now[key] < before[key] and not paid_for:
            faults.append(f"{key} went back from {before[key]} to {now[key]} with no spending in the event log "
                          "and nothing bought in the save")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir")
    parser.add_argument("--previous", help="figures of the earlier check (JSON)")
    parser.add_argument("--snapshot", help="write this check's figures here (JSON)")
    args = parser.parse_args()

    faults = []
    work = tempfile.mkdtemp(prefix="savecheck-")
    game = integrity(os.path.join(args.data_dir, "game"), faults, work)
    save = integrity(os.path.join(args.data_dir, "save.db"), faults, work)
    settings = read_settings(os.path.join(args.data_dir, "settings.xml"), faults)
    check_values(settings, faults)
    figures = {key: settings.get(key, 0) if isinstance(settings.get(key, 0), int) else 0
               for key in ("coin", "diamond", "exp", "level", "time_day", "time_month", "time_year")}
    figures["date"] = date_text(figures)
    figures["occupied"] = figures["roster"] = 0
    if game and save:
        try:
            figures["occupied"] = check_cities(save, game, faults)
            figures["roster"] = check_heroes(save, game, faults)
            figures.update(purchases(save))
        except sqlite3.DatabaseError as error:
            faults.append(f"save.db: a table the game needs does not read ({error})")
    events = event_lines(os.path.join(args.data_dir, "events.jsonl"))
    figures["last_event"] = events[-1] if events else ""
    figures["event_count"] = len(events)
    if args.previous and os.path.exists(args.previous):
        with open(args.previous, encoding="utf-8") as previous:
            check_progress(dict(figures, events=events), json.load(previous), faults)
    if args.snapshot:
        with open(args.snapshot, "w", encoding="utf-8") as snapshot:
            json.dump(figures, snapshot)
    shutil.rmtree(work, ignore_errors=True)
    for fault in faults:
        print(f"savecheck: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
