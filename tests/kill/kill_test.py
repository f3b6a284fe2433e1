#!/usr/bin/env python3
"""Kills the real game (the host program) with SIGKILL at random moments of a battle's win and
of a purchase, and checks after every kill that the player's files are whole and their
balances consistent: db.db passes SQLite's integrity check, settings.json is one JSON object,
nothing was moved aside as damaged, and the win's stones and gold (the purchase's price and
item) changed both or neither.

The kills take turns: a win and a purchase (the pre-game panel's double-coin charm, bought
through real touches), each killed either a few milliseconds after the game says it is
writing (so in and around the database's commit) or at a random moment of the whole run; and
a win that the game's own test hook kills right after its database commit, before the win's
settings (the cleared level and the stars) reach settings.json. After every kill of a win the
game is started once more, as a player would, and the cleared level and the stars must be in
settings.json exactly when the win's credit is in db.db.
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
# Before each win, level 149 is the last one cleared, so the win clears the kill level and
# gives it its first star.
CLEARED_BEFORE = KILL_LEVEL - 1
STARS_KEY = "Insect_LevelData_%d" % KILL_LEVEL
# The game's hook that ends it right after a commit that settings must follow.
STOP_AFTER_COMMIT = "IA_STOP_AFTER_COMMIT"
# A start to the home screen and out: what the player's next start does to the files.
RESTART_FRAMES = 3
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


def read_settings(data_dir):
    path = os.path.join(data_dir, "settings.json")
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        return json.loads(f.read().decode("utf-8"))


def prepare_win_settings(data_dir):
    """Level 149 cleared and no stars for the kill level, written while the game is not running."""
    settings = read_settings(data_dir)
    settings["Insect_levelNum"] = CLEARED_BEFORE
    settings.pop(STARS_KEY, None)
    with open(os.path.join(data_dir, "settings.json"), "w") as f:
        json.dump(settings, f)


def win_settings(data_dir):
    """(cleared level, stars of the kill level) in settings.json, and what db.db still records
    for settings.json (nothing, once a start has written it out)."""
    settings = read_settings(data_dir)
    db = sqlite3.connect("file:%s?mode=ro" % os.path.join(data_dir, "db.db"), uri=True)
    try:
        tables = [row[0] for row in db.execute("select name from sqlite_master where name='pendingSettings'")]
        pending = db.execute("select key, value from pendingSettings").fetchall() if tables else []
    finally:
        db.close()
    return (settings.get("Insect_levelNum"), settings.get(STARS_KEY)), pending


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


def run_game(command, trigger, kill_after=None, kill_after_trigger=None, environment=None):
    """Runs the game; kills it `kill_after` seconds after its start, or `kill_after_trigger`
    seconds after its first line matching `trigger`. Returns (that match or None, killed)."""
    env = dict(os.environ, **(environment or {}))
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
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
    restart = [args.host, "--headless", "--frames", str(RESTART_FRAMES), "--resources", resources, "--data-dir",
               data_dir]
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
        window = {"kills": 0, "credited": 0, "settled": 0}
        # (what, how): a targeted kill, a kill at a random moment, the hook right after the commit.
        turns = [("win", "targeted"), ("win", "random"), ("purchase", "targeted"), ("purchase", "random"),
                 ("win", "after commit")]
        for kill in range(args.kills):
            name, how = turns[kill % len(turns)]
            if name == "win":
                prepare_win_settings(data_dir)
                command, trigger, keys = win, CREDIT_LINE, ("tolvane", "keldor")
            else:
                top_up_stones(data_dir, 100)
                command, trigger, keys = purchase, PURCHASE_LINE, ("tolvane", "doubleCoins")
            before = balances(data_dir, keys)
            if how == "targeted":
                match, killed = run_game(command, trigger, kill_after_trigger=chooser.uniform(0.0, 0.004))
            elif how == "random":
                match, killed = run_game(command, trigger, kill_after=chooser.uniform(0.0, durations[name]))
            else:
                match, killed = run_game(command, trigger, environment={STOP_AFTER_COMMIT: "1"})
                if not killed:
                    raise AssertionError("kill %d: the game's stop after the commit did not come" % kill)
            if name == "win":
                # The player's next start: it must bring settings.json up to db.db.
                run_game(restart, CREDIT_LINE)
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
            if name == "win":
                settings, pending = win_settings(data_dir)
                credited = match is not None and after == changed
                expected = (CLEARED_BEFORE + 1, 1) if credited else (CLEARED_BEFORE, None)
                if settings != expected or pending:
                    raise AssertionError("kill %d (win, %s): credit %s, but after a restart settings.json has "
                                         "(cleared level, stars) %s and db.db still records %s" %
                                         (kill, how, "landed" if credited else "did not land", settings, pending))
                if how == "after commit":
                    window["kills"] += 1
                    window["credited"] += credited
                    window["settled"] += credited and settings == expected
            if how != "after commit":
                during[name] += match is not None and killed
                landed[name] += match is not None and after == changed and after != before
        print("kill test: %d kills (seed %d): %d during a win's write (%d landed whole), %d during a purchase (%d "
              "landed whole), %d right after a win's commit (%d credited, %d of them with the cleared level and the "
              "star after a restart); the files were whole after every kill" %
              (args.kills, seed, during["win"], landed["win"], during["purchase"], landed["purchase"],
               window["kills"], window["credited"], window["settled"]))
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
