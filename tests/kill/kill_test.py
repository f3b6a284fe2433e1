#!/usr/bin/env python3
"""Kills the real game (the host program) with SIGKILL at random moments of a battle's win and
checks after every kill that the player's files are whole and their balances consistent:
db.db passes SQLite's integrity check, settings.json is one JSON object, nothing was moved
aside as damaged, and the win's stones and gold are either both credited or both not.

Half the kills come a few milliseconds after the game says it is crediting the win (so they
land in and around the database's commit), half at a random moment of the whole run.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# A special level (50 coins per knock-out) on a one-screen map whose only enemy starts on the
# boundary, so every run is a win with stones and gold a few seconds of battle clock in.
KILL_LEVEL = 150
LEVEL_TEXT = """mapsize: 960,640
friction:2
range3:  1,3
range4:    1,3
value5:    0
flags:     0,0,0
values7:   0,0
blockSizes:0,0,0,2
insect:1,480,320,0,1,0,1,1,0,0,0,0,0
insect:1,-70,320,0,1,0,0,1,0,0,0,0,0
"""
FRAMES = 900
CREDIT_LINE = re.compile(r"win: crediting (-?\d+) stones and (-?\d+) gold")


def resources_with_kill_level(build_resources, folder):
    """The build's resources, linked file by file, plus the kill level."""
    target = os.path.join(folder, "height_960")
    os.makedirs(target)
    source = os.path.join(os.path.abspath(build_resources), "height_960")
    for name in os.listdir(source):
        os.symlink(os.path.join(source, name), os.path.join(target, name))
    with open(os.path.join(target, "%d.txt" % KILL_LEVEL), "w") as level:
        level.write(LEVEL_TEXT)
    return folder


def balances(data_dir):
    """Opens db.db as the game's next start would (rolling back what a kill left in its
    journal) and returns (stones, gold); raises when the file is not whole."""
    # Read-write (a hot journal is rolled back) but never created.
    db = sqlite3.connect("file:%s?mode=rw" % os.path.join(data_dir, "db.db"), uri=True)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise AssertionError("db.db integrity check: %s" % check)
        values = dict(db.execute("select key, value from keyValue where key in ('tolvane', 'keldor')"))
        return int(values["tolvane"]), int(values["keldor"])
    finally:
        db.close()


def check_settings(data_dir):
    path = os.path.join(data_dir, "settings.json")
    if not os.path.exists(path):
        return
    with open(path, "rb") as f:
        document = json.loads(f.read().decode("utf-8"))
    if not isinstance(document, dict):
        raise AssertionError("settings.json is not an object")


def check_nothing_set_aside(data_dir):
    aside = [n for n in os.listdir(data_dir) if ".damaged-" in n or ".corrupt-" in n]
    if aside:
        raise AssertionError("files were kept aside as damaged: %s" % aside)


def run_game(host, resources, data_dir, kill_after=None, kill_after_credit=None):
    """Runs one battle; kills it `kill_after` seconds after its start, or `kill_after_credit`
    seconds after its credit line. Returns (credit (stones, gold) or None, killed)."""
    command = [host, "--headless", "--frames", str(FRAMES), "--battle", str(KILL_LEVEL), "--resources", resources,
               "--data-dir", data_dir, "--verbose"]
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    credit = []
    timer = None
    if kill_after is not None:
        timer = threading.Timer(kill_after, lambda: game.send_signal(signal.SIGKILL))
        timer.start()
    for raw in game.stderr:
        match = CREDIT_LINE.search(raw.decode("utf-8", "replace"))
        if match and not credit:
            credit.append((int(match.group(1)), int(match.group(2))))
            if kill_after_credit is not None:
                time.sleep(kill_after_credit)
                game.send_signal(signal.SIGKILL)
    code = game.wait()
    if timer:
        timer.cancel()
    killed = code == -signal.SIGKILL
    if not killed and code != 0:
        raise AssertionError("the game ended with code %d" % code)
    return (credit[0] if credit else None), killed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", required=True, help="the game program (release build)")
    parser.add_argument("--resources", required=True, help="the build's resource folder")
    parser.add_argument("--kills", type=int, default=250)
    parser.add_argument("--seed", type=int, default=None, help="for a replayable series of kill moments")
    parser.add_argument("--keep", action="store_true", help="keep the data folder for a look afterwards")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    chooser = random.Random(seed)
    work = tempfile.mkdtemp(prefix="ia-kill-")
    # Kills must meet real disk writes, so the folder is not on a tmpfs when it can be helped.
    data_dir = os.path.join(work, "data")
    resources = resources_with_kill_level(args.resources, os.path.join(work, "resources"))
    try:
        # One whole run first: the player's files exist, and how long a run takes is known.
        started = time.monotonic()
        credit, _ = run_game(args.host, resources, data_dir)
        duration = time.monotonic() - started
        if credit is None:
            raise AssertionError("the kill level was not won; nothing to test")
        killed_mid_win = landed = 0
        for kill in range(args.kills):
            before = balances(data_dir)
            if kill % 2 == 0:
                credit, killed = run_game(args.host, resources, data_dir,
                                          kill_after_credit=chooser.uniform(0.0, 0.004))
            else:
                credit, killed = run_game(args.host, resources, data_dir, kill_after=chooser.uniform(0.0, duration))
            after = balances(data_dir)
            check_settings(data_dir)
            check_nothing_set_aside(data_dir)
            credited = (before[0] + credit[0], before[1] + credit[1]) if credit else before
            if after not in (before, credited):
                raise AssertionError("kill %d: stones and gold went from %s to %s; the win credited %s" %
                                     (kill, before, after, credit))
            killed_mid_win += credit is not None and killed
            landed += credit is not None and after == credited and after != before
        print("kill test: %d kills (seed %d), %d during a win, %d wins landed whole, files whole after every kill" %
              (args.kills, seed, killed_mid_win, landed))
        return 0
    except AssertionError as failure:
        print("kill test FAILED (seed %d, data in %s): %s" % (seed, data_dir, failure), file=sys.stderr)
        args.keep = True
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
