#!/usr/bin/env python3
"""Plays on a small filesystem that fills up, then frees it and checks that the save read back holds everything
that was saved before the disk filled: every level passed and every upgrade made.

The data folder lives on a tmpfs of a few MB, mounted in a mount namespace of its own so that it goes away with
the script. Mounting needs root: as root the script runs itself again under `unshare --mount`, and otherwise
under `unshare --user --map-root-user --mount`, which needs unprivileged user namespaces.

Each round leaves another number of bytes free when it fills the disk, so that some saves fail at their first
byte and others part way through.

    tools/abuse/diskfull.py --seed 1 --rounds 12
"""

import argparse
import json
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
HOTELS = {1: 30, 2: 40, 3: 65, 4: 80, 5: 100}
NAMESPACED = "LUMENSTAY_DISKFULL_NAMESPACED"


def passed(save):
    return {(level["chapterId"], level["id"]) for level in save["levels"] if level["level"] > 0}


def upgrades(save):
    return {(kind, item["id"]): item["level"] for kind in ("rooms", "machines", "ingredients") for item in save[kind]}


class Game:
    """The driver, fed one command at a time."""

    def __init__(self, binary, data, options, log):
        self.process = subprocess.Popen([binary, "--data", str(data), *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def save(self):
        """The save as the game holds it; None once the game has ended."""
        self.send("save")
        for line in self.process.stdout:
            if line.startswith("{"):
                return json.loads(line)
        return None

    def close(self):
        self.process.stdin.close()
        return self.process.wait(timeout=300)


def fill(folder, leave):
    """Fills the filesystem of the folder until at most `leave` bytes are free."""
    filler = folder / "filler"

    def free():
        stat = os.statvfs(folder)
        return stat.f_bavail * stat.f_frsize

    with open(filler, "ab", buffering=0) as file:
        for block in (1 << 20, 1 << 12):
            while free() - block >= leave:
                try:
                    file.write(b"\0" * block)
                except OSError:
                    break
    return filler


def play_round(binary, mount, chance, number, log):
    data = mount / "data"
    hotel = chance.choice(list(HOTELS))
    progress = f"{hotel}_{chance.randint(1, HOTELS[hotel] - 6)}"
    leave = chance.choice([0, 0, 1, 2, 3, 6]) * 4096
    print(f"round {number}: --progress {progress}, {leave} bytes left free", flush=True)

    game = Game(binary, data, ["--progress", progress, "--seed", str(number)], log)
    game.send("ready")
    # A win is kept once the lobby is reached after it. The lobby is loaded, since a lost level has no continue
    # button; the random taps find the buttons.
    won = ("level", "autoplay", "scene Menu", "until LobbyState", "ready")
    for _ in range(chance.randint(1, 3)):
        game.send(*won)
    saved = game.save()
    if saved is None:
        return "the game ended before the disk was full"

    filler = fill(mount, leave)
    # Play on while the disk is full: levels, taps on whatever shows, and a restart that reads the save back
    # and closes what the taps left open.
    for _ in range(4):
        game.send(*won, "monkey 30", "restart", "ready")
        full = game.save()
        if full is None:
            break
    code = game.close()
    if code != 0:
        return f"the game failed while the disk was full (exit {code}); see the log"

    filler.unlink()
    game = Game(binary, data, [], log)
    game.send("ready")
    back = game.save()
    game.close()
    if back is None:
        return "the game did not start once there was room again"
    aside = sorted(str(path.relative_to(data)) for path in data.rglob("*.unreadable*"))
    if aside:
        return f"set aside as unreadable: {' '.join(aside)}"
    lost = passed(saved) - passed(back)
    if lost:
        return f"{len(lost)} passed levels lost, from {min(lost)} to {max(lost)}"
    before, after = upgrades(saved), upgrades(back)
    undone = sorted(key for key, level in before.items() if after.get(key, 0) < level)
    if undone:
        return f"upgrades lost: {undone}"
    print(f"  {len(passed(saved))} levels passed before the disk filled, {len(passed(back))} after", flush=True)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rounds", type=int, default=12)
    parser.add_argument("--size", default="4m", help="the size of the filesystem")
    parser.add_argument("--binary", default=str(ROOT / "build/bin/lumenstay-drive"))
    parser.add_argument("--log", default="", help="the game's log; by default beside the mount")
    arguments = parser.parse_args()

    if not os.environ.get(NAMESPACED):
        wrapper = ["unshare", "--mount"] if os.geteuid() == 0 else ["unshare", "--user", "--map-root-user", "--mount"]
        os.environ[NAMESPACED] = "1"
        return subprocess.call([*wrapper, sys.executable, *sys.argv])

    mount = pathlib.Path(tempfile.mkdtemp(prefix="lumenstay-diskfull-"))
    log_path = pathlib.Path(arguments.log or f"{mount}.log")
    subprocess.run(["mount", "--make-rprivate", "/"], check=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={arguments.size}", "tmpfs", str(mount)], check=True)
    chance = random.Random(arguments.seed)
    started = time.monotonic()
    failures = 0
    with open(log_path, "w") as log:
        for number in range(1, arguments.rounds + 1):
            for leftover in mount.iterdir():
                subprocess.run(["rm", "-rf", str(leftover)], check=True)
            problem = play_round(arguments.binary, mount, chance, number, log)
            if problem:
                failures += 1
                print(f"  failed: {problem}", flush=True)
    subprocess.run(["umount", str(mount)], check=False)
    mount.rmdir()
    print(f"the game's log is {log_path}")
    print(f"{arguments.rounds - failures} passed, {failures} failed in {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
