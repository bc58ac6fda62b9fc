#!/usr/bin/env python3
"""Sums up a frame-times file written by `zorvanel --frame-times FILE` (one line a frame: the
scene's name, a tab, the frame's time in milliseconds): the median, the 99th percentile and the
worst frame, the frames over a 60 Hz frame, and per scene the same with its share of the frames.

  scripts/frame_times.py /tmp/ft.txt [--budget 16.7]
"""
import argparse
import math
import sys
from collections import defaultdict


def percentile(sorted_times, share):
    """The value below which `share` of the frames lie (nearest rank)."""
    if not sorted_times:
        return 0.0
    rank = max(1, math.ceil(len(sorted_times) * share))
    return sorted_times[rank - 1]


def read_frames(path):
    frames, skipped = [], 0
    with open(path, encoding="utf-8", errors="replace") as file:
        for line in file:
            scene, _, time = line.rstrip("\n").rpartition("\t")
            try:
                frames.append((scene or "?", float(time)))
            except ValueError:
                skipped += 1
    return frames, skipped


def summary(times, budget):
    ordered = sorted(times)
    over = sum(1 for t in ordered if t > budget)
    return (f"{len(ordered):7d} frames  median {percentile(ordered, 0.5):7.3f}  p99 {percentile(ordered, 0.99):7.3f}"
            f"  worst {ordered[-1] if ordered else 0.0:8.3f} ms  over {budget:.1f} ms: {over}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--budget", type=float, default=1000.0 / 60.0, help="a frame's time at 60 Hz, in ms")
    args = parser.parse_args()
    try:
        frames, skipped = read_frames(args.file)
    except OSError as error:
        print(f"cannot read {args.file}: {error.strerror}", file=sys.stderr)
        return 2
    if not frames:
        print(f"{args.file} holds no frame lines", file=sys.stderr)
        return 2
    print(f"all scenes {summary([t for _, t in frames], args.budget)}  ({len(frames) / 60.0:.0f} s at 60 Hz)")
    by_scene = defaultdict(list)
    for scene, time in frames:
        by_scene[scene].append(time)
    for scene in sorted(by_scene, key=lambda s: -max(by_scene[s])):
        print(f"  {scene:<24.24} {summary(by_scene[scene], args.budget)}")
    if skipped:
        print(f"{skipped} lines were not frame lines and were left out")
    return 0


if __name__ == "__main__":
    sys.exit(main())
