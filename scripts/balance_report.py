#!/usr/bin/env python3
"""Writes the balance report from the automatic player's campaigns that scripts/balance.sh played:
balance.md (Markdown tables) and charts/*.png (matplotlib) in OUT. Each campaign left in RUNS its
monthly report LEVEL-seedN.jsonl (one JSON line a month, one at the end), what it printed
(LEVEL-seedN.out) and its exit code (LEVEL-seedN.rc); the simulator's city table of a level, where
it was run, is sim-LEVEL.md.

Exits 1 when a campaign did not end well (an exit code other than 0), after writing the report.
"""
import argparse
import datetime
import glob
import json
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend is chosen first)

QUALITIES = ["Ordinary", "Excellent", "Rare", "Epics", "Legends"]
QUALITY_COLOURS = ["#9e9e9e", "#43a047", "#1e88e5", "#8e24aa", "#fb8c00"]
FIRST_YEAR = 1700
DAYS_PER_YEAR = 360


def day_index(date):
    """Days since 1700-01-01 of an in-game date "YYYY-MM-DD" (30-day months, 12-month years)."""
    year, month, day = (int(part) for part in date.split("-"))
    return (year - FIRST_YEAR) * DAYS_PER_YEAR + (month - 1) * 30 + (day - 1)


def years_of(date):
    return day_index(date) / DAYS_PER_YEAR


def date_of(days):
    days = int(round(days))
    return "%04d-%02d-%02d" % (FIRST_YEAR + days // DAYS_PER_YEAR, days % DAYS_PER_YEAR // 30 + 1, days % 30 + 1)


class Campaign:
    """One seed's campaign at one level, as its report and exit code tell it."""

    def __init__(self, runs, level, seed):
        stem = os.path.join(runs, "%s-seed%d" % (level, seed))
        self.level = level
        self.seed = seed
        self.months = []
        self.end = {}
        if os.path.exists(stem + ".jsonl"):
            with open(stem + ".jsonl") as report:
                for line in report:
                    line = line.strip()
                    if not line:
                        continue
                    record = json.loads(line)
                    (self.end.update(record) if "end" in record else self.months.append(record))
        self.code = int(open(stem + ".rc").read().strip() or -1) if os.path.exists(stem + ".rc") else -1
        said = open(stem + ".out").read().strip().splitlines() if os.path.exists(stem + ".out") else []
        self.said = said[-1] if said else "nothing"
        self.conquest = self.end.get("final_conquest")

    @property
    def ended_well(self):
        return self.code == 0

    @property
    def years(self):
        return years_of(self.conquest) if self.conquest else None

    def last(self, key, default=0):
        return self.months[-1].get(key, default) if self.months else default

    def series(self, key):
        return [years_of(month["date"]) for month in self.months], [month.get(key, 0) for month in self.months]


def seeds_of(runs, level):
    found = []
    for path in glob.glob(os.path.join(runs, "%s-seed*.rc" % level)):
        match = re.search(r"-seed(\d+)\.rc$", path)
        if match:
            found.append(int(match.group(1)))
    return sorted(found)


def median_text(values, digits=1):
    return ("%.*f" % (digits, statistics.median(values))) if values else "-"


def campaign_table(campaigns):
    rows = ["| seed | end | final conquest | in-game years | battles won | battles lost | coins | diamonds | cities | roster q1-q5 |",
            "|---|---|---|---|---|---|---|---|---|---|"]
    for c in campaigns:
        roster = c.last("roster_by_quality", [])
        rows.append("| %d | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            c.seed, c.end.get("end", "no end line (exit %d)" % c.code) if c.ended_well else "**%s (exit %d)**" % (c.end.get("end", c.said), c.code),
            c.conquest or "-", "%.1f" % c.years if c.years is not None else "-",
            c.end.get("battles_won", c.last("battles_won")), c.end.get("battles_lost", c.last("battles_lost")),
            c.last("coins"), c.last("diamonds"), c.end.get("cities_occupied", c.last("cities_occupied")),
            " ".join(str(n) for n in roster) if roster else "-"))
    years = [c.years for c in campaigns if c.years is not None]
    if years:
        rows.append("| median | | | **%.1f** (%.1f to %.1f) | | | | | | |" % (statistics.median(years), min(years), max(years)))
    return rows


