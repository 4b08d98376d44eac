#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of play, then starts it again on the same data folder and checks
that the save reads and still holds every level that was passed before the kill.

Each worker keeps one data folder for a run of rounds, so that progress piles up, and starts a fresh one from
another hotel now and then. A round plays levels by autoplay, with visits to the lobby between them, and prints
the save after each; the last save printed before the kill is what the save on disk must at least hold.

    tools/abuse/kill.py --seed 1 --rounds 1000 --jobs 4
"""

import argparse
import concurrent.futures
import datetime
import json
import pathlib
import random
import shutil
import subprocess
import sys
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
HOTELS = {1: 30, 2: 40, 3: 65, 4: 80, 5: 100}
START = datetime.datetime(2026, 3, 14, 9)


def passed(save):
    return {(level["chapterId"], level["id"]) for level in save["levels"] if level["level"] > 0}


def round_script(chance):
    """More play than fits before the latest kill. A win is kept once the lobby is reached after it, by the
    continue button or, since a lost level has none, by loading the lobby."""
    lines = ["ready", "save"]
    for _ in range(60):
        lines += ["level", "autoplay", "save"]
        if chance.random() < 0.7:
            lobby = "tap WinState.ClickContinue" if chance.random() < 0.5 else "scene Menu"
            lines += [lobby, "until LobbyState", "ready", f"wait {chance.choice([0.5, 3, 8])}", "save"]
    return "\n".join(lines) + "\n"


class Worker:
    def __init__(self, binary, folder, seed, number, fresh_every):
        self.binary, self.folder, self.number, self.fresh_every = binary, folder, number, fresh_every
        self.chance = random.Random(f"{seed}/{number}")
        self.known = None  # the last save seen on this data folder
        self.rounds = 0

    def start(self, options, script, kill_after):
        """Runs the game, kills it after that many seconds unless it ends first, and returns the saves it printed
        and whether it was killed."""
        game = subprocess.Popen([self.binary, "--data", str(self.folder), *options], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        saves = []

        def read():
            for line in game.stdout:
                # A kill can cut the last line short.
                if line.startswith("{") and line.endswith("}\n"):
                    saves.append(json.loads(line))

        reader = threading.Thread(target=read)
        reader.start()
        game.stdin.write(script)
        game.stdin.close()
        try:
            game.wait(timeout=kill_after)
            killed = False
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            killed = True
        reader.join()
        return saves, killed

    def round(self, kill_after):
        """One round; returns a problem, or None, and whether the kill came during play."""
        self.rounds += 1
        now = (START + datetime.timedelta(hours=self.rounds)).strftime("%Y-%m-%dT%H:%M:%S")
        options = ["--now", now, "--seed", str(self.chance.randrange(1 << 30))]
        if self.known is None or self.rounds % self.fresh_every == 1:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.known = None
            hotel = self.chance.choice(list(HOTELS))
            options += ["--progress", f"{hotel}_{self.chance.randint(1, HOTELS[hotel] - 8)}"]
        saves, killed = self.start(options, round_script(self.chance), kill_after)
        before = saves[-1] if saves else self.known

        after, _ = self.start(["--now", now], "ready\nsave\n", 120)
        if not after:
            return "the game did not start again on its data folder", killed
        self.known = after[-1]
        aside = sorted(str(path.relative_to(self.folder)) for path in self.folder.rglob("*.unreadable*"))
        if aside:
            return f"set aside as unreadable: {' '.join(aside)}", killed
        lost = passed(before) - passed(self.known) if before else set()
        if lost:
            return f"{len(lost)} passed levels lost, from {min(lost)} to {max(lost)}", killed
        return None, killed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rounds", type=int, default=1000, help="rounds that end in a kill, in all")
    parser.add_argument("--jobs", type=int, default=4, help="workers at once, each with its own data folder")
    parser.add_argument("--latest", type=float, default=2.0, help="the latest kill, in seconds from the start")
    parser.add_argument("--fresh", type=int, default=10, help="rounds on one data folder")
    parser.add_argument("--binary", default=str(ROOT / "build/bin/lumenstay-drive"))
    parser.add_argument("--out", default="", help="the workers' data folders; a failing one is kept")
    arguments = parser.parse_args()

    out = pathlib.Path(arguments.out or f"/tmp/lumenstay-kill-{arguments.seed}")
    out.mkdir(parents=True, exist_ok=True)
    share = [arguments.rounds // arguments.jobs + (n < arguments.rounds % arguments.jobs)
             for n in range(arguments.jobs)]
    print(f"{arguments.rounds} rounds, seed {arguments.seed}, {arguments.jobs} at once, in {out}", flush=True)
    started = time.monotonic()
    lock = threading.Lock()
    tally = {"passed": 0, "failed": 0, "killed": 0, "levels": 0}

    def work(number):
        folder = out / f"worker-{number}"
        worker = Worker(arguments.binary, folder, arguments.seed, number, arguments.fresh)
        kills = 0
        while kills < share[number]:
            problem, killed = worker.round(worker.chance.uniform(0.05, arguments.latest))
            kills += killed
            with lock:
                tally["killed"] += killed
                if problem:
                    tally["failed"] += 1
                    kept = out / f"failure-{number}-{worker.rounds}"
                    shutil.copytree(folder, kept, dirs_exist_ok=True)
                    print(f"worker {number} round {worker.rounds}: {problem} (kept in {kept})", flush=True)
                    worker.known = None
                else:
                    tally["passed"] += 1
                    tally["levels"] += len(passed(worker.known))
                done = tally["passed"] + tally["failed"]
                if done % 100 == 0:
                    print(f"{done} rounds, {tally['failed']} failed, {time.monotonic() - started:.0f} s",
                          flush=True)

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for job in [pool.submit(work, number) for number in range(arguments.jobs)]:
            job.result()
    print(f"killed during play in {tally['killed']} rounds; the others ended first")
    print(f"levels passed when checked, added up over the rounds: {tally['levels']}")
    print(f"{tally['passed']} passed, {tally['failed']} failed in {time.monotonic() - started:.0f} s")
    return 1 if tally["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
