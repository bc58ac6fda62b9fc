#!/usr/bin/env python3
"""One seed, one play: the automatic player plays the same stretch of campaign twice with the same
seed, once with the address space laid out the same every time (setarch -R) and once with it
randomised and the allocator reusing memory another way, so that anything that follows memory
addresses (a container ordered or hashed by pointer, an uninitialised value) shows as a
difference. The monthly reports must match line for line (memory use aside), and so must the
game's verbose log, which holds every tap and every random draw."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

# Memory use is the one figure of a report that is not the game's state.
NOT_STATE = ("rss_kb",)


def play(zorvanel, assets, seed, years, folder, fixed_addresses):
    command = [zorvanel, "--headless", "--autoplay", "--verbose", "--seed", str(seed), "--years", str(years),
               "--assets", assets, "--data-dir", os.path.join(folder, "data"),
               "--report", os.path.join(folder, "report.jsonl")]
    env = dict(os.environ)
    if fixed_addresses:
        command = ["setarch", "-R"] + command
    else:
        # Freed blocks are filled and go back to the heap at once instead of into the thread
        # cache, and the stack starts elsewhere: other addresses, other garbage.
        env["GLIBC_TUNABLES"] = "glibc.malloc.tcache_count=0"
        env["MALLOC_PERTURB_"] = "165"
        env["ZORVANEL_SAME_SEED_PAD"] = "x" * 3001
    log = open(os.path.join(folder, "log.txt"), "wb")
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT), log


def report_states(folder):
    states = []
    with open(os.path.join(folder, "report.jsonl"), encoding="utf-8") as report:
        for line in report:
            state = json.loads(line)
            for key in NOT_STATE:
                state.pop(key, None)
            states.append(state)
    return states


def log_lines(folder):
    with open(os.path.join(folder, "log.txt"), "rb") as log:
        text = log.read().decode("utf-8", "replace")
    return text.replace(folder, "<run>").splitlines()


def first_difference(a, b):
    for index, (left, right) in enumerate(zip(a, b)):
        if left != right:
            return index, left, right
    if len(a) != len(b):
        index = min(len(a), len(b))
        return index, a[index] if index < len(a) else "<end>", b[index] if index < len(b) else "<end>"
    return None


def changed_fields(left, right):
    if not isinstance(left, dict) or not isinstance(right, dict):
        return ""
    keys = sorted(set(left) | set(right))
    return ", ".join(f"{k}: {left.get(k)} / {right.get(k)}" for k in keys if left.get(k) != right.get(k))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--years", type=int, default=1)
    args = parser.parse_args()

    if shutil.which("setarch") is None or subprocess.run(["setarch", "-R", "true"]).returncode != 0:
        print("FAIL: setarch -R cannot run here, so there is no run with fixed addresses to compare against")
        return 1

    root = tempfile.mkdtemp(prefix="zorvanel-same-seed-")
    try:
        folders = [os.path.join(root, name) for name in ("fixed", "moved")]
        runs = []
        for folder, fixed in zip(folders, (True, False)):
            os.makedirs(folder)
            runs.append(play(args.zorvanel, args.assets, args.seed, args.years, folder, fixed))
        for (process, log), folder in zip(runs, folders):
            code = process.wait()
            log.close()
            if code != 0:
                print(f"FAIL: the play in {os.path.basename(folder)} ended with exit code {code}; its log ends:")
                print("\n".join(log_lines(folder)[-20:]))
                return 1

        fixed, moved = (report_states(folder) for folder in folders)
        difference = first_difference(fixed, moved)
        log_difference = first_difference(*(log_lines(folder) for folder in folders))
        if difference is None and log_difference is None:
            print(f"same play: seed {args.seed}, {len(fixed)} report lines, the logs alike")
            return 0
        if difference is not None:
            index, left, right = difference
            print(f"FAIL: report line {index + 1} differs between fixed and moved addresses: "
                  f"{changed_fields(left, right) or (left, right)}")
        if log_difference is not None:
            index, left, right = log_difference
            print(f"FAIL: log line {index + 1} differs:\n  fixed: {left}\n  moved: {right}")
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