def city_records(campaigns):
    cities = {}
    for c in campaigns:
        for city, record in c.end.get("cities", {}).items():
            cities.setdefault(int(city), []).append(record)
    return dict(sorted(cities.items()))


def city_table(campaigns):
    rows = ["| city | seeds that fought it | attempts (all seeds) | attempts per seed, median | wins | seeds that won it | day of the win, median | earliest | latest |",
            "|---|---|---|---|---|---|---|---|---|"]
    for city, records in city_records(campaigns).items():
        won_days = [day_index(r["won_on"]) for r in records if r.get("won_on")]
        rows.append("| %d | %d | %d | %s | %d | %d | %s | %s | %s |" % (
            city, len(records), sum(r["attempts"] for r in records),
            median_text([r["attempts"] for r in records]), sum(r["wins"] for r in records), len(won_days),
            date_of(statistics.median(won_days)) if won_days else "-",
            date_of(min(won_days)) if won_days else "-", date_of(max(won_days)) if won_days else "-"))
    return rows


def chart_over_time(campaigns, level, path):
    figure, axes = plt.subplots(2, 2, figsize=(12, 8))
    for axis, key, title in ((axes[0][0], "coins", "coins"), (axes[0][1], "diamonds", "diamonds"),
                             (axes[1][0], "cities_occupied", "cities occupied")):
        for c in campaigns:
            x, y = c.series(key)
            axis.plot(x, y, linewidth=0.9, label="seed %d" % c.seed)
        axis.set_title("%s: %s, per seed" % (level.capitalize(), title))
        axis.set_xlabel("in-game years from 1700-01-01")
        axis.grid(alpha=0.3)
    axes[0][0].legend(fontsize=6, ncol=2)
    chart_roster(axes[1][1], campaigns, level)
    figure.tight_layout()
    figure.savefig(path, dpi=90)
    plt.close(figure)


def chart_roster(axis, campaigns, level):
    """The median roster by quality, year by year, over the seeds still playing that year."""
    by_year = {}
    for c in campaigns:
        for month in c.months:
            roster = month.get("roster_by_quality") or []
            if len(roster) == len(QUALITIES) and month["date"].endswith("-01-01"):
                by_year.setdefault(int(month["date"][:4]) - FIRST_YEAR, []).append(roster)
    years = sorted(by_year)
    stacks = [[statistics.median(r[q] for r in by_year[y]) for y in years] for q in range(len(QUALITIES))]
    if years:
        axis.stackplot(years, stacks, labels=QUALITIES, colors=QUALITY_COLOURS)
        axis.legend(fontsize=7, loc="upper left")
    axis.set_title("%s: roster by quality, median of the seeds (1 January)" % level.capitalize())
    axis.set_xlabel("in-game years from 1700-01-01")
    axis.grid(alpha=0.3)


def chart_cities(campaigns, level, path):
    records = city_records(campaigns)
    cities = list(records)
    figure, (wins, attempts) = plt.subplots(1, 2, figsize=(12, 4.5))
    days = [[years_of(r["won_on"]) for r in records[city] if r.get("won_on")] for city in cities]
    wins.boxplot(days, labels=[str(city) for city in cities], vert=True)
    wins.set_title("%s: day of each city's win, over the seeds" % level.capitalize())
    wins.set_ylabel("in-game years from 1700-01-01")
    wins.tick_params(axis="x", rotation=60)
    wins.grid(alpha=0.3)
    attempts.bar([str(city) for city in cities], [statistics.median(r["attempts"] for r in records[city]) for city in cities],
                 color="#6d4c41")
    attempts.set_title("%s: attempts per seed, the win included, median" % level.capitalize())
    attempts.tick_params(axis="x", rotation=60)
    attempts.grid(alpha=0.3, axis="y")
    figure.tight_layout()
    figure.savefig(path, dpi=90)
    plt.close(figure)


