#!/usr/bin/env python3
"""The log a player sees: a year of automatic play prints at most a few lines by default, while
--verbose shows the game's trace lines; --log FILE appends the log to the file and prints none of
it, and refuses a symbolic link or anything but a plain file with one clear line."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

MOST_LINES_BY_DEFAULT = 3
# The closing line of the automatic player goes to stdout; the log goes to stderr.
RESULT = "zorvanel --autoplay: 1 in-game year played"


def run(args, folder, *extra):
    command = [args.zorvanel, "--headless", "--autoplay", "--seed", str(args.seed), "--years", "1",
               "--assets", args.assets, "--data-dir", os.path.join(folder, "data"), *extra]
    return subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=600)


def lines(text):
    return [line for line in text.splitlines() if line.strip()]


def check(failures, condition, message):
    if not condition:
        failures.append(message)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="zorvanel-quiet-log-")
    failures = []
    try:
        quiet = run(args, os.path.join(root, "quiet"))
        check(failures, quiet.returncode == 0 and RESULT in quiet.stdout, f"the quiet year did not end well: {quiet.stdout}{quiet.stderr[-2000:]}")
        printed = lines(quiet.stderr)
        check(failures, len(printed) <= MOST_LINES_BY_DEFAULT,
              f"a year of play printed {len(printed)} log lines by default, more than {MOST_LINES_BY_DEFAULT}:\n" +
              "\n".join(printed[:20]))

        verbose = run(args, os.path.join(root, "verbose"), "--verbose")
        traced = lines(verbose.stderr)
        check(failures, len(traced) > 100, f"--verbose printed only {len(traced)} lines")
        check(failures, any("onEnterTransitionDidFinish" in line for line in traced), "--verbose lacks the scenes' trace lines")

        log_file = os.path.join(root, "game.log")
        with open(log_file, "w", encoding="utf-8") as earlier:
            earlier.write("an earlier run\n")
        to_file = run(args, os.path.join(root, "to-file"), "--verbose", "--log", log_file)
        with open(log_file, encoding="utf-8", errors="replace") as written:
            kept = written.read().splitlines()
        check(failures, to_file.returncode == 0, f"the play with --log ended with {to_file.returncode}: {to_file.stderr}")
        check(failures, lines(to_file.stderr) == [], f"with --log the terminal still got: {lines(to_file.stderr)[:5]}")
        check(failures, kept[:1] == ["an earlier run"] and len(kept) > 100,
              f"the log file holds {len(kept)} lines, starting {kept[:2]}: not appended to what it held")

        target = os.path.join(root, "elsewhere.txt")
        open(target, "w").close()
        link = os.path.join(root, "link.log")
        os.symlink(target, link)
        pipe = os.path.join(root, "pipe.log")
        os.mkfifo(pipe)
        for refused, why in ((link, "symbolic link"), (pipe, "not a plain file")):
            result = run(args, os.path.join(root, "refused"), "--log", refused)
            check(failures, result.returncode != 0 and why in result.stderr and RESULT not in result.stdout,
                  f"--log {refused} was not refused for being a {why}: {result.returncode} {result.stderr}")
        check(failures, os.path.getsize(target) == 0, "the log was written through the link")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"quiet: {len(printed)} lines by default, {len(traced)} with --verbose, --log appends and refuses links")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
