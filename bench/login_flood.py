#!/usr/bin/env python3
"""Password checks under pressure: guessers, a crowd that logs in at once, and a storm of logins.

    bench/login_flood.py [SERVER ...] [--scenario guessers|crowd|storm|all ...] [--seconds 10]
                         [--guessers 64] [--accounts 1] [--storm-seconds 30]

Each SERVER is a heartroom-server binary (build/bin/heartroom-server by default), started on a
copy of one data folder of accounts with real password hashes; give the old one first, and they
take turns. A login is 907, 900 and 904.

- guessers (the default): for `--seconds`, `--guessers` loop wrong passwords on `--accounts`
  accounts from 127.0.0.2 to 127.0.0.5, while a player at 127.0.0.1 asks for his ranking (230)
  every 0.2 s and an honest login comes from 127.0.0.6 every 0.4 s.
- crowd: 100 players, each at an address of his own, log in at the same moment.
- storm: for `--storm-seconds`, 200 addresses check the password of an account of their own
  (907) as fast as the server's allowance lets them (30 at once, then one every 10 s), each with
  at most 4 waiting, as the server holds no more from one address. Beside them: 25 logins, each
  from an address new to the server; 13 owners logging in from where each logged in before the
  storm; and a player's 230 every 0.2 s.

All of it stays on loopback, and every loop ends when its time is up.
"""

import argparse
import tempfile
import threading
import time
from collections import Counter

import loopback
from loopback import Peer, seconds

PLAYER_ADDRESS = "127.0.0.1"
GUESSER_ADDRESSES = ["127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"]
HONEST_ADDRESS = "127.0.0.6"
RANKING = (230, {"ranklist_type": 1})
# The world's players by role: the first number of each.
PLAYER, HONEST, VICTIMS, CROWD, STORM, NEWCOMERS, OWNERS = 1, 2, 11, 101, 201, 401, 426
WORLD = 450
CROWD_SIZE = 100
STORM_ADDRESSES = 200
# What the server allows one address: checks at once, the seconds that each takes to come back,
# and how many may wait.
ALLOWANCE_AT_ONCE, ALLOWANCE_SECONDS, WAITING_PER_ADDRESS = 30, 10, 4
NEWCOMER_COUNT, OWNER_COUNT = 25, 13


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
    """A row: how many of the crowd got in, and how fast."""
    start = time.monotonic() + 0.5
    threads, results = logins_at(port, [(start, loopback.address(10, n), CROWD + n - 1)
                                        for n in range(1, CROWD_SIZE + 1)])
    for thread in threads:
        thread.join()
    return who_got_in(results)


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


SCENARIOS = {
    "guessers": (guessers, lambda o: f"{o.guessers} guessers on {o.accounts} accounts for "
                 f"{o.seconds:g} s, beside a player's 230 and an honest login",
                 ["server", "guesses", "the player's 230", "an honest login", "failures"]),
    "crowd": (crowd, lambda o: f"{CROWD_SIZE} players log in at once, each at an address of "
              "his own", ["server", "in", "median", "slowest", "refused"]),
    "storm": (storm, lambda o: f"{STORM_ADDRESSES} addresses checking passwords as fast as they "
              f"may for {o.storm_seconds:g} s; beside them {NEWCOMER_COUNT} logins from new "
              f"addresses, {OWNER_COUNT} owners at home and a player's 230",
              ["server", "the storm's checks", "new: in", "median", "slowest", "refused",
               "owners: in", "median", "slowest", "refused", "230 median", "230 max",
               "failures"]),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("servers", nargs="*", default=[loopback.BUILT_SERVER])
    parser.add_argument("--scenario", choices=[*SCENARIOS, "all"], action="append",
                        help="may be given again; guessers by default")
    parser.add_argument("--seconds", type=float, default=10, help="that the guessers guess")
    parser.add_argument("--guessers", type=int, default=64)
    parser.add_argument("--accounts", type=int, default=1, help="that the guessers share out")
    parser.add_argument("--storm-seconds", type=float, default=30)
    options = parser.parse_args()
    if not 1 <= options.accounts <= CROWD - VICTIMS:
        parser.error(f"--accounts takes 1 to {CROWD - VICTIMS}")
    loopback.raise_open_file_limit(STORM_ADDRESSES * WAITING_PER_ADDRESS + 256)

    with tempfile.TemporaryDirectory(prefix="heartroom-accounts.") as accounts:
        loopback.make_world(accounts, WORLD, 8, beside=options.servers[-1],
                            oldest=options.servers[0])
        chosen = options.scenario or ["guessers"]
        chosen = SCENARIOS if "all" in chosen else dict.fromkeys(chosen)
        for name in chosen:
            measure, title, header = SCENARIOS[name]
            rows = []
            for server in loopback.in_turns(options.servers):
                with loopback.fresh_copy(accounts) as data, \
                        loopback.running(server, data) as (_, port):
                    rows.append([server, *measure(port, options)])
            loopback.print_table(title(options), header, rows)


if __name__ == "__main__":
    main()