def chart_levels(by_level, path):
    figure, axis = plt.subplots(figsize=(7, 4.5))
    levels = list(by_level)
    years = [[c.years for c in by_level[level] if c.years is not None] for level in levels]
    axis.boxplot(years, labels=[level.capitalize() for level in levels])
    for i, values in enumerate(years):
        axis.scatter([i + 1] * len(values), values, s=12, alpha=0.6)
    axis.axhspan(4, 8, color="#c8e6c9", alpha=0.5, label="Normal's aim: 4 to 8 years")
    axis.set_ylabel("in-game years to the final conquest")
    axis.set_title("The strategist's campaigns by difficulty level")
    axis.legend(fontsize=8)
    axis.grid(alpha=0.3, axis="y")
    figure.tight_layout()
    figure.savefig(path, dpi=90)
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--levels", nargs="+", default=["easy", "normal", "hard"])
    parser.add_argument("--seconds", type=int, default=0, help="the wall time the campaigns took, for the record")
    parser.add_argument("--years", type=int, help="the campaigns played this many years, not to the end")
    args = parser.parse_args()

    charts = os.path.join(args.out, "charts")
    os.makedirs(charts, exist_ok=True)
    by_level = {level: [Campaign(args.runs, level, seed) for seed in seeds_of(args.runs, level)] for level in args.levels}
    seeds = sorted({c.seed for campaigns in by_level.values() for c in campaigns})
    lines = ["# Balance report", "",
             "The automatic player's strategist, seeds %s, measured %s in %d s of wall time%s." % (
                 "%d..%d" % (seeds[0], seeds[-1]) if seeds else "none", datetime.date.today().isoformat(), args.seconds,
                 ", each campaign %d in-game years long" % args.years if args.years else ", each to its final conquest"),
             "", "| level | campaigns | ended well | won | median in-game years | fastest | slowest |", "|---|---|---|---|---|---|---|"]
    for level, campaigns in by_level.items():
        years = [c.years for c in campaigns if c.years is not None]
        lines.append("| %s | %d | %d | %d | %s | %s | %s |" % (
            level.capitalize(), len(campaigns), sum(c.ended_well for c in campaigns), len(years), median_text(years),
            "%.1f" % min(years) if years else "-", "%.1f" % max(years) if years else "-"))
    chart_levels(by_level, os.path.join(charts, "levels.png"))
    lines += ["", "![campaign length by level](charts/levels.png)", ""]
    for level, campaigns in by_level.items():
        title = level.capitalize()
        lines += ["## %s" % title, "", "### Campaigns", ""] + campaign_table(campaigns)
        lines += ["", "### Cities", "", "Attempts count the battles fought against the city, lost ones and the won one.", ""]
        lines += city_table(campaigns)
        chart_over_time(campaigns, level, os.path.join(charts, "%s-over-time.png" % level))
        chart_cities(campaigns, level, os.path.join(charts, "%s-cities.png" % level))
        lines += ["", "![%s over time](charts/%s-over-time.png)" % (title, level), "",
                  "![%s cities](charts/%s-cities.png)" % (title, level), ""]
        sim = os.path.join(args.runs, "sim-%s.md" % level)
        if os.path.exists(sim):
            lines += ["### The simulator's city table", "", "With the planned roster of each city (`zorvanel-sim --campaign`):", ""]
            lines += open(sim).read().strip().splitlines() + [""]
    with open(os.path.join(args.out, "balance.md"), "w") as report:
        report.write("\n".join(lines) + "\n")
    badly = [c for campaigns in by_level.values() for c in campaigns if not c.ended_well]
    for c in badly:
        print("balance_report: %s seed %d did not end well (exit %d): %s" % (c.level, c.seed, c.code, c.said), file=sys.stderr)
    print("balance_report: %s and %d charts in %s" % (os.path.join(args.out, "balance.md"), len(os.listdir(charts)), charts))
    return 1 if badly else 0


if __name__ == "__main__":
    sys.exit(main())
