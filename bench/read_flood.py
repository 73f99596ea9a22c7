#!/usr/bin/env python3
"""Floods of reads that cost the server the most in a big world, beside honest play.

    bench/read_flood.py [SERVER ...] [--scenario flood|given-up|all ...] [--players 100000]

Each SERVER is a heartroom-server binary (build/bin/heartroom-server by default); give the old one
first, and they take turns. A world of `--players` players from level 8 up is made once by
heartroom-world and copied for each server; every account below is one of its level 8.

- flood: one player at 127.0.0.2 asks for strangers (202), then for a name search that
  matches nobody (229), from 128 connections without pause for `--seconds`. Beside it another
  player at 127.0.0.1 asks for his ranking (230) every 0.2 s, and an honest login (907, 900, 904)
  comes every 0.4 s, each to an account of its own from an address of its own from 127.0.3.1 up,
  each on time whether or not the one before is answered.
- given-up: `--flooders` addresses from 127.0.1.1 up send that flood of 202 from 128 connections
  each, and give up every request after `--give-up` seconds, while the server still holds it. As
  the flood ends, the player asks for his ranking, the honest login begins and the player at
  127.0.0.2 asks for his own: each is timed until it is answered, asked again whenever the server
  closes it unanswered, for at most `--patience` seconds.

Every connection goes to 127.0.0.1 from a loopback address, and every loop ends by itself.
"""

import argparse
import tempfile
import threading
import time
from collections import Counter

import loopback
from loopback import Peer, seconds

PLAYER_ADDRESS = "127.0.0.1"
FLOODER_ADDRESS = "127.0.0.2"
HONEST_ADDRESS = "127.0.0.3"
# The honest logins beside a flood come each from an address of its own, to an account of its own.
HONEST_BLOCK = 3
# The server's cap on one address's connections.
CONNECTIONS = 128
# After a connection closed unanswered, as the cap is passed while the server lets go of another.
RETRY_PAUSE = 0.05
FLOODS = {202: {}, 229: {"search_type": 1, "condition": {"nickname": "无人之境"}}}
RANKING = (230, {"ranklist_type": 1})


def flood(port, sources, command, end, give_up):
    """CONNECTIONS senders from each source repeat `command` until `end`; returns the statuses
    and the threads, which end within `give_up` seconds of `end`."""
    statuses, lock = Counter(), threading.Lock()

    def send(peer):
        while time.monotonic() < end:
            took, reply = loopback.timed(lambda: peer.send(command, FLOODS[command],
                                                           timeout=give_up))
            with lock:
                statuses["given up" if not reply and took >= give_up else
                         loopback.status_of(reply)] += 1
            if not reply:
                time.sleep(RETRY_PAUSE)

    peers = []
    for source, account in sources:
        peer = Peer(port, source)
        if failed := peer.log_in(account):
            raise SystemExit(f"the flooder {account} could not log in: {failed}")
        peers += [peer] * CONNECTIONS
    threads = [threading.Thread(target=send, args=(peer,)) for peer in peers]
    for thread in threads:
        thread.start()
    return statuses, threads


def every(pause, end, action, failures, name):
    """A thread that starts `action` every `pause` seconds until `end`, each on a thread of its
    own whether or not the one before is answered, and ends once all are; and the durations."""
    took = []

    def once():
        duration, failed = loopback.timed(action)
        took.append(duration)
        if failed:
            failures[name] += 1

    def schedule():
        started, moment = [], time.monotonic()
        while moment < end:
            started.append(threading.Thread(target=once))
            started[-1].start()
            moment += pause
            time.sleep(max(moment - time.monotonic(), 0))
        for thread in started:
            thread.join()

    scheduler = threading.Thread(target=schedule)
    scheduler.start()
    return took, scheduler


def logged_in(port, source, account):
    peer = Peer(port, source)
    if failed := peer.log_in(account):
        raise SystemExit(f"{account} could not log in: {failed}")
    return peer


def beside_flood(port, command, options):
    """A row of the flood's table: what the flood got, the ranking's and the login's times."""
    flooder, player = options.cast[:2]
    honest_accounts = iter(options.cast[2 + options.flooders:])
    player = logged_in(port, PLAYER_ADDRESS, player)
    end = time.monotonic() + options.seconds
    statuses, flooders = flood(port, [(FLOODER_ADDRESS, flooder)], command, end,
                               loopback.TIMEOUT_SECONDS)
    # Measured once the flood is under way.
    time.sleep(0.2)
    failures = Counter()
    checks, lock = [], threading.Lock()

    def log_in():
        with lock:
            honest_account = next(honest_accounts)
            checks.append(None)
            number = len(checks)
        honest = Peer(port, loopback.address(HONEST_BLOCK, number))
        failed = honest.log_in(honest_account)
        checks[number - 1] = honest.step_seconds[907]
        return failed

    ranking, one = every(0.2, end, lambda: status_failed(player.send(*RANKING)), failures, "230")
    logins, other = every(0.4, end, log_in, failures, "login")
    for thread in flooders + [one, other]:
        thread.join()
    return [sum(statuses.values()), statuses.get(0, 0) + statuses.get(7003, 0),
            statuses.get("no reply", 0),
            seconds(loopback.median(ranking)), seconds(max(ranking, default=None)),
            seconds(loopback.median(logins)), seconds(max(logins, default=None)),
            seconds(loopback.median(checks)), seconds(max(checks, default=None)),
            dict(failures) or "none"]


