#!/usr/bin/env python3
"""Plays YEARS in-game years with the automatic player and reads the resident memory it reported
each month: fails when a year's median grew by more than GROWTH over year FROM's, when the run did not
end well, or when a sanitizer reported anything. A sanitized build's memory is shown but not
judged: its allocator holds freed blocks in quarantine, so it grows for years whatever the game does.

  soak.py --zorvanel build-release/zorvanel --assets build/assets --years 100
  soak.py --zorvanel build-asan/zorvanel --assets build/assets --years 10 --sanitized
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets")
    parser.add_argument("--years", type=int, default=100)
    parser.add_argument("--from-year", type=int, default=5, dest="from_year")
    parser.add_argument("--growth", type=float, default=0.10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sanitized", action="store_true", help="the build has the sanitizers: any report fails")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        report = os.path.join(work, "report.jsonl")
        command = [args.zorvanel, "--headless", "--autoplay", "--years", str(args.years), "--seed", str(args.seed),
                   "--data-dir", os.path.join(work, "data"), "--report", report]
        command += ["--assets", args.assets] if args.assets else []
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")
        started = time.monotonic()
        result = subprocess.run(command, capture_output=True, text=True, errors="replace", env=env)
        wall = time.monotonic() - started
        lines = [json.loads(line) for line in open(report)] if os.path.exists(report) else []
    # Each in-game year by the median of its monthly figures: a month written while a scene's
    # pictures are in memory stands a few megabytes above its neighbours and gone the month after,
    # where a leak lifts the whole year.
    by_year = {}
    for line in lines:
        if "end" not in line:
            by_year.setdefault(int(line["date"][:4]) - 1700, []).append(line["rss_kb"])
    yearly = [(year, int(statistics.median(figures))) for year, figures in sorted(by_year.items())]
    print(f"{args.years} in-game years in {wall:.0f} s wall, exit {result.returncode}")
    print("resident memory by year (KB): " + ", ".join(f"{year}:{rss}" for year, rss in yearly
                                                      if year % 5 == 0 or year == yearly[-1][0]))
    faults = []
    if result.returncode != 0:
        faults.append(f"the run ended with exit {result.returncode}: {result.stderr.strip().splitlines()[-5:]}")
    reports = [line for line in result.stderr.splitlines()
               if "Sanitizer" in line or "runtime error:" in line or "leak" in line.lower()]
    if args.sanitized and reports:
        faults.append("the sanitizers reported: " + "; ".join(reports[:5]))
    base = [rss for year, rss in yearly if year == args.from_year]
    if not base:
        faults.append(f"no memory figure for year {args.from_year}")
    else:
        peak = max(rss for year, rss in yearly if year >= args.from_year)
        growth = peak / base[0] - 1
        print(f"from year {args.from_year} ({base[0]} KB) to the peak ({peak} KB): {growth * 100:+.1f} %")
        if growth > args.growth and not args.sanitized:
            faults.append(f"resident memory grew {growth * 100:.1f} %, more than {args.growth * 100:.0f} %")
    for fault in faults:
        print("FAIL " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
