#!/usr/bin/env python3
"""Password checks under pressure: guessers, a crowd that logs in at once, and a storm of logins.

    bench/login_flood.py [SERVER ...] [--scenario guessers|crowd|storm|steady|site|all ...]
                         [--seconds 10] [--guessers 64] [--accounts 1] [--storm-seconds 30]
                         [--steady-seconds 40] [--patience 10] [--retry-pause 0.5]

Each SERVER is a heartroom-server binary (build/bin/heartroom-server by default), started on a
copy of one data folder of accounts with real password hashes; give the old one first, and they
take turns. A login is 907, 900 and 904.

- guessers (the default): for `--seconds`, `--guessers` loop wrong passwords on `--accounts`
  accounts from 127.0.0.2 to 127.0.0.5, while a player at 127.0.0.1 asks for his ranking (230)
  every 0.2 s and an honest login comes from 127.0.0.6 every 0.4 s.
- crowd: 100 players, each at an address of his own, log in at the same moment. Then, on the same
  server, 100 more log in one after the other, each at an address of his own: the crowd's slowest
  is to be held against half of that total.
- storm: for `--storm-seconds`, 200 addresses check the password of an account of their own
  (907) as fast as the server's allowance lets them (30 at once, then one every 10 s), each with
  at most 4 waiting, as the server holds no more from one address. Beside them: 25 logins, each
  from an address new to the server; 13 owners logging in from where each logged in before the
  storm; and a player's 230 every 0.2 s.
- steady: 400 addresses from 127.0.50.1 up each log in to an account of its own, one after another
  over the first 10 s, and then check its right password (907) every 10 s until `--steady-seconds`
  end, each check at its moment or once the one before is answered. From the 12th second on, 20
  players at new addresses from 127.0.60.1 each log in, and 12 owners each from his usual place
  from 127.0.61.1: a place that dates from yesterday, written into the data folder's
  `usual_places` before the server starts, as the server would have kept it. Each tries for up to
  `--patience` seconds, again `--retry-pause` after each 1111 (the game shows 1111 in a box that
  the player closes before he taps again); the wait counts from the first try.
- site: the same, but the 400 addresses are 400 /64s of one IPv6 /48 (2001:db8:1:N::1), and each
  newcomer and owner comes from a /48 of his own (2001:db8:100+k::1, 2001:db8:200+k::1). As the
  loopback carries only ::1, it runs in a network namespace that the script makes (as root) and
  deletes at the end, whose loopback holds these addresses of the documentation range and
  2001:db8::1, where the clients reach the server, which listens on [::] inside it.

All of it stays on loopback, or inside that namespace, and every loop ends when its time is up.
"""

import argparse
import contextlib
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from collections import Counter, namedtuple

import loopback
from loopback import Peer, seconds

PLAYER_ADDRESS = "127.0.0.1"
GUESSER_ADDRESSES = ["127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"]
HONEST_ADDRESS = "127.0.0.6"
RANKING = (230, {"ranklist_type": 1})
# The world's players by role: the first number of each.
PLAYER, HONEST, VICTIMS, CROWD, STORM, NEWCOMERS, OWNERS = 1, 2, 11, 101, 201, 401, 426
IN_A_ROW, STEADY, STEADY_NEWCOMERS, STEADY_OWNERS = 451, 551, 951, 971
WORLD = 1000
CROWD_SIZE = 100
STORM_ADDRESSES = 200
# What the server allows one address: checks at once, the seconds that each takes to come back,
# and how many may wait.
ALLOWANCE_AT_ONCE, ALLOWANCE_SECONDS, WAITING_PER_ADDRESS = 30, 10, 4
NEWCOMER_COUNT, OWNER_COUNT = 25, 13
STEADY_ADDRESSES, STEADY_NEWCOMER_COUNT, STEADY_OWNER_COUNT = 400, 20, 12
# The steady addresses check once every this many seconds, and begin over the first such period.
STEADY_PERIOD = 10
# Where the clients of the site scenario reach the server, inside its namespace.
SITE_SERVER = "2001:db8::1"
YESTERDAY = 24 * 60 * 60


# The addresses of the steady scenario: the steady ones, the newcomers' and the owners' homes.
Places = namedtuple("Places", "steady newcomers homes")


IPV4_PLACES = Places([loopback.address(50, n) for n in range(1, STEADY_ADDRESSES + 1)],
                     [loopback.address(60, k) for k in range(1, STEADY_NEWCOMER_COUNT + 1)],
                     [loopback.address(61, k) for k in range(1, STEADY_OWNER_COUNT + 1)])
