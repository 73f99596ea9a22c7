#!/usr/bin/env python3
"""Floods of reads that cost the server the most in a big world, beside honest play.

    bench/read_flood.py [SERVER ...] [--scenario flood|given-up|lists|all ...] [--players 100000]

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
- lists: `--list-addresses` addresses from 127.0.10.1 up, each logged in as a player of its own,
  each keep 2 list requests running at once for `--list-seconds`, cycling strangers (202), a
  search that matches nobody (229) and a ranking (230); they run in processes of their own, so
  that the timings below are not theirs to wait for. Beside them, honest players ask for their
  ranking at a player's pace: `--probes` players, each at an address of his own from 127.0.5.1
  up, each every `--probe-pause` seconds, in turn, so that one of them asks every 0.2 s by
  default. A server that orders commands by what each address used lately puts an address that
  asks five rankings a second behind the flooders, each of which gets some 1/500 of the server,
  as it should; so that pace is measured apart, as a row of its own: the player at 127.0.0.1
  asking every 0.2 s, as in the flood above. And an honest login comes every 0.4 s, each to an
  account of its own from an address of its own, as in the flood.

Every connection goes to 127.0.0.1 from a loopback address, and every loop ends by itself.
"""

import argparse
import itertools
import multiprocessing
import tempfile
import threading
import time
from collections import Counter

from concurrent.futures import ThreadPoolExecutor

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
# The lists that the addresses of the lists scenario cycle through, and their blocks of addresses.
LISTS = [(202, {}), (229, FLOODS[229]), RANKING]
LIST_BLOCK, PROBE_BLOCK = 10, 5
LISTS_AT_ONCE = 2
# Processes that send the lists: one Python process would make its own timings wait.
LIST_PROCESSES = 4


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


def honest_login(port, accounts, checks, lock):
    """An honest login (907, 900, 904) to the next of `accounts`, each from an address of its own;
    what its 907 took goes into `checks`, in the order of the logins."""
    def log_in():
        with lock:
            account = next(accounts)
            checks.append(None)
            number = len(checks)
        honest = Peer(port, loopback.address(HONEST_BLOCK, number))
        failed = honest.log_in(account)
        checks[number - 1] = honest.step_seconds[907]
        return failed

    return log_in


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
    log_in = honest_login(port, honest_accounts, checks, lock)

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


