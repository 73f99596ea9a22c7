#!/usr/bin/env python3
"""Guessers loop wrong passwords on one account while a player plays and another logs in.

    bench/login_flood.py [SERVER] [--seconds 10] [--guessers 64] [--accounts 1]

SERVER is a heartroom-server binary (build/bin/heartroom-server by default), started here on a
fresh data folder with real password hashing. The guessers come from 127.0.0.2 to 127.0.0.5, the
logged-in player from 127.0.0.1 and the honest login from 127.0.0.6: all of it stays on loopback,
and every loop ends when the time is up.
"""

import argparse
import json
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from collections import Counter

PASSWORD = "opensesame"
GUESSER_ADDRESSES = ["127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"]
PLAYER_ADDRESS = "127.0.0.1"
HONEST_ADDRESS = "127.0.0.6"
# As the game waits for a reply.
TIMEOUT_SECONDS = 30


def post(port, source, command, data=None, user_id=0, session_id=""):
    """The reply's envelope, or None when the transfer fails or times out."""
    fields = json.dumps(data or {}, separators=(",", ":"), ensure_ascii=False)
    body = f"cmd_id={command}&session_id={session_id}&user_id={user_id}&data={fields}\n".encode()
    request = (f"POST /game HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
               f"Content-Length: {len(body)}\r\n\r\n").encode() + body
    try:
        with socket.create_connection(("127.0.0.1", port), TIMEOUT_SECONDS,
                                      (source, 0)) as connection:
            connection.sendall(request)
            reply = b""
            while chunk := connection.recv(65536):
                reply += chunk
    except OSError:
        return None
    _, _, body = reply.partition(b"\r\n\r\n")
    try:
        return json.loads(body)
    except ValueError:
        return None


def timed(action):
    start = time.monotonic()
    result = action()
    return time.monotonic() - start, result


def log_in(port, source, account):
    """The user id and session of a whole login, or None if a step is refused."""
    for command, data in ((907, {"account": account, "password": PASSWORD}),
                          (900, {"account": account}),
                          (904, {"account": account, "nickname": "", "gender": 0, "netid": 1})):
        reply = post(port, source, command, data)
        if not reply or reply["status"] != 0:
            return None
    return reply["result"]["user_id"], reply["result"]["session_id"]


def victim(number):
    return f"victim{number:04}"


def start_server(binary, data_dir, victims):
    for name in ["honest0001", "player0001"] + [victim(i) for i in range(victims)]:
        subprocess.run([binary, "add-account", name, "--data-dir", data_dir], check=True,
                       input=PASSWORD + "\n", text=True, stdout=subprocess.DEVNULL)
    server = subprocess.Popen([binary, "--listen", "127.0.0.1:0", "--data-dir", data_dir],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    found = re.search(r":(\d+)/select", line)
    if not found:
        server.kill()
        sys.exit(f"the server did not start: {line!r}")
    return server, int(found.group(1))


def summary(seconds):
    if not seconds:
        return "none"
    ordered = sorted(seconds)
    p99 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
    return (f"{len(ordered)}, median {ordered[len(ordered) // 2] * 1000:.0f} ms, "
            f"p99 {p99 * 1000:.0f} ms, slowest {ordered[-1] * 1000:.0f} ms")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("server", nargs="?",
                        default=os.path.join(here, "..", "build", "bin", "heartroom-server"))
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--guessers", type=int, default=64)
    parser.add_argument("--accounts", type=int, default=1, help="that the guessers share out")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as data_dir:
        server, port = start_server(options.server, data_dir, options.accounts)
        try:
            run(port, options)
        finally:
            server.send_signal(signal.SIGTERM)
            server.wait(timeout=TIMEOUT_SECONDS)


def run(port, options):
    player = log_in(port, PLAYER_ADDRESS, "player0001")
    if not player:
        sys.exit("the player could not log in")
    end = time.monotonic() + options.seconds
    statuses = Counter()
    lock = threading.Lock()

    def guess(source, account):
        while time.monotonic() < end:
            reply = post(port, source, 907, {"account": account, "password": "guess0000"})
            with lock:
                statuses[reply["status"] if reply else "no reply"] += 1

    guessers = [threading.Thread(target=guess,
                                 args=(GUESSER_ADDRESSES[i % 4], victim(i % options.accounts)))
                for i in range(options.guessers)]
    for guesser in guessers:
        guesser.start()

    # Measured from the moment the guessers are under way, their first hashes included.
    time.sleep(0.2)
    commands, logins, failures = [], [], Counter()
    while time.monotonic() < end:
        took, reply = timed(lambda: post(port, PLAYER_ADDRESS, 230, {"ranklist_type": 1},
                                         *player))
        commands.append(took)
        if not reply or reply["status"] != 0:
            failures["the player's 230"] += 1
        if len(commands) % 2 == 1:
            took, login = timed(lambda: log_in(port, HONEST_ADDRESS, "honest0001"))
            logins.append(took)
            if not login:
                failures["the honest login"] += 1
        time.sleep(0.2)
    for guesser in guessers:
        guesser.join()

    print(f"{options.guessers} guessers on {options.accounts} accounts for {options.seconds:.0f} s:",
          ", ".join(f"{count} × {status}" for status, count in statuses.most_common()))
    print(f"the player's 230: {summary(commands)}")
    print(f"an honest login (907, 900, 904): {summary(logins)}")
    print("failures:", dict(failures) if failures else "none")


if __name__ == "__main__":
    main()