# One /48 for the steady ones, a /64 each; a /48 of his own for each other.
SITE_PLACES = Places([f"2001:db8:1:{n:x}::1" for n in range(1, STEADY_ADDRESSES + 1)],
                     [f"2001:db8:{0x100 + k:x}::1" for k in range(1, STEADY_NEWCOMER_COUNT + 1)],
                     [f"2001:db8:{0x200 + k:x}::1" for k in range(1, STEADY_OWNER_COUNT + 1)])


def account(first, number=0):
    return loopback.world_account(first + number)


def play(player, end, pause=0.2):
    """The player's ranking every `pause` s until `end`: a thread, the durations and failures."""
    took, failures = [], Counter()

    def loop():
        while time.monotonic() < end:
            duration, reply = loopback.timed(lambda: player.send(*RANKING))
            took.append(duration)
            if not reply or reply["status"] != 0:
                failures[loopback.status_of(reply)] += 1
            time.sleep(pause)

    thread = threading.Thread(target=loop)
    thread.start()
    return thread, took, failures


def logged_in(port, source, number):
    peer = Peer(port, source)
    if failed := peer.log_in(account(number)):
        raise SystemExit(f"{account(number)} could not log in: {failed}")
    return peer


def guessers(port, options):
    """A row: the guessers' statuses, the player's 230 and the honest login."""
    player = logged_in(port, PLAYER_ADDRESS, PLAYER)
    end = time.monotonic() + options.seconds
    statuses, lock = Counter(), threading.Lock()

    def guess(source, victim):
        while time.monotonic() < end:
            reply = loopback.post(port, source, 907, {"account": victim, "password": "guess0000"})
            with lock:
                statuses[loopback.status_of(reply)] += 1

    threads = [threading.Thread(target=guess, args=(GUESSER_ADDRESSES[i % 4],
                                                    account(VICTIMS, i % options.accounts)))
               for i in range(options.guessers)]
    for thread in threads:
        thread.start()
    # Measured from the moment the guessers are under way, their first hashes included.
    time.sleep(0.2)
    commands, logins, failures = [], [], Counter()
    honest = Peer(port, HONEST_ADDRESS)
    while time.monotonic() < end:
        took, reply = loopback.timed(lambda: player.send(*RANKING))
        commands.append(took)
        if not reply or reply["status"] != 0:
            failures["the player's 230"] += 1
        if len(commands) % 2 == 1:
            took, failed = loopback.timed(lambda: honest.log_in(account(HONEST)))
            logins.append(took)
            if failed:
                failures["the honest login"] += 1
        time.sleep(0.2)
    for thread in threads:
        thread.join()
    return [", ".join(f"{count} × {status}" for status, count in statuses.most_common()),
            loopback.summary(commands), loopback.summary(logins), dict(failures) or "none"]


def logins_at(port, plan):
    """Logs in each (moment, address, number) of `plan` at its moment, each on a thread of its
    own; returns the threads and the list that they fill with (seconds, failed step)."""
    results = []

    def log_in(moment, source, number):
        time.sleep(max(moment - time.monotonic(), 0))
        results.append(loopback.timed(lambda: Peer(port, source).log_in(account(number))))

    threads = [threading.Thread(target=log_in, args=step) for step in plan]
    for thread in threads:
        thread.start()
    return threads, results


def who_got_in(results, within=None):
    """'in of all', with the median and slowest of those in and what refused the rest."""
    took = [duration for duration, failed in results if not failed]
    refused = Counter(failed for _, failed in results if failed)
    shown = f"{len(took)} of {len(results)}"
    if within is not None:
        shown += f" ({sum(duration <= within for duration in took)} within {within:g} s)"
    return [shown, seconds(loopback.median(took)), seconds(max(took, default=None)),
            ", ".join(f"{count} × {step}: {status}" for (step, status), count in
                      refused.most_common()) or "none"]


def crowd(port, _options):
    """A row: how many of the crowd got in, and how fast; then how long as many take one after
    another, and half of that."""
    start = time.monotonic() + 0.5
    threads, results = logins_at(port, [(start, loopback.address(10, n), CROWD + n - 1)
                                        for n in range(1, CROWD_SIZE + 1)])
    for thread in threads:
        thread.join()
    in_a_row, refused = 0, Counter()
    for n in range(1, CROWD_SIZE + 1):
        took, failed = loopback.timed(
            lambda: Peer(port, loopback.address(11, n)).log_in(account(IN_A_ROW, n - 1)))
        in_a_row += took
        if failed:
            refused[failed] += 1
    return [*who_got_in(results), seconds(in_a_row), seconds(in_a_row / 2),
            ", ".join(f"{count} × {step}: {status}" for (step, status), count in
                      refused.most_common()) or "none"]


