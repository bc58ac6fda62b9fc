#!/usr/bin/python3
"""Makes the generated parts of the "game" database: the city armies (human_level_<id>) from the
campaign plan, and the god-task texts from their word lists. Output is plain SQL and depends only
on the inputs, so the same sources always give the same file.

  contentgen.py --schema S --heroes H --plan P --texts T --armies-out A --tasks-out B
  contentgen.py --schema S --heroes H --plan P --report      (progression table for the docs)
"""
import argparse
import json
import math
import sqlite3
import sys

LANES = 4 + 1
COLUMNS = 4
SLOTS = LANES * COLUMNS
TASK_IDS = 165
NAME_LIMIT = 99
INTRO_LIMIT = 299
QUALITY_COE = {1: 1.0, 2: 1.2, 3: 1.55, 4: 2.18, 5: 3.27}
QUALITY_BONUS = {1: 0, 2: 2, 3: 5, 4: 11, 5: 22}


class PlanError(Exception):
    pass


def load_heroes(schema_path, heroes_path):
    db = sqlite3.connect(":memory:")
    db.row_factory = sqlite3.Row
    for path in (schema_path, heroes_path):
        with open(path, encoding="utf-8") as f:
            db.executescript(f.read())
    return {row["id"]: dict(row) for row in db.execute("SELECT * FROM hero_basic")}


def grown(base, coe, quality, level, far_close):
    """Life or attack at a level and quality, as the game computes it."""
    q = QUALITY_COE.get(quality, 1.0)
    if level == 1:
        return int(base * q)
    step = {1: 1, 0: 2}.get(far_close, 0)
    t = level * (level + 1) // 2 - 1
    return int(int(base + (level - 1) * step + coe * t) * q)


def is_ranged(hero):
    return hero["far_close"] != 1


def expand(groups):
    units = []
    for hero_id, level, quality, count in groups:
        units.extend([(hero_id, level, quality)] * count)
    return units


def rear_to_front_slots(columns, lane_order):
    return [lane * COLUMNS + col for col in range(columns) for lane in lane_order]


def place_army(city, heroes):
    """Ranged units fill the rear columns, close units the front ones. Extra close units go to the
    top lanes and extra ranged units to the bottom lanes, so no lane gets both."""
    columns = city["columns"]
    units = expand(city["units"])
    for hero_id, _, quality in units:
        if hero_id not in heroes:
            raise PlanError(f"city {city['id']}: unknown hero type {hero_id}")
        if quality not in QUALITY_COE:
            raise PlanError(f"city {city['id']}: quality {quality} outside 1..5")
    if len(units) > columns * LANES:
        raise PlanError(f"city {city['id']}: {len(units)} units do not fit {columns} columns")
    rear = rear_to_front_slots(columns, range(LANES - 1, -1, -1))
    front = list(reversed(rear_to_front_slots(columns, range(LANES - 1, -1, -1))))
    army = [None] * SLOTS
    for unit in units:
        order = rear if is_ranged(heroes[unit[0]]) else front
        slot = next(s for s in order if army[s] is None)
        army[slot] = unit
    return army


def army_sql(city_id, army):
    lines = [f"CREATE TABLE human_level_{city_id} (id INTEGER NOT NULL PRIMARY KEY, "
             "hero_id INTEGER NOT NULL, level INTEGER NOT NULL, quality INTEGER NOT NULL);"]
    rows = []
    for slot, unit in enumerate(army):
        hero_id, level, quality = unit if unit else (-1, -1, -1)
        rows.append(f"({slot}, {hero_id}, {level}, {quality})")
    lines.append(f"INSERT INTO human_level_{city_id} (id, hero_id, level, quality) VALUES\n  "
                 + ",\n  ".join(rows) + ";")
    return "\n".join(lines)


def sql_text(text):
    return "'" + text.replace("'", "''") + "'"


def checked(text, limit, what):
    size = len(text.encode("utf-8"))
    if size > limit:
        raise PlanError(f"{what} is {size} bytes, more than {limit}: {text}")
    return text


