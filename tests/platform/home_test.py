#!/usr/bin/env python3
"""The default data folder of a user the system does not know (no entry in its user database), run
as such a user: with HOME it is under HOME; without HOME the game keeps nothing anywhere (never in
the shared temporary folder, where another user could have made the folder first), exits 1 and
says in one line to pass --data-dir. Needs root to run as another user; otherwise it is skipped
(exit 77)."""
import argparse
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from said_lines import said_lines  # noqa: E402  (found through the path above)

SKIPPED = 77


def unknown_user():
    """A user id with no entry in the user database."""
    for uid in range(54321, 54421):
        try:
            pwd.getpwuid(uid)
        except KeyError:
            return uid
    sys.exit("no free user id found")


def run_as(uid, args, env):
    command = [args.zorvanel, "--headless", "--frames", "5", "--assets", args.assets]
    return subprocess.run(command, user=uid, group=uid, env=env, capture_output=True, text=True, timeout=60)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--zorvanel", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    if os.getuid() != 0:
        print("skipped: running as another user needs root")
        return SKIPPED
    uid = unknown_user()
    work = tempfile.mkdtemp(prefix="zorvanel-home-")
    home = os.path.join(work, "home")
    shared = os.path.join(work, "tmp")
    os.makedirs(home)
    os.makedirs(shared)
    for folder in (work, home, shared):
        os.chown(folder, uid, uid)
    faults = []
    try:
        base = {"PATH": "/usr/bin:/bin", "TMPDIR": shared}
        with_home = run_as(uid, args, dict(base, HOME=home))
        if with_home.returncode != 0 or not os.path.exists(os.path.join(home, ".local/share/zorvanel/save.db")):
            faults.append(f"with HOME: exit {with_home.returncode}, progress not under HOME:\n{with_home.stderr}")
        without = run_as(uid, args, base)
        lines = said_lines(without.stderr)
        if without.returncode != 1 or len(lines) != 1 or "--data-dir" not in lines[0]:
            faults.append(f"without HOME: exit {without.returncode}, not 1 with one line asking for --data-dir:\n"
                          f"{without.stderr}")
        if os.listdir(shared):
            faults.append(f"without HOME the game made {os.listdir(shared)} in the temporary folder")
    finally:
        shutil.rmtree(work)
    for fault in faults:
        print(f"FAIL {fault}")
    print(f"2 cases as user {uid}, {len(faults)} failures")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
