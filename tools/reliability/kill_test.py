#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of play and saving, again and again on
one data folder, and checks every restart:

  * the restart shows the newest save that reached the disk (the slot the flag names,
    or the other one when that cannot be read), never a new game while a slot can be read;
  * the runners are within the track's run places;
  * at most ten seconds of play are lost (headless: the game time between the last
    moment the play held what the save holds and the kill; in the window: the wall time
    between the last save and the kill).

Headless (the default), each run plays a random scenario through the harness and writes
a state dump every half second of game time, which is how the lost play is measured.
With --window, each run is the game's window under Xvfb (SDL_VIDEODRIVER=x11) left to
idle with runners earning, and the restart is checked through the harness.

  kill_test.py --game build/release/featherloop --kills 1000 --folder /tmp/kills
  kill_test.py --game build/release/featherloop --kills 50 --window --folder /tmp/kills-window
"""
import argparse
import datetime
import fcntl
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

# Past the tutorial, level 3 (three run places): three runners and three standing birds,
# a full board, and money to buy with.
SEED = {
    "FeatureTip": 495,
    "SceneDatas": {"1": {
        "Money": "20000", "Level": 3, "Exp": 0,
        "BirdHave": ["Bird1_1", "Bird1_2", "Bird1_3"], "MaxBird": "Bird1_3",
        "PlaceState": {
            "0": {"BirdID": "Bird1_3", "IsRun": True}, "1": {"BirdID": "Bird1_2", "IsRun": True},
            "2": {"BirdID": "Bird1_1", "IsRun": True}, "3": {"BirdID": "Bird1_1"},
            "4": {"BirdID": "Bird1_2"}, "5": {"BirdID": "Bird1_3"}}}},
}
MAX_LOST_SECONDS = 10.0
DUMP_EVERY = 0.5  # seconds of game time between two progress dumps


def slots(folder):
    """(primary text, backup text) as the disk holds them now; None for a missing slot."""
    path = os.path.join(folder, "settings.db")
    if not os.path.exists(path):
        return None, None
    db = sqlite3.connect(path, timeout=10)
    try:
        rows = {k: (i, t) for k, i, t in db.execute("SELECT key, int_value, text_value FROM settings")}
    finally:
        db.close()

    def text(key):
        if key not in rows:
            return None
        i, t = rows[key]
        if isinstance(t, bytes):
            return t.decode("utf-8", "replace")
        return t if t is not None else (str(i) if i is not None else "")

    flag = rows.get("IsLoadBackupData", (0, None))[0] or 0
    one, two = text("GameSave1"), text("GameSave2")
    return (two, one) if flag else (one, two)


def parse(text):
    try:
        tree = json.loads(text) if text else None
    except ValueError:
        return None
    return tree if isinstance(tree, dict) else None


def scene(tree):
    return (tree or {}).get("SceneDatas", {}).get("1", {})


def progress(tree):
    """What the player has earned, without what every save restamps (times, the running
    birds' positions, the income rate the track works out again)."""
    s = dict(scene(tree))
    for volatile in ("LeaveStageTime", "MoneyPer"):
        s.pop(volatile, None)
    s["PlaceState"] = {k: {m: v for m, v in p.items() if m not in ("BirdFlySaveState", "IsRun")}
                       for k, p in s.get("PlaceState", {}).items()}
    return json.dumps([s, (tree or {}).get("FeatureTip"), (tree or {}).get("FeatureDeco")], sort_keys=True)


def play_script(rng, rounds):
    """A random scenario: buys, merges, swaps, runs, call-backs, boxes, sales, pauses and
    idle stretches, with a progress dump after each and every half second of waiting."""
    lines = ["until started == true 20", "dump restart.json"]
    n = 0

    def dump():
        nonlocal n
        lines.append("dump progress/%06d.json" % n)
        n += 1

    dump()
    for _ in range(rounds):
        r = rng.random()
        a, b = rng.randrange(4), rng.randrange(6)
        if r < 0.15:
            lines.append("press ButtonBuyLvMin")
        elif r < 0.30:
            lines.append("drag_place %d %d" % (a, b))
        elif r < 0.40:
            lines.append("drag_place_track %d" % a)
        elif r < 0.48:
            lines.append("tap_place %d" % a)
        elif r < 0.53:
            lines.append("tap_box %d" % b)
        elif r < 0.56:
            lines.append("drag_place_sell %d" % b)
        elif r < 0.60:
            lines += ["pause", "wait 2", "resume"]
        else:
            for _ in range(int(rng.uniform(1, 40))):  # up to 20 s of only watching
                lines.append("wait %g" % DUMP_EVERY)
                dump()
            continue
        dump()
    return "\n".join(lines) + "\n"


def harness(game, folder, script, now, seed, extra=()):
    path = os.path.join(folder, "..", os.path.basename(folder) + "-script.txt")
    with open(path, "w") as f:
        f.write(script)
    return [game, "--headless", "--script", path, "--data-dir", folder, "--seed", str(seed),
            "--now", now, "--lang", "en_US", *extra]


def load_dumps(folder):
    """The restart dump first, then the progress dumps in order: (game time, tree, dump)."""
    out = []
    names = ["restart.json"] + sorted(os.listdir(os.path.join(folder, "progress")))
    for name in names:
        path = os.path.join(folder, name if name == "restart.json" else os.path.join("progress", name))
        try:
            with open(path) as f:
                d = json.load(f)
        except (OSError, ValueError):
            continue
        out.append((d.get("time", 0.0), d.get("save"), d))
    return out


class Checker:
    def __init__(self):
        self.failures = []
        self.lost = []
        self.kills = 0
        self.before_start = 0
        self.played = 0.0

    def fail(self, kill, what):
        self.failures.append("kill %d: %s" % (kill, what))

    def restart(self, kill, expected, backup, restart):
        """The first dump of the run after a kill: what the restart loaded."""
        errors = restart.get("errors", [])
        if any("a new game starts" in e for e in errors) and (expected or backup):
            self.fail(kill, "a new game started while a slot could be read: %s" % errors)
        want = expected or backup
        if want is not None:
            got, need = scene(restart.get("save")), scene(want)
            for key in ("Level", "Exp", "BirdHave", "MaxBird"):
                if got.get(key) != need.get(key):
                    self.fail(kill, "%s is %r after the restart, the save holds %r" % (key, got.get(key), need.get(key)))
            if int(got.get("Money", "0")) < int(need.get("Money", "0")):
                self.fail(kill, "money %s after the restart, the save holds %s" % (got.get("Money"), need.get("Money")))
            if restart.get("saveSlotsEqual") is None:
                self.fail(kill, "the restart dump has no slots")
        if restart.get("nowRunPlaceCount", 0) > restart.get("canRunPlaceCount", 0):
            self.fail(kill, "%d runners on %d run places" % (restart["nowRunPlaceCount"], restart["canRunPlaceCount"]))
        if len(restart.get("runners", [])) != restart.get("nowRunPlaceCount", 0):
            self.fail(kill, "the runner count and the runners differ")
        bad = [e for e in errors if "cannot be read" in e or "no save slot" in e]
        if bad:
            self.fail(kill, "the restart found an unreadable slot: %s" % bad)

    def lost_play(self, kill, dumps, saved):
        """Game seconds of play the save does not hold at the kill."""
        if len(dumps) < 2:
            self.before_start += 1
            return
        last = dumps[-1][0]
        self.played += last - dumps[0][0]
        target = progress(saved)
        matches = [t for t, tree, _ in dumps if progress(tree) == target]
        # No dump holds what the save holds: it was written after the last dump.
        lost = last + DUMP_EVERY - matches[-1] if matches else DUMP_EVERY
        self.lost.append(lost)
        if lost > MAX_LOST_SECONDS + 2 * DUMP_EVERY:
            self.fail(kill, "%.1f s of play lost" % lost)


def run_headless(args, checker):
    rng = random.Random(args.seed)
    folder = args.folder
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "progress"))
    seed_path = folder + "-seed.json"
    with open(seed_path, "w") as f:
        json.dump(SEED, f)
    now = datetime.datetime(2026, 12, 23, 9, 0, 0, tzinfo=datetime.timezone(datetime.timedelta(hours=9)))
    expected = backup = None
    for kill in range(args.kills + 1):
        last_kill = kill == args.kills
        extra = ("--save", seed_path) if kill == 0 else ()
        script = play_script(rng, 0 if last_kill else 400)
        if last_kill:
            script += "quit\n"
        cmd = harness(args.game, folder, script, now.isoformat(), rng.randrange(1 << 30), extra)
        for name in os.listdir(os.path.join(folder, "progress")):
            os.remove(os.path.join(folder, "progress", name))
        if os.path.exists(os.path.join(folder, "restart.json")):
            os.remove(os.path.join(folder, "restart.json"))
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        if last_kill:
            proc.wait(timeout=120)
        else:
            time.sleep(rng.uniform(args.min_wait, args.max_wait))
            os.kill(proc.pid, signal.SIGKILL)
            proc.wait()
            checker.kills += 1
        dumps = load_dumps(folder)
        # A run killed before its first playable frame saved nothing: the next run's
        # restart reads the same slots and is checked instead.
        if kill > 0 and os.path.exists(os.path.join(folder, "restart.json")):
            checker.restart(kill - 1, expected, backup, dumps[0][2])
        primary_text, backup_text = slots(folder)
        expected, backup = parse(primary_text), parse(backup_text)
        if primary_text is not None and expected is None:
            checker.fail(kill, "the slot the flag names cannot be read")
        if not last_kill:
            checker.lost_play(kill, dumps, expected or backup)
        if dumps:
            last_now = dumps[-1][2].get("now")
            if last_now:
                now = datetime.datetime.fromisoformat(last_now)
        now += datetime.timedelta(seconds=3)


