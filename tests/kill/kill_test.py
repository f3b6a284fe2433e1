#!/usr/bin/env python3
"""Kills the real game (the host program) with SIGKILL at random moments of a battle's win and
of a purchase, and checks after every kill that the player's files are whole and their
balances consistent: db.db passes SQLite's integrity check, settings.json is one JSON object,
nothing was moved aside as damaged, and the win's stones and gold (the purchase's price and
item) changed both or neither.

The kills take turns: a win and a purchase (the pre-game panel's double-coin charm, bought
through real touches), each killed either a few milliseconds after the game says it is
writing (so in and around the database's commit) or at a random moment of the whole run.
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

# Home screen, Levels, level 1, then the first item's Buy on the pre-game panel (design
# pixels, y up), once each screen has settled.
PURCHASE_ITEM = 303
PURCHASE_TOUCHES = """10 down 780 40
12 up 780 40
100 down 200 425
102 up 200 425
190 down 803 371
192 up 803 371
"""
PURCHASE_FRAMES = 240
PURCHASE_LINE = re.compile(r"tag------ %d" % PURCHASE_ITEM)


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


def balances(data_dir, keys=("tolvane", "keldor")):
    """Opens db.db as the game's next start would (rolling back what a kill left in its
    journal) and returns the values of `keys`; raises when the file is not whole."""
    # Read-write (a hot journal is rolled back) but never created.
    db = sqlite3.connect("file:%s?mode=rw" % os.path.join(data_dir, "db.db"), uri=True)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise AssertionError("db.db integrity check: %s" % check)
        values = dict(db.execute("select key, value from keyValue"))
        return tuple(int(values[key]) for key in keys)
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


def top_up_stones(data_dir, least):
    """Gives the player stones again between two runs, so that every purchase can be paid."""
    db = sqlite3.connect("file:%s?mode=rw" % os.path.join(data_dir, "db.db"), uri=True)
    try:
        db.execute("update keyValue set value='1000' where key='tolvane' and cast(value as integer) < ?", (least,))
        db.commit()
    finally:
        db.close()


def purchase_row(data_dir):
    """(price, amount) of the item the purchase buys, from the shop table."""
    db = sqlite3.connect("file:%s?mode=ro" % os.path.join(data_dir, "db.db"), uri=True)
    try:
        price, amount = db.execute("select price, Num from bankInfo where itemId=?", (PURCHASE_ITEM,)).fetchone()
        return int(price), int(amount)
    finally:
        db.close()


def run_game(command, trigger, kill_after=None, kill_after_trigger=None):
    """Runs the game; kills it `kill_after` seconds after its start, or `kill_after_trigger`
    seconds after its first line matching `trigger`. Returns (that match or None, killed)."""
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    credit = []
    timer = None
    if kill_after is not None:
        timer = threading.Timer(kill_after, lambda: game.send_signal(signal.SIGKILL))
        timer.start()
    for raw in game.stderr:
        match = trigger.search(raw.decode("utf-8", "replace"))
        if match and not credit:
            credit.append(match)
            if kill_after_trigger is not None:
                time.sleep(kill_after_trigger)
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
    data_dir = os.path.join(work, "data")
    resources = resources_with_kill_level(args.resources, os.path.join(work, "resources"))
    win = [args.host, "--headless", "--frames", str(FRAMES), "--battle", str(KILL_LEVEL), "--resources", resources,
           "--data-dir", data_dir, "--verbose"]
    touches = os.path.join(work, "purchase.txt")
    with open(touches, "w") as script:
        script.write(PURCHASE_TOUCHES)
    purchase = [args.host, "--headless", "--frames", str(PURCHASE_FRAMES), "--touches", touches, "--resources",
                resources, "--data-dir", data_dir, "--verbose"]
    try:
        # One whole run of each first: the player's files exist, both runs do what they
        # should, and how long each takes is known.
        durations = {}
        for name, command, trigger in (("win", win, CREDIT_LINE), ("purchase", purchase, PURCHASE_LINE)):
            if os.path.exists(os.path.join(data_dir, "db.db")):
                top_up_stones(data_dir, 100)
            started = time.monotonic()
            match, _ = run_game(command, trigger)
            durations[name] = time.monotonic() - started
            if match is None:
                raise AssertionError("the %s run did not get to its write; nothing to test" % name)
        price, amount = purchase_row(data_dir)
        during = {"win": 0, "purchase": 0}
        landed = {"win": 0, "purchase": 0}
        for kill in range(args.kills):
            name = "win" if kill % 4 < 2 else "purchase"
            targeted = kill % 2 == 0
            if name == "win":
                command, trigger, keys = win, CREDIT_LINE, ("tolvane", "keldor")
            else:
                top_up_stones(data_dir, 100)
                command, trigger, keys = purchase, PURCHASE_LINE, ("tolvane", "doubleCoins")
            before = balances(data_dir, keys)
            if targeted:
                match, killed = run_game(command, trigger, kill_after_trigger=chooser.uniform(0.0, 0.004))
            else:
                match, killed = run_game(command, trigger, kill_after=chooser.uniform(0.0, durations[name]))
            after = balances(data_dir, keys)
            check_settings(data_dir)
            check_nothing_set_aside(data_dir)
            if match is None:
                changed = before
            elif name == "win":
                changed = (before[0] + int(match.group(1)), before[1] + int(match.group(2)))
            else:
                changed = (before[0] - price, before[1] + amount)
            if after not in (before, changed):
                raise AssertionError("kill %d (%s): %s went from %s to %s; the write was %s" %
                                     (kill, name, keys, before, after, changed))
            during[name] += match is not None and killed
            landed[name] += match is not None and after == changed and after != before
        print("kill test: %d kills (seed %d): %d during a win's write (%d landed whole), %d during a purchase (%d "
              "landed whole); the files were whole after every kill" %
              (args.kills, seed, during["win"], landed["win"], during["purchase"], landed["purchase"]))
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
