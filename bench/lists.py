#!/usr/bin/env python3
"""Times the lists (202, 230) and the search (229) in worlds of 1,000, 10,000 and 100,000 players.

    bench/lists.py OLD-SERVER NEW-SERVER [--sizes 1000 10000 100000] [--rounds 31]

For each size it makes one world with build/bin/heartroom-world and takes from it whatever the old
schema lacks (found by what the old server makes of an empty folder), so that it is a world stored
by the old server. Each server gets a copy of its own, the new one upgrading it as it starts, and
both listen on 127.0.0.1. One player, player000001, logs in to each; then every list is asked of
the old server and the new in turns, one request at a time, and the medians are printed in
milliseconds. Every loop is bounded by --rounds.
"""

import argparse
import os
import re
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

from login_flood import log_in, post

ADDRESS = "127.0.0.1"
PLAYER = "player000001"


def lists(nickname):
    """What is timed: a name, a command and its data."""
    return [
        ("202 strangers", 202, None),
        ("230 by best score", 230, {"ranklist_type": 1}),
        ("230 by charm", 230, {"ranklist_type": 2}),
        ("229 matching nobody", 229, {"condition": {"gender": 1, "age": [150, 160]}}),
        ("229 matching nobody in an area", 229,
         {"condition": {"area": "3", "age": [150, 160]}}),
        ("229 by a nickname", 229, {"condition": {"nickname": nickname}}),
        ("229 with no condition", 229, {"condition": {}}),
        ("229 matching many", 229, {"condition": {"gender": 2, "married": 1}}),
    ]


def start(binary, data_dir):
    server = subprocess.Popen([binary, "--listen", f"{ADDRESS}:0", "--data-dir", data_dir],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    found = re.search(r":(\d+)/select", line)
    if not found:
        server.kill()
        sys.exit(f"{binary} did not start: {line!r}")
    return server, int(found.group(1))


def stop(server):
    server.terminate()
    server.wait(timeout=30)


def schema_objects(path):
    with sqlite3.connect(path) as db:
        return {name: kind for kind, name in
                db.execute("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'")}


def old_schema(binary, scratch):
    """The tables, indexes, views and triggers that the old server makes in an empty folder."""
    folder = os.path.join(scratch, "empty")
    server, _ = start(binary, folder)
    stop(server)
    return schema_objects(os.path.join(folder, "server.db"))


def strip_to(path, kept):
    """Drops from a copy what the old schema lacks, and gives it the old version."""
    with sqlite3.connect(path) as db:
        for name, kind in schema_objects(path).items():
            if name not in kept and kind in ("trigger", "view", "index"):
                db.execute(f'DROP {kind.upper()} IF EXISTS "{name}"')
        for name, kind in schema_objects(path).items():
            if name not in kept and kind == "table":
                db.execute(f'DROP TABLE "{name}"')
        db.execute("PRAGMA user_version = 1")
        db.execute("VACUUM")


def make_world(world_binary, size, folder):
    made = subprocess.run([world_binary, "--players", str(size), folder], check=True,
                          capture_output=True, text=True)
    print(made.stdout.strip())
    with sqlite3.connect(os.path.join(folder, "server.db")) as db:
        return db.execute("SELECT nickname FROM players WHERE account = 'player000500'").fetchone()[0]


def time_request(port, session, command, data):
    start_time = time.perf_counter()
    reply = post(port, ADDRESS, command, data, *session)
    took = time.perf_counter() - start_time
    if not reply or reply["status"] not in (0, 7003):
        raise SystemExit(f"{command} {data}: {reply}")
    return took


def measure(size, options, scratch, kept):
    world = os.path.join(scratch, f"world-{size}")
    nickname = make_world(options.world, size, world)
    strip_to(os.path.join(world, "server.db"), kept)
    servers = {}
    for tag, binary in (("old", options.old), ("new", options.new)):
        folder = os.path.join(scratch, f"{tag}-{size}")
        shutil.copytree(world, folder)
        began = time.monotonic()
        server, port = start(binary, folder)
        started = time.monotonic() - began
        session = log_in(port, ADDRESS, PLAYER)
        if not session:
            sys.exit(f"{PLAYER} could not log in to the {tag} server")
        servers[tag] = (server, port, session, started)
    print(f"{size:,} players; start with this world: old {servers['old'][3]:.1f} s, "
          f"new {servers['new'][3]:.1f} s, which upgrades it")
    try:
        rows = []
        for name, command, data in lists(nickname):
            taken = {"old": [], "new": []}
            for _ in range(options.rounds):
                for tag in ("old", "new"):
                    _, port, session, _ = servers[tag]
                    taken[tag].append(time_request(port, session, command, data))
            rows.append((name, statistics.median(taken["old"]) * 1000,
                         statistics.median(taken["new"]) * 1000))
        return rows
    finally:
        for server, *_ in servers.values():
            stop(server)
        for tag in ("old", "new"):
            shutil.rmtree(os.path.join(scratch, f"{tag}-{size}"))
        shutil.rmtree(world)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--world", default=os.path.join(here, "..", "build", "bin",
                                                        "heartroom-world"))
    parser.add_argument("--sizes", type=int, nargs="+", default=[1000, 10000, 100000])
    parser.add_argument("--rounds", type=int, default=31, help="requests of each list to each")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        kept = old_schema(options.old, scratch)
        table = {size: measure(size, options, scratch, kept) for size in options.sizes}

    print(f"\nMedians of {options.rounds} requests in ms, old → new:")
    print("| list | " + " | ".join(f"{size:,} players" for size in options.sizes) + " |")
    print("|---|" + "---|" * len(options.sizes))
    for index, (name, _, _) in enumerate(table[options.sizes[0]]):
        cells = [f"{table[size][index][1]:.1f} → {table[size][index][2]:.1f}"
                 for size in options.sizes]
        print(f"| {name} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
