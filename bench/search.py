#!/usr/bin/env python3
"""Whom a search (229) finds among 100,000 players: after a flood of guests, and by a name that
begins like every other.

    bench/search.py OLD-SERVER NEW-SERVER [--players 100000] [--rounds 31] [--scenario ...]

Each world is made once with build/bin/heartroom-world, stored as the old server stores it, and
each server gets a copy of its own (the new one upgrades it as it starts). Everything listens on
127.0.0.1 and is sent from loopback addresses; every loop is bounded.

- `guests`: player000001 searches with no condition, by a gender and by the first two characters
  of another player's nickname; then 1,000 guests arrive, 10 from each of 100 addresses, who never
  choose a companion, and 1,000 more from 100 other addresses, named by those two characters and a
  number; and he searches again. The table gives how many each search found, before → after.
- `alike`: in a world whose nicknames are 填充 and the player's number in seven digits, he searches
  for 填充0000005 and for 0000005, which no other name holds, of each server in turns; the table
  gives whether player000005 was found, the median and the slowest.
"""

import argparse
import concurrent.futures
import contextlib
import os
import sqlite3
import statistics
import sys
import tempfile
import time

import loopback

ADDRESS = "127.0.0.1"
PLAYER = "player000001"
ADDRESSES = 100
GUESTS_PER_ADDRESS = 10  # within what one address may make at once
PREFIX = "填充"
SOUGHT = 5


def logged_in(binary, folder, stack, tag):
    _, port = stack.enter_context(loopback.running(binary, folder))
    peer = loopback.Peer(port, ADDRESS)
    if peer.log_in(PLAYER):
        sys.exit(f"{PLAYER} could not log in to the {tag} server")
    return peer


def search(peer, condition):
    reply = peer.send(229, {"condition": condition})
    if not reply or reply["status"] not in (0, 7003):
        raise SystemExit(f"229 {condition}: {reply}")
    return reply.get("result", {}).get("search_result", {})


def arrive(port, block, nickname_of):
    """ADDRESSES × GUESTS_PER_ADDRESS guests, from 127.0.BLOCK.1 on, all at once."""
    def guests_of(number):
        peer = loopback.Peer(port, loopback.address(block, number))
        for guest in range(GUESTS_PER_ADDRESS):
            index = (number - 1) * GUESTS_PER_ADDRESS + guest
            peer.log_in_as_guest(f"search-guest-{block}-{index}", nickname_of(index))

    with concurrent.futures.ThreadPoolExecutor(ADDRESSES) as pool:
        list(pool.map(guests_of, range(1, ADDRESSES + 1)))


def after_guests(options, scratch):
    world = os.path.join(scratch, "world")
    print(loopback.make_world(world, options.players, oldest=options.old))
    with contextlib.closing(sqlite3.connect(os.path.join(world, "server.db"))) as db:
        pair = db.execute("SELECT substr(nickname, 1, 2) FROM players "
                          "WHERE account = 'player000500'").fetchone()[0]
    searches = [("no condition", {}), ("a gender", {"gender": 1}),
                (f"two characters of a name, {pair}", {"nickname": pair})]
    counts = {}
    for tag, binary in (("old", options.old), ("new", options.new)):
        with contextlib.ExitStack() as stack:
            folder = stack.enter_context(loopback.fresh_copy(world))
            peer = logged_in(binary, folder, stack, tag)
            before = [len(search(peer, condition)) for _, condition in searches]
            began = time.monotonic()
            arrive(peer.port, 10, lambda index: "")
            arrive(peer.port, 20, lambda index: f"{pair}{index}")
            took = time.monotonic() - began
            after = [len(search(peer, condition)) for _, condition in searches]
            print(f"{tag}: 2,000 guests arrived in {took:.1f} s")
            counts[tag] = list(zip(before, after))
    loopback.print_table(
        f"Found among {options.players:,} players, before → after 2,000 guests",
        ["search", "old", "new"],
        [[name, *(f"{counts[tag][index][0]} → {counts[tag][index][1]}" for tag in ("old", "new"))]
         for index, (name, _) in enumerate(searches)])


def alike(options, scratch):
    world = os.path.join(scratch, "alike")
    print(loopback.make_world(world, options.players, oldest=options.old, nicknames=PREFIX))
    with contextlib.closing(sqlite3.connect(os.path.join(world, "server.db"))) as db:
        (sought,) = db.execute("SELECT id FROM players WHERE account = ?",
                               (loopback.world_account(SOUGHT),)).fetchone()
    names = [f"{PREFIX}{SOUGHT:07}", f"{SOUGHT:07}"]
    with contextlib.ExitStack() as stack:
        peers = {}
        for tag, binary in (("old", options.old), ("new", options.new)):
            folder = stack.enter_context(loopback.fresh_copy(world))
            peers[tag] = logged_in(binary, folder, stack, tag)
        rows = []
        for name in names:
            taken = {"old": [], "new": []}
            found = {"old": True, "new": True}
            for _ in range(options.rounds):
                for tag, peer in peers.items():
                    took, result = loopback.timed(lambda: search(peer, {"nickname": name}))
                    taken[tag].append(took)
                    found[tag] = found[tag] and str(sought) in result
            rows.append([name, *(f"{'found' if found[tag] else 'not found'}, median "
                                 f"{statistics.median(taken[tag]) * 1000:.1f} ms, slowest "
                                 f"{max(taken[tag]) * 1000:.1f} ms" for tag in peers)])
    loopback.print_table(
        f"A search for {loopback.world_account(SOUGHT)}'s name among {options.players:,} named "
        f"{PREFIX}…, {options.rounds} times each", ["name", "old", "new"], rows)


SCENARIOS = {"guests": after_guests, "alike": alike}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--players", type=int, default=100000)
    parser.add_argument("--rounds", type=int, default=31, help="searches of each name of each")
    parser.add_argument("--scenario", choices=SCENARIOS, action="append",
                        help="run only these; all by default")
    options = parser.parse_args()
    for name in options.scenario or SCENARIOS:
        with tempfile.TemporaryDirectory() as scratch:
            SCENARIOS[name](options, scratch)


if __name__ == "__main__":
    main()
