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
import contextlib
import os
import shutil
import sqlite3
import statistics
import sys
import tempfile
import time

import loopback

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


def make_world(size, folder, oldest):
    print(loopback.make_world(folder, size, oldest=oldest))
    with contextlib.closing(sqlite3.connect(os.path.join(folder, "server.db"))) as db:
        return db.execute("SELECT nickname FROM players WHERE account = 'player000500'").fetchone()[0]


def time_request(port, session, command, data):
    start_time = time.perf_counter()
    reply = loopback.post(port, ADDRESS, command, data, *session)
    took = time.perf_counter() - start_time
    if not reply or reply["status"] not in (0, 7003):
        raise SystemExit(f"{command} {data}: {reply}")
    return took


def measure(size, options, scratch):
    world = os.path.join(scratch, f"world-{size}")
    nickname = make_world(size, world, options.old)
    servers = {}
    with contextlib.ExitStack() as stack:
        for tag, binary in (("old", options.old), ("new", options.new)):
            folder = stack.enter_context(loopback.fresh_copy(world))
            began = time.monotonic()
            _, port = stack.enter_context(loopback.running(binary, folder))
            started = time.monotonic() - began
            peer = loopback.Peer(port, ADDRESS)
            if peer.log_in(PLAYER):
                sys.exit(f"{PLAYER} could not log in to the {tag} server")
            servers[tag] = (port, (peer.user_id, peer.session_id), started)
        print(f"{size:,} players; start with this world: old {servers['old'][2]:.1f} s, "
              f"new {servers['new'][2]:.1f} s, which upgrades it")
        rows = []
        for name, command, data in lists(nickname):
            taken = {"old": [], "new": []}
            for _ in range(options.rounds):
                for tag in ("old", "new"):
                    port, session, _ = servers[tag]
                    taken[tag].append(time_request(port, session, command, data))
            rows.append((name, statistics.median(taken["old"]) * 1000,
                         statistics.median(taken["new"]) * 1000))
    shutil.rmtree(world)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--sizes", type=int, nargs="+", default=[1000, 10000, 100000])
    parser.add_argument("--rounds", type=int, default=31, help="requests of each list to each")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        table = {size: measure(size, options, scratch) for size in options.sizes}

    print(f"\nMedians of {options.rounds} requests in ms, old → new:")
    print("| list | " + " | ".join(f"{size:,} players" for size in options.sizes) + " |")
    print("|---|" + "---|" * len(options.sizes))
    for index, (name, _, _) in enumerate(table[options.sizes[0]]):
        cells = [f"{table[size][index][1]:.1f} → {table[size][index][2]:.1f}"
                 for size in options.sizes]
        print(f"| {name} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
