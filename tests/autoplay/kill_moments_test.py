#!/usr/bin/env python3
"""The kill-and-restart test's calendar: in-game dates and day numbers turn into each other, and
the kill dates drawn before the runs are sorted and spread over the whole span asked for."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kill_restart  # noqa: E402  (found through the path above)

date_text, day_number = kill_restart.savecheck.date_text, kill_restart.savecheck.day_number

# (date, days after 1700-01-01)
DATES = [((1700, 1, 1), 0), ((1700, 1, 30), 29), ((1700, 2, 1), 30), ((1700, 12, 30), 359), ((1701, 1, 1), 360),
         ((1722, 7, 7), 22 * 360 + 6 * 30 + 6)]
# (kills, span in years)
DRAWS = [(20, 5), (200, 23), (3, 1)]


def check_dates(faults):
    start = day_number(kill_restart.savecheck.CALENDAR_START)
    for (year, month, day), after in DATES:
        values = {"time_year": year, "time_month": month, "time_day": day}
        if day_number(values) - start != after:
            faults.append(f"{date_text(values)} is day {day_number(values) - start}, not {after}")
        if kill_restart.day_text(day_number(values)) != date_text(values):
            faults.append(f"day {day_number(values)} reads back as {kill_restart.day_text(day_number(values))}")


def check_draws(faults):
    start = day_number(kill_restart.savecheck.CALENDAR_START)
    for kills, span in DRAWS:
        moments = kill_restart.draw_moments(random.Random(kills), kills, span)
        end = start + span * kill_restart.DAYS_PER_YEAR
        where = f"{kills} kills over {span} years"
        if len(moments) != kills or moments != sorted(moments):
            faults.append(f"{where}: {len(moments)} dates, sorted: {moments == sorted(moments)}")
        if moments[0] < start or moments[-1] >= end:
            faults.append(f"{where}: from {kill_restart.day_text(moments[0])} to {kill_restart.day_text(moments[-1])}")
        # Spread over the span: no quarter of it is left without a kill once there are enough.
        quarters = {(moment - start) * 4 // (end - start) for moment in moments}
        if kills >= 20 and quarters != {0, 1, 2, 3}:
            faults.append(f"{where}: kills only in the quarters {sorted(quarters)}")


def main():
    faults = []
    check_dates(faults)
    check_draws(faults)
    for fault in faults:
        print(f"FAIL {fault}")
    print(f"{len(DATES) + len(DRAWS)} cases, {len(faults)} failures")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