def send_lists(port, peers, start, end, results):
    """In a process of its own: LISTS_AT_ONCE senders for each (address, user_id, session_id) of
    `peers` cycle through LISTS from `start` until `end`; puts the statuses of the replies that
    came before `end` in `results`."""
    statuses, lock = Counter(), threading.Lock()

    def send(address, user_id, session_id, first):
        peer = Peer(port, address)
        peer.user_id, peer.session_id = user_id, session_id
        time.sleep(max(start - time.monotonic(), 0))
        for command, data in itertools.islice(itertools.cycle(LISTS), first, None):
            if time.monotonic() >= end:
                return
            reply = peer.send(command, data)
            if time.monotonic() < end:
                with lock:
                    statuses[loopback.status_of(reply)] += 1
            if not reply:
                time.sleep(RETRY_PAUSE)

    threads = [threading.Thread(target=send, args=(*peer, slot))
               for peer in peers for slot in range(LISTS_AT_ONCE)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    results.put(dict(statuses))


def logged_in_all(port, logins):
    """Logs in each (address, account) of `logins`, some at once; the peers, in order."""
    peers = [Peer(port, address) for address, _ in logins]

    def log_in(index):
        if failed := peers[index].log_in(logins[index][1], attempts=50):
            raise SystemExit(f"{logins[index][1]} could not log in: {failed}")

    with ThreadPoolExecutor(16) as pool:
        list(pool.map(log_in, range(len(peers))))
    return peers


def beside_lists(port, options):
    """Two rows of the lists' table, one for each pace of the ranking: what the flood got, the
    ranking's times and the login's."""
    cast = iter(options.lists_cast)
    flooders = logged_in_all(port, [(loopback.address(LIST_BLOCK, n), next(cast))
                                    for n in range(1, options.list_addresses + 1)])
    probes = logged_in_all(port, [(loopback.address(PROBE_BLOCK, n), next(cast))
                                  for n in range(1, options.probes + 1)])
    player = logged_in(port, PLAYER_ADDRESS, next(cast))
    start = time.monotonic() + 1
    end = start + options.list_seconds
    results = multiprocessing.get_context("fork").Queue()
    senders = [multiprocessing.get_context("fork").Process(
        target=send_lists, args=(port, [(peer.address, peer.user_id, peer.session_id)
                                        for peer in flooders[part::LIST_PROCESSES]],
                                 start, end, results)) for part in range(LIST_PROCESSES)]
    for sender in senders:
        sender.start()
    # Measured once the flood is under way.
    time.sleep(max(start + 0.5 - time.monotonic(), 0))
    failures, lock = Counter(), threading.Lock()
    checks = []
    turns = itertools.cycle(probes)

    def probe():
        with lock:
            peer = next(turns)
        return status_failed(peer.send(*RANKING))

    log_in = honest_login(port, cast, checks, lock)

    paced, one = every(options.probe_pause / options.probes, end, probe, failures,
                       "the players' 230")
    alone, other = every(0.2, end, lambda: status_failed(player.send(*RANKING)), failures,
                         "the lone 230")
    logins, third = every(0.4, end, log_in, failures, "login")
    for thread in (one, other, third):
        thread.join()
    statuses = Counter()
    for _ in senders:
        statuses.update(results.get(timeout=loopback.TIMEOUT_SECONDS * 2))
    for sender in senders:
        sender.join()
    answered = statuses.get(0, 0) + statuses.get(7003, 0)
    shared = [seconds(loopback.median(logins)), seconds(max(logins, default=None)),
              f"{sum(took <= 1 for took in logins)} of {len(logins)}",
              seconds(max(filter(None, checks), default=None)),
              f"{answered / options.list_seconds:,.0f}",
              ", ".join(f"{count} × {status}" for status, count in statuses.most_common()),
              dict(failures) or "none"]
    return [[f"{options.probes} players, each every {options.probe_pause:g} s", *ranked(paced),
             *shared],
            ["1 player every 0.2 s", *ranked(alone), *shared]]


def ranked(took):
    """The median and the slowest of rankings, and how many came within 0.25 s."""
    return [seconds(loopback.median(took)), seconds(max(took, default=None)),
            f"{sum(duration <= 0.25 for duration in took)} of {len(took)}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("servers", nargs="*", default=[loopback.BUILT_SERVER])
    parser.add_argument("--scenario", choices=["flood", "given-up", "lists", "all"],
                        action="append", help="may be given again; all by default")
    parser.add_argument("--players", type=int, default=100_000)
    parser.add_argument("--seconds", type=float, default=10, help="that a flood lasts")
    parser.add_argument("--flooders", type=int, default=8, help="addresses that give up")
    parser.add_argument("--give-up", type=float, default=5, help="seconds, for given-up")
    parser.add_argument("--patience", type=float, default=120, help="seconds, for given-up")
    parser.add_argument("--list-addresses", type=int, default=500, help="for lists")
    parser.add_argument("--list-seconds", type=float, default=25, help="for lists")
    parser.add_argument("--probes", type=int, default=10,
                        help="players who ask for their ranking beside the lists")
    parser.add_argument("--probe-pause", type=float, default=2,
                        help="seconds between one player's rankings beside the lists")
    options = parser.parse_args()
    chosen = set(options.scenario or ["all"])
    if "all" in chosen:
        chosen = {"flood", "given-up", "lists"}
    if not 1 <= options.list_addresses <= 254 * (256 - LIST_BLOCK):
        parser.error("--list-addresses is out of range")
    loopback.raise_open_file_limit(max(CONNECTIONS * (options.flooders + 1),
                                       options.list_addresses * LISTS_AT_ONCE) + 256)

    with tempfile.TemporaryDirectory(prefix="heartroom-world.") as world:
        print(f"Making a world of {options.players:,} players from level 8 up ...", flush=True)
        loopback.make_world(world, options.players, 8, beside=options.servers[-1],
                            oldest=options.servers[0])
        # The flooder, the player, the flooders who give up and the honest logins, all of level
        # 8, so that no check on levels makes a flood cheap.
        cast = 2 + options.flooders + int(options.seconds / 0.4) + 1
        lists_cast = (options.list_addresses + options.probes + 1 +
                      int(options.list_seconds / 0.4) + 1)
        accounts = loopback.accounts_at(world, 8, cast + lists_cast)
        options.cast, options.lists_cast = accounts[:cast], accounts[cast:]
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
        if "lists" in chosen:
            rows = []
            for server in loopback.in_turns(options.servers):
                with loopback.fresh_copy(world) as data, \
                        loopback.running(server, data) as (_, port):
                    rows += [[server, *row] for row in beside_lists(port, options)]
            loopback.print_table(
                f"{options.list_addresses} addresses, each with {LISTS_AT_ONCE} lists at once "
                f"(202, 229 matching nobody, 230), for {options.list_seconds:g} s, among "
                f"{options.players:,} players; beside them an honest player's 230, and a login "
                "every 0.4 s",
                ["server", "the 230 asked by", "230 median", "230 max", "within 0.25 s",
                 "login median", "login max", "within 1 s", "its 907 max", "lists a second",
                 "their statuses", "failures"], rows)


if __name__ == "__main__":
    main()