def storm(port, options):
    """A row: the storm's statuses, the newcomers, the owners at home and the player's play."""
    homes = [loopback.address(30, k) for k in range(1, OWNER_COUNT + 1)]
    for k, home in enumerate(homes):
        logged_in(port, home, OWNERS + k)
    player = logged_in(port, PLAYER_ADDRESS, PLAYER)
    start = time.monotonic()
    end = start + options.storm_seconds
    statuses, lock = Counter(), threading.Lock()

    def storm_address(n):
        source, victim = loopback.address(20, n), account(STORM, n - 1)
        # The addresses begin one after another over the allowance's period, as a storm's
        # machines never start together; so its checks come evenly, and never stop.
        begins = start + ALLOWANCE_SECONDS * (n - 1) / STORM_ADDRESSES
        allowance = {"spent": 0}

        def check():
            while True:
                with lock:
                    now = time.monotonic()
                    if now >= end:
                        return False
                    spent = allowance["spent"]
                    earned = ALLOWANCE_AT_ONCE + int((now - begins) / ALLOWANCE_SECONDS)
                    if now >= begins and spent < earned:
                        allowance["spent"] += 1
                        break
                    comes_back = max(begins, begins + (spent - ALLOWANCE_AT_ONCE + 1) *
                                     ALLOWANCE_SECONDS)
                time.sleep(min(comes_back, end) - now + 0.001)
            reply = loopback.post(port, source, 907, {"account": victim,
                                                      "password": loopback.PASSWORD})
            with lock:
                statuses[loopback.status_of(reply)] += 1
            return True

        def sender():
            while check():
                pass

        return [threading.Thread(target=sender) for _ in range(WAITING_PER_ADDRESS)]

    stormers = [thread for n in range(1, STORM_ADDRESSES + 1) for thread in storm_address(n)]
    for thread in stormers:
        thread.start()
    # Both spread over the storm, from its first second.
    span = options.storm_seconds - 1.5
    newcomers, new_results = logins_at(port, [
        (start + 1 + span * i / NEWCOMER_COUNT, loopback.address(40, i + 1), NEWCOMERS + i)
        for i in range(NEWCOMER_COUNT)])
    owners, owner_results = logins_at(port, [
        (start + 1 + span * (k + 0.5) / OWNER_COUNT, homes[k], OWNERS + k)
        for k in range(OWNER_COUNT)])
    player_thread, ranking, failures = play(player, end)
    for thread in stormers + newcomers + owners + [player_thread]:
        thread.join()
    return [", ".join(f"{count} × {status}" for status, count in statuses.most_common()),
            *who_got_in(new_results, 2), *who_got_in(owner_results, 1),
            seconds(loopback.median(ranking)), seconds(max(ranking, default=None)),
            dict(failures) or "none"]


def seed_yesterdays_places(data, places):
    """Writes into the data folder, before its server starts, that each owner of the steady
    scenario gave his right password from his home yesterday, as the server keeps it."""
    yesterday = int(time.time()) - YESTERDAY
    with contextlib.closing(sqlite3.connect(os.path.join(data, "server.db"))) as db:
        for k, home in enumerate(places.homes):
            (player_id,) = db.execute("SELECT id FROM players WHERE account = ?",
                                      (account(STEADY_OWNERS, k),)).fetchone()
            db.execute("INSERT OR REPLACE INTO usual_places VALUES (?, ?, ?)",
                       (player_id, loopback.place_key(home), yesterday))
        db.commit()


def places_noted(data, places, since):
    """How many owners the server noted at the very place seeded for them, at `since` or later:
    each owner who got in should be, unless the server names its peers otherwise."""
    with contextlib.closing(sqlite3.connect(f"file:{data}/server.db?mode=ro", uri=True)) as db:
        return sum(db.execute(
            "SELECT count(*) FROM usual_places JOIN players ON players.id = player_id "
            "WHERE account = ? AND peer = ? AND last_at >= ?",
            (account(STEADY_OWNERS, k), loopback.place_key(home), int(since))).fetchone()[0]
            for k, home in enumerate(places.homes))