def status_failed(reply):
    """None when the reply is a success, else its status."""
    return None if reply and reply["status"] == 0 else loopback.status_of(reply)


def until_answered(action, patience):
    """Seconds until `action` succeeds, tried again whenever it fails; None past `patience`."""
    start = time.monotonic()
    while time.monotonic() - start < patience:
        if not action():
            return time.monotonic() - start
        time.sleep(RETRY_PAUSE)
    return None


def after_given_up(port, options):
    """A row of the table of given-up floods: the flood, then the times after its end."""
    flooder, player = options.cast[:2]
    honest_account = options.cast[2 + options.flooders]
    sources = [(loopback.address(1, n), options.cast[1 + n])
               for n in range(1, options.flooders + 1)]
    player = logged_in(port, PLAYER_ADDRESS, player)
    flooder = logged_in(port, FLOODER_ADDRESS, flooder)
    end = time.monotonic() + options.seconds
    statuses, flooders = flood(port, sources, 202, end, options.give_up)
    time.sleep(max(end - time.monotonic(), 0))
    waits = {}
    honest = Peer(port, HONEST_ADDRESS)
    asks = {"230": lambda: status_failed(player.send(*RANKING, timeout=options.patience)),
            "login": lambda: honest.log_in(honest_account, timeout=options.patience),
            "flooder's 230": lambda: status_failed(flooder.send(*RANKING,
                                                                timeout=options.patience))}
    askers = [threading.Thread(target=lambda n=name, a=ask: waits.__setitem__(
        n, until_answered(a, options.patience))) for name, ask in asks.items()]
    for thread in askers:
        thread.start()
    for thread in askers + flooders:
        thread.join()
    return [sum(statuses.values()), statuses.get(0, 0), statuses.get("no reply", 0),
            statuses.get("given up", 0),
            *(seconds(waits[name]) if waits[name] is not None
              else f"over {options.patience:.0f} s" for name in asks)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("servers", nargs="*", default=[loopback.BUILT_SERVER])
    parser.add_argument("--scenario", choices=["flood", "given-up", "all"], action="append",
                        help="may be given again; all by default")
    parser.add_argument("--players", type=int, default=100_000)
    parser.add_argument("--seconds", type=float, default=10, help="that a flood lasts")
    parser.add_argument("--flooders", type=int, default=8, help="addresses that give up")
    parser.add_argument("--give-up", type=float, default=5, help="seconds, for given-up")
    parser.add_argument("--patience", type=float, default=120, help="seconds, for given-up")
    options = parser.parse_args()
    chosen = set(options.scenario or ["all"])
    if "all" in chosen:
        chosen = {"flood", "given-up"}
    loopback.raise_open_file_limit(CONNECTIONS * (options.flooders + 1) + 64)

    with tempfile.TemporaryDirectory(prefix="heartroom-world.") as world:
        print(f"Making a world of {options.players:,} players from level 8 up ...", flush=True)
        loopback.make_world(world, options.players, 8, beside=options.servers[-1],
                            oldest=options.servers[0])
        # The flooder, the player, the flooders who give up and the honest logins, all of level
        # 8, so that no check on levels makes a flood cheap.
        options.cast = loopback.accounts_at(world, 8, 2 + options.flooders +
                                            int(options.seconds / 0.4) + 1)
        if "flood" in chosen:
            for command in FLOODS:
                rows = []
                for server in loopback.in_turns(options.servers):
                    with loopback.fresh_copy(world) as data, \
                            loopback.running(server, data) as (_, port):
                        rows.append([server, *beside_flood(port, command, options)])
                loopback.print_table(
                    f"{command} from one address, {CONNECTIONS} connections, for "
                    f"{options.seconds:g} s, among {options.players:,} players",
                    ["server", "sent", "answered", "closed", "230 median", "230 max", "login median",
                     "login max", "its 907 median", "907 max", "failures"], rows)
        if "given-up" in chosen:
            rows = []
            for server in loopback.in_turns(options.servers):
                with loopback.fresh_copy(world) as data, \
                        loopback.running(server, data) as (_, port):
                    rows.append([server, *after_given_up(port, options)])
            loopback.print_table(
                f"202 from {options.flooders} addresses × {CONNECTIONS} connections for "
                f"{options.seconds:g} s, each given up after {options.give_up:g} s; "
                "then, from the flood's end, until answered:",
                ["server", "sent", "answered", "closed", "given up", "230", "login",
                 "flooder's 230"], rows)


if __name__ == "__main__":
    main()
