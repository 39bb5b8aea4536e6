#!/usr/bin/env python3
"""Times the two ways a policy can drive the game: a command loop over standard input
(this script as the player outside the process) and a player inside the process.

Both look at the state and wait half a second of game time, 7,200 times an hour, on a new
game from the same seed: the work of the transport alone, the policy's own thinking left
out (it is the same either way).

    python3 tools/balance/measure_drive.py BUILD [HOURS]
"""
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time


def children_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def own_cpu():
    r = resource.getrusage(resource.RUSAGE_SELF)
    return r.ru_utime + r.ru_stime


def measure(build, hours, stdio):
    data = tempfile.mkdtemp(prefix="measure-drive-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    cmd = [os.path.join(build, "balance_play"), "--data-dir", data, "--seed", "1"]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    cpu0, own0, wall0 = children_cpu(), own_cpu(), time.monotonic()
    if stdio:
        p = subprocess.Popen(cmd + ["--stdio"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True,
                             bufsize=1)
        fields = 0
        for _ in range(int(hours * 7200)):
            p.stdin.write("state\n")
            p.stdin.flush()
            fields += len(json.loads(p.stdout.readline()))
            p.stdin.write("wait 0.5\n")
        p.stdin.close()
        p.wait()
    else:
        subprocess.run(cmd + ["--measure", str(hours)], env=env, check=True, stdout=subprocess.DEVNULL)
    wall = time.monotonic() - wall0
    game_cpu, driver_cpu = children_cpu() - cpu0, own_cpu() - own0
    shutil.rmtree(data, ignore_errors=True)
    return wall, game_cpu, driver_cpu


def main():
    build = sys.argv[1]
    hours = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    for stdio in (False, True, False, True):
        wall, game, driver = measure(build, hours, stdio)
        name = "stdin loop " if stdio else "in-process "
        print(f"{name}: {hours} h of game time: wall {wall:.2f} s, game process CPU {game:.2f} s, "
              f"driver CPU {driver:.2f} s, total CPU {game + driver:.2f} s", flush=True)


if __name__ == "__main__":
    main()