def trying_logins_at(port, plan, options):
    """Logs in each (moment, address, number) of `plan` from its moment, each on a thread of its
    own, again `--retry-pause` after each 1111 for up to `--patience` seconds; returns the threads
    and the list that they fill with (seconds from the first try, failed step, statuses of 907)."""
    results = []

    def log_in(moment, source, number):
        time.sleep(max(moment - time.monotonic(), 0))
        peer, tries, first = Peer(port, source), Counter(), time.monotonic()
        while True:
            failed = peer.log_in(account(number))
            tries[failed[1] if failed and failed[0] == 907 else "in" if not failed
                  else f"{failed[0]}: {failed[1]}"] += 1
            waited = time.monotonic() - first
            if failed != (907, 1111) or waited + options.retry_pause >= options.patience:
                results.append((waited, failed, tries))
                return
            time.sleep(options.retry_pause)

    threads = [threading.Thread(target=log_in, args=step) for step in plan]
    for thread in threads:
        thread.start()
    return threads, results


def tried(results, within):
    """'in of all', how many within `within` s, the median and slowest of those in, and the
    statuses of every try."""
    took = [waited for waited, failed, _ in results if not failed]
    tries = sum((statuses for _, _, statuses in results), Counter())
    return [f"{len(took)} of {len(results)}", sum(waited <= within for waited in took),
            seconds(loopback.median(took)), seconds(max(took, default=None)),
            ", ".join(f"{count} × {status}" for status, count in tries.most_common())]


def steady(port, options, places):
    """A row: the steady checks' statuses, the newcomers and the owners at home."""
    start = time.monotonic()
    end = start + options.steady_seconds
    statuses, lock = Counter(), threading.Lock()

    def check_steadily(n, source):
        begins = start + STEADY_PERIOD * n / len(places.steady)
        time.sleep(max(begins - time.monotonic(), 0))
        failed = Peer(port, source).log_in(account(STEADY, n))
        with lock:
            statuses["logged in" if not failed else f"login {failed[0]}: {failed[1]}"] += 1
        moment = begins + STEADY_PERIOD
        while moment < end:
            time.sleep(max(moment - time.monotonic(), 0))
            reply = loopback.post(port, source, 907, {"account": account(STEADY, n),
                                                      "password": loopback.PASSWORD})
            with lock:
                statuses[loopback.status_of(reply)] += 1
            moment += STEADY_PERIOD

    checkers = [threading.Thread(target=check_steadily, args=(n, source))
                for n, source in enumerate(places.steady)]
    for thread in checkers:
        thread.start()
    # Both come once every steady address is under way, and are done before the end.
    first = start + STEADY_PERIOD + 2
    span = max(end - options.patience - 1 - first, 0)
    newcomers, new_results = trying_logins_at(port, [
        (first + span * k / len(places.newcomers), source, STEADY_NEWCOMERS + k)
        for k, source in enumerate(places.newcomers)], options)
    owners, owner_results = trying_logins_at(port, [
        (first + span * (k + 0.5) / len(places.homes), home, STEADY_OWNERS + k)
        for k, home in enumerate(places.homes)], options)
    for thread in checkers + newcomers + owners:
        thread.join()
    noted = places_noted(options.data, places, time.time() - options.steady_seconds - 1)
    owners_in = sum(not failed for _, failed, _ in owner_results)
    return [", ".join(f"{count} × {status}" for status, count in statuses.most_common()),
            *tried(new_results, 2), *tried(owner_results, 1),
            f"{noted} of {owners_in} in" if noted != owners_in else "yes"]


STEADY_HEADER = ["server", "the steady addresses' logins and checks", "new: in", "within 2 s",
                 "median", "slowest", "their tries", "owners: in", "within 1 s", "median",
                 "slowest", "their tries", "home as seeded"]