def task_sql(god):
    deeds, targets = god["deeds"], god["targets"]
    if len(deeds) * len(targets) != TASK_IDS:
        raise PlanError(f"{god['table']}: {len(deeds)} deeds x {len(targets)} targets is not {TASK_IDS}")
    table = god["table"]
    rows = []
    for task_id in range(TASK_IDS):
        deed, target = deeds[task_id // len(targets)], targets[task_id % len(targets)]
        what = f"{table} task {task_id}"
        name_en = checked(f"{deed['en']} {target['en']}", NAME_LIMIT, what)
        name_cn = checked(f"{deed['cn']}{target['cn']}", NAME_LIMIT, what)
        intro_cn = checked(f"{deed['say_cn']}{target['say_cn']}", INTRO_LIMIT, what)
        intro_en = checked(f"{deed['say_en']} {target['say_en']}", INTRO_LIMIT, what)
        rows.append(f"({task_id}, {sql_text(name_en)}, {sql_text(name_cn)}, {sql_text(intro_cn)}, {sql_text(intro_en)})")
    return (f"INSERT INTO {table} (task_id, name_en, name_cn, task_introduce_cn, task_introduce_en) VALUES\n  "
            + ",\n  ".join(rows) + ";")


# ---- the power estimate behind the progression table ----

def unit_power(hero, level, quality):
    """Toughness (life stretched by dodges, which halve a blow) and the mean damage of one blow
    (criticals included); a lane's strength is their product summed over its units."""
    life = grown(hero["life"], hero["life_coe"], quality, level, hero["far_close"])
    low = grown(hero["attack_min"], hero["attack_min_coe"], quality, level, hero["far_close"])
    high = grown(hero["attack_max"], hero["attack_max_coe"], quality, level, hero["far_close"])
    damage = (low + high) / 2 * (1 + hero["knocking"] * (hero["knock_hurt"] - 1))
    return life / (1 - hero["dodge"] / 2), damage


def lane_strength(units, heroes):
    toughness = damage = 0.0
    for hero_id, level, quality in units:
        t, d = unit_power(heroes[hero_id], level, quality)
        toughness += t
        damage += d
    return toughness * damage


def player_formation(player, columns, heroes):
    """The automatic formation: heroes by battle value (close units first on ties, as they are
    the sturdier), dealt out column by column from the rear."""
    level = player["level"]
    units = []
    for hero_id, quality, count in player["roster"]:
        units.extend([(hero_id, level, quality)] * count)
    units.sort(key=lambda u: (-(u[1] + QUALITY_BONUS[u[2]] + 9), is_ranged(heroes[u[0]])))
    lanes = [[] for _ in range(LANES)]
    order = [(col, lane) for col in range(columns) for lane in range(LANES)]
    for (_, lane), unit in zip(order, units):
        lanes[lane].append(unit)
    return lanes, min(len(units), len(order))


def city_report(city, heroes):
    army = place_army(city, heroes)
    enemy_lanes = [[u for u in army[lane * COLUMNS:(lane + 1) * COLUMNS] if u] for lane in range(LANES)]
    player_lanes, placed = player_formation(city["player"], city["columns"], heroes)
    ratios = []
    for mine, theirs in zip(player_lanes, enemy_lanes):
        ours = lane_strength(mine, heroes)
        ratios.append(math.sqrt(lane_strength(theirs, heroes) / ours) if ours else float("inf"))
    return {
        "id": city["id"], "level": city["player"]["level"], "placed": placed,
        "enemies": sum(1 for u in army if u), "mean": sum(ratios) / LANES,
        "favoured": sum(1 for r in ratios if r < 1.0), "worst": max(ratios),
    }


def print_report(plan, heroes):
    print("| city | player level | heroes placed | enemies | enemy/player strength | lanes favouring the player | hardest lane |")
    print("|---|---|---|---|---|---|---|")
    for city in plan["cities"]:
        r = city_report(city, heroes)
        print(f"| {r['id']} | {r['level']} | {r['placed']} | {r['enemies']} | {r['mean']:.2f} | {r['favoured']} of 5 | {r['worst']:.2f} |")


def write(path, parts):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("-- Generated by tools/contentgen/contentgen.py; edit its inputs, not this file.\n")
        f.write("\n\n".join(parts) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--schema", required=True)
    ap.add_argument("--heroes", required=True)
    ap.add_argument("--plan", required=True)
    ap.add_argument("--texts")
    ap.add_argument("--armies-out")
    ap.add_argument("--tasks-out")
    ap.add_argument("--report", action="store_true")
    args = ap.parse_args()
    try:
        heroes = load_heroes(args.schema, args.heroes)
        with open(args.plan, encoding="utf-8") as f:
            plan = json.load(f)
        if args.report:
            print_report(plan, heroes)
        if args.armies_out:
            write(args.armies_out, [army_sql(c["id"], place_army(c, heroes)) for c in plan["cities"]])
        if args.tasks_out:
            with open(args.texts, encoding="utf-8") as f:
                texts = json.load(f)
            write(args.tasks_out, [task_sql(g) for g in texts["gods"]])
    except (OSError, ValueError, KeyError, sqlite3.Error, PlanError) as e:
        print(f"contentgen: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