def process_name(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return ""


def holders(path):
    """The processes that have the file open, with their names: why a folder is held."""
    out = []
    target = os.path.realpath(path)
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            for fd in os.listdir("/proc/%s/fd" % pid):
                if os.path.realpath("/proc/%s/fd/%s" % (pid, fd)) == target:
                    out.append("%s %s" % (pid, process_name(int(pid))))
        except OSError:
            continue
    return out


def folder_held(folder):
    """Another process holds the data folder's lock file."""
    try:
        with open(os.path.join(folder, "featherloop.lock"), "a") as f:
            fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
            fcntl.flock(f, fcntl.LOCK_UN)
        return False
    except BlockingIOError:
        return True


def process_alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


def run_window(args, checker):
    rng = random.Random(args.seed)
    folder = args.folder
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "progress"))
    seed_path = folder + "-seed.json"
    with open(seed_path, "w") as f:
        json.dump(SEED, f)
    now = datetime.datetime.now().astimezone().replace(microsecond=0).isoformat()
    # The seed goes into both slots through the harness, as a phone that saved twice holds it.
    subprocess.run(harness(args.game, folder, "until started == true 20\nquit\n", now, 1, ("--save", seed_path)),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=120)
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    for kill in range(args.kills):
        start = time.time()
        proc = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 720x1280x24", args.game, "--data-dir", folder],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        time.sleep(rng.uniform(args.min_wait, args.max_wait))
        killed_at = time.time()
        # The processes this run started (xvfb-run, Xvfb and the game), each by its id: the
        # game dies by SIGKILL, the X server is then ended as usual.
        started = [int(p) for p in subprocess.run(["pgrep", "-s", str(proc.pid)], capture_output=True,
                                                  text=True).stdout.split()]
        game = [p for p in started if process_name(p) == os.path.basename(args.game)]
        if not game:
            checker.fail(kill, "the window was not running when it was to be killed")
        for pid in game:
            os.kill(pid, signal.SIGKILL)
        for pid in started:
            if pid not in game:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        proc.wait()
        # Not children of this script: wait until they have ended. A killed process holds
        # the data folder until its last thread is gone, which can be after its first
        # thread shows as ended.
        gone_by = time.time() + 20
        for pid in started:
            while process_alive(pid) and time.time() < gone_by:
                time.sleep(0.05)
        while folder_held(folder) and time.time() < gone_by:
            time.sleep(0.05)
        checker.kills += 1
        primary_text, backup_text = slots(folder)
        expected, backup = parse(primary_text), parse(backup_text)
        saved = expected or backup
        if primary_text is not None and expected is None:
            checker.fail(kill, "the slot the flag names cannot be read")
        stamp = (saved or {}).get("CloseAppTime")
        saved_at = datetime.datetime.fromisoformat(stamp).timestamp() if stamp else 0
        lost = killed_at - max(saved_at, start)
        checker.lost.append(lost)
        # The window's own start (a second or two before the first frame) counts as play.
        if lost > MAX_LOST_SECONDS + 3:
            checker.fail(kill, "%.1f s of play lost" % lost)
        for name in ("restart.json",):
            if os.path.exists(os.path.join(folder, name)):
                os.remove(os.path.join(folder, name))
        now = datetime.datetime.now().astimezone().replace(microsecond=0).isoformat()
        check = subprocess.run(harness(args.game, folder, "until started == true 20\ndump restart.json\n", now, 1),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=120)
        try:
            with open(os.path.join(folder, "restart.json")) as f:
                checker.restart(kill, expected, backup, json.load(f))
        except (OSError, ValueError):
            checker.fail(kill, "the restart wrote no state (status %d: %s; the lock file is open in %s)" %
                         (check.returncode, check.stderr[-300:], holders(os.path.join(folder, "featherloop.lock"))))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", required=True)
    p.add_argument("--kills", type=int, default=20)
    p.add_argument("--folder", required=True)
    p.add_argument("--seed", type=int, default=17)
    p.add_argument("--window", action="store_true")
    p.add_argument("--min-wait", type=float, default=None, help="seconds of real time before a kill, at least")
    p.add_argument("--max-wait", type=float, default=None, help="at most")
    args = p.parse_args()
    if args.min_wait is None:
        args.min_wait = 3.0 if args.window else 0.02
    if args.max_wait is None:
        args.max_wait = 20.0 if args.window else 2.0
    checker = Checker()
    (run_window if args.window else run_headless)(args, checker)
    lost = sorted(checker.lost)
    print("kills: %d (%d before the first playable frame), %.0f s of game time played" %
          (checker.kills, checker.before_start, checker.played))
    if lost:
        print("play lost: median %.2f s, 99th percentile %.2f s, most %.2f s" %
              (lost[len(lost) // 2], lost[min(len(lost) - 1, int(len(lost) * 0.99))], lost[-1]))
    for f in checker.failures:
        print("FAILED " + f)
    print("failures: %d" % len(checker.failures))
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