SCENARIOS = {
    "guessers": (guessers, lambda o: f"{o.guessers} guessers on {o.accounts} accounts for "
                 f"{o.seconds:g} s, beside a player's 230 and an honest login",
                 ["server", "guesses", "the player's 230", "an honest login", "failures"]),
    "crowd": (crowd, lambda o: f"{CROWD_SIZE} players log in at once, each at an address of "
              f"his own; then {CROWD_SIZE} more one after another",
              ["server", "in", "median", "slowest", "refused", "one after another", "half of it",
               "refused"]),
    "storm": (storm, lambda o: f"{STORM_ADDRESSES} addresses checking passwords as fast as they "
              f"may for {o.storm_seconds:g} s; beside them {NEWCOMER_COUNT} logins from new "
              f"addresses, {OWNER_COUNT} owners at home and a player's 230",
              ["server", "the storm's checks", "new: in", "median", "slowest", "refused",
               "owners: in", "median", "slowest", "refused", "230 median", "230 max",
               "failures"]),
    "steady": (lambda port, o: steady(port, o, IPV4_PLACES),
               lambda o: f"{STEADY_ADDRESSES} addresses check the password of an account of "
               f"their own every {STEADY_PERIOD} s for {o.steady_seconds:g} s; beside them "
               f"{STEADY_NEWCOMER_COUNT} logins from new addresses and {STEADY_OWNER_COUNT} owners "
               f"at a usual place of yesterday, each trying for up to {o.patience:g} s",
               STEADY_HEADER),
    "site": (lambda port, o: steady(port, o, SITE_PLACES),
             lambda o: f"{STEADY_ADDRESSES} /64s of one IPv6 /48 check the password of an "
             f"account of their own every {STEADY_PERIOD} s for {o.steady_seconds:g} s; beside "
             f"them {STEADY_NEWCOMER_COUNT} logins and {STEADY_OWNER_COUNT} owners at a usual "
             f"place of yesterday, each from a /48 of his own, each trying for up to "
             f"{o.patience:g} s", STEADY_HEADER),
}
# Scenarios whose data folder is prepared before each server starts, and how.
PREPARED = {"steady": lambda data: seed_yesterdays_places(data, IPV4_PLACES),
            "site": lambda data: seed_yesterdays_places(data, SITE_PLACES)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("servers", nargs="*", default=[loopback.BUILT_SERVER])
    parser.add_argument("--scenario", choices=[*SCENARIOS, "all"], action="append",
                        help="may be given again; guessers by default")
    parser.add_argument("--seconds", type=float, default=10, help="that the guessers guess")
    parser.add_argument("--guessers", type=int, default=64)
    parser.add_argument("--accounts", type=int, default=1, help="that the guessers share out")
    parser.add_argument("--storm-seconds", type=float, default=30)
    parser.add_argument("--steady-seconds", type=float, default=40, help="for steady and site")
    parser.add_argument("--patience", type=float, default=10,
                        help="seconds that a newcomer or an owner tries, for steady and site")
    parser.add_argument("--retry-pause", type=float, default=0.5,
                        help="seconds before a newcomer or an owner tries again after 1111")
    parser.add_argument("--in-namespace", action="store_true", help=argparse.SUPPRESS)
    options = parser.parse_args()
    if not 1 <= options.accounts <= CROWD - VICTIMS:
        parser.error(f"--accounts takes 1 to {CROWD - VICTIMS}")
    if options.steady_seconds < STEADY_PERIOD + options.patience + 3:
        parser.error(f"--steady-seconds takes at least {STEADY_PERIOD + options.patience + 3:g}")
    loopback.raise_open_file_limit(STORM_ADDRESSES * WAITING_PER_ADDRESS + 256)
    chosen = options.scenario or ["guessers"]
    chosen = list(SCENARIOS if "all" in chosen else dict.fromkeys(chosen))
    # The site scenario runs in a namespace of its own, by this script started again inside it.
    site_apart = "site" in chosen and not options.in_namespace
    if site_apart:
        chosen.remove("site")
    if options.in_namespace:
        loopback.use_hosts("::", SITE_SERVER)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))

    with tempfile.TemporaryDirectory(prefix="heartroom-accounts.") as accounts:
        if chosen:
            loopback.make_world(accounts, WORLD, 8, beside=options.servers[-1],
                                oldest=options.servers[0])
        for name in chosen:
            measure, title, header = SCENARIOS[name]
            rows = []
            for server in loopback.in_turns(options.servers):
                with loopback.fresh_copy(accounts) as data:
                    if name in PREPARED:
                        PREPARED[name](data)
                    options.data = data
                    with loopback.running(server, data) as (_, port):
                        rows.append([server, *measure(port, options)])
            loopback.print_table(title(options), header, rows)
    if site_apart:
        in_namespace(options)


def in_namespace(options):
    """Runs the site scenario again inside a network namespace of its own."""
    with loopback.network_namespace([SITE_SERVER, *SITE_PLACES.steady, *SITE_PLACES.newcomers,
                                     *SITE_PLACES.homes]) as namespace:
        inside = subprocess.Popen(["ip", "netns", "exec", namespace, sys.executable,
                                   os.path.abspath(__file__), *options.servers, "--scenario",
                                   "site", "--in-namespace", "--steady-seconds",
                                   str(options.steady_seconds), "--patience",
                                   str(options.patience), "--retry-pause",
                                   str(options.retry_pause)])
        try:
            if inside.wait():
                sys.exit("the site scenario failed")
        finally:
            # Stopped from outside: it stops its servers before the namespace goes.
            if inside.poll() is None:
                inside.terminate()
                inside.wait()


if __name__ == "__main__":
    main()
