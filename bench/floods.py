#!/usr/bin/env python3
"""Floods that cost the sender nothing, against one or more server binaries in turn.

    bench/floods.py build/bin/heartroom-server [OTHER-SERVER ...]

Each server gets a fresh data folder and listens on 127.0.0.1 only. Every flood is sent from a
loopback address of its own, stops after a few seconds and prints what it achieved: the guests that
one address made in 8 s while another address asked for one each second, and the rows that one
player added in 3 s with feedback (404), notes on the free paper (403) and logins (904).
"""

import os
import sqlite3
import sys
import tempfile
import threading
import time

import loopback
from loopback import Peer

GUEST_SECONDS = 8
GUEST_SENDERS = 8
ROW_SECONDS = 3
FLOODER = "127.0.0.1"
NEIGHBOUR = "127.0.0.2"
PLAYER = "127.0.0.3"


def flood_guests(port, tag):
    """Senders make new guests as fast as they can; the neighbour asks for one each second."""
    end = time.monotonic() + GUEST_SECONDS
    statuses, neighbour = {}, []
    lock = threading.Lock()

    def sender(index):
        peer, count = Peer(port, FLOODER), 0
        while time.monotonic() < end:
            count += 1
            device = f"{tag}-flood-{index}-{count}"
            status = loopback.status_of(
                peer.send(908, {"custom_id": device, "account": device, "password": ""}))
            with lock:
                statuses[status] = statuses.get(status, 0) + 1

    def neighbour_asks():
        peer = Peer(port, NEIGHBOUR)
        for second in range(GUEST_SECONDS - 1):
            time.sleep(1)
            began = time.monotonic()
            device = f"{tag}-neighbour-{second}"
            status = peer.send(908, {"custom_id": device, "account": device, "password": ""})
            neighbour.append((loopback.status_of(status), time.monotonic() - began))

    threads = [threading.Thread(target=sender, args=(i,)) for i in range(GUEST_SENDERS)]
    threads.append(threading.Thread(target=neighbour_asks))
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return statuses, neighbour


def rows_added(port, database, command, data, count_sql):
    """One player sends `command` without pause; returns the rows added, and the statuses."""
    player = Peer(port, PLAYER)
    player.log_in_as_guest(f"player-{command}")
    query = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    before = query.execute(count_sql, (player.user_id,)).fetchone()[0]
    statuses = {}
    end = time.monotonic() + ROW_SECONDS
    while time.monotonic() < end:
        reply = player.send(command, data)
        status = loopback.status_of(reply)
        statuses[status] = statuses.get(status, 0) + 1
        if command == 904 and status == 0:
            player.session_id = reply["result"]["session_id"]
    after = query.execute(count_sql, (player.user_id,)).fetchone()[0]
    return after - before, statuses


def measure(binary):
    with tempfile.TemporaryDirectory() as data_dir, \
            loopback.running(binary, data_dir) as (_, port):
        tag = str(os.getpid())
        statuses, neighbour = flood_guests(port, tag)
        print(f"{binary}")
        print(f"  908 from one address for {GUEST_SECONDS} s, {GUEST_SENDERS} senders: "
              f"{statuses.get(0, 0)} guests made; statuses {dict(sorted(statuses.items()))}")
        served = [status for status, _ in neighbour]
        slowest = max(seconds for _, seconds in neighbour)
        print(f"  another address meanwhile: statuses {served}, slowest {slowest * 1000:.0f} ms")
        database = os.path.join(data_dir, "server.db")
        letter = "意" * 333
        for name, command, data, count_sql in (
                ("404 feedback of 999 bytes", 404, {"suggest": letter},
                 "SELECT count(*) FROM feedback WHERE player_id = ?"),
                ("403 notes on the free paper", 403,
                 {"other_id": str(loopback.FIRST_RESIDENT), "type": 1, "content": letter},
                 "SELECT count(*) FROM mails WHERE sender_id = ?"),
                ("904 logins", 904, {"account": "player-904", "nickname": "", "gender": 0},
                 "SELECT count(*) FROM sessions WHERE player_id = ?")):
            rows, statuses = rows_added(port, database, command, data, count_sql)
            print(f"  {name} by one player: {rows} rows in {ROW_SECONDS} s, "
                  f"{rows / ROW_SECONDS:.0f} a second; "
                  f"statuses {dict(sorted(statuses.items()))}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    for binary in sys.argv[1:]:
        measure(binary)
