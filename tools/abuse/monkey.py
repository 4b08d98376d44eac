#!/usr/bin/env python3
"""Random taps from saves in every hotel, with the application paused and resumed, the wall clock moved by hours
and days both ways, the network cut and restored, and the game quit and started again. Each piece is a driver
script that is kept, so a failing piece runs again by itself with the command it prints.

    tools/abuse/monkey.py --seed 1 --taps 100000 --jobs 4
"""

import argparse
import concurrent.futures
import os
import pathlib
import random
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The number of levels of each hotel, from docs/hotels.md.
HOTELS = {1: 30, 2: 40, 3: 65, 4: 80, 5: 100}
HOUR = 3600
DAY = 24 * HOUR


def upset(chance):
    """One thing that happens to the game between bursts of taps."""
    kind = chance.choice(["pause", "clock-hours", "clock-days", "network", "pause-clock", "restart"])
    sign = chance.choice([1, -1])
    if kind == "pause":
        return ["pause", f"wait {chance.choice([0.5, 2, 10])}", "resume"]
    if kind == "clock-hours":
        return [f"clock {sign * chance.randint(1, 23) * HOUR}"]
    if kind == "clock-days":
        return [f"clock {sign * chance.randint(1, 9) * DAY}"]
    if kind == "network":
        return ["offline"] if chance.random() < 0.5 else ["online"]
    if kind == "restart":
        # Quit wherever the taps have got to, and come back to the same data folder.
        return ["restart", "ready"]
    # Away for a while: the clock moves while the game is in the background.
    return ["pause", f"clock {sign * chance.choice([HOUR, 5 * HOUR, DAY, 3 * DAY])}", "wait 1", "resume"]


def piece(seed, index, taps):
    """The options and the script of one piece: a save in some hotel, opened in the lobby or in a level."""
    chance = random.Random(f"{seed}/{index}")
    hotel = index % len(HOTELS) + 1
    level = chance.randint(1, HOTELS[hotel])
    options = ["--progress", f"{hotel}_{level}", "--seed", str(chance.randrange(1 << 30))]
    lines = ["ready"]
    if chance.random() < 0.5:
        # Inside the level, sometimes after some of it has been played.
        lines += ["level", f"autoplay {chance.choice([0, 5, 30, 60])}"]
    left = taps
    while left > 0:
        burst = min(left, chance.randint(10, 80))
        lines.append(f"monkey {burst}")
        left -= burst
        if left > 0:
            lines += upset(chance)
    return options, lines


def run(binary, folder, seed, index, taps, limit):
    options, lines = piece(seed, index, taps)
    script = folder / f"piece-{index:04d}.journey"
    script.write_text(f"#: {' '.join(options)}\n" + "\n".join(lines) + "\n")
    log = folder / f"piece-{index:04d}.log"
    started = time.monotonic()
    with open(script) as given, open(log, "w") as written:
        try:
            code = subprocess.run([binary, *options], stdin=given, stdout=written, stderr=subprocess.STDOUT,
                                  timeout=limit).returncode
        except subprocess.TimeoutExpired:
            code = "timeout"
    seconds = time.monotonic() - started
    if code == 0:
        log.unlink()
        return index, None, seconds
    tail = log.read_text(errors="replace").splitlines()[-8:]
    return index, f"{code}: {' | '.join(tail)}", seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--taps", type=int, default=100_000, help="taps in all")
    parser.add_argument("--piece", type=int, default=1000, help="taps in each piece")
    parser.add_argument("--jobs", type=int, default=4, help="pieces at once")
    parser.add_argument("--only", type=int, nargs="*", help="run these pieces alone")
    parser.add_argument("--binary", default=str(ROOT / "build/sanitize/bin/lumenstay-drive"))
    parser.add_argument("--out", default="", help="where the scripts and the logs of failures go")
    parser.add_argument("--limit", type=float, default=1800, help="seconds a piece may take")
    arguments = parser.parse_args()

    folder = pathlib.Path(arguments.out or f"/tmp/lumenstay-monkey-{arguments.seed}")
    folder.mkdir(parents=True, exist_ok=True)
    count = -(-arguments.taps // arguments.piece)
    indices = arguments.only if arguments.only else range(count)
    print(f"{len(indices)} pieces of {arguments.piece} taps, seed {arguments.seed}, in {folder}", flush=True)

    started = time.monotonic()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        jobs = [pool.submit(run, arguments.binary, folder, arguments.seed, index,
                            min(arguments.piece, arguments.taps - index * arguments.piece), arguments.limit)
                for index in indices]
        for job in concurrent.futures.as_completed(jobs):
            index, problem, seconds = job.result()
            if problem:
                failures += 1
                script = folder / f"piece-{index:04d}.journey"
                options = script.read_text().splitlines()[0][3:]
                print(f"piece {index} failed after {seconds:.0f} s: {problem}\n"
                      f"  again: {arguments.binary} {options} < {script}", flush=True)
            else:
                print(f"piece {index} passed in {seconds:.0f} s", flush=True)
    print(f"{len(indices) - failures} passed, {failures} failed in {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
