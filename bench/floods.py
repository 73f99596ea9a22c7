#!/usr/bin/env python3
"""Floods that cost the sender nothing, against one or more server binaries in turn.

    bench/floods.py build/bin/heartroom-server [OTHER-SERVER ...]

Each server gets a fresh data folder and listens on 127.0.0.1 only. Every flood is sent from a
loopback address of its own, stops after a few seconds and prints what it achieved: the guests that
one address made in 8 s while another address asked for one each second, and the rows that one
player added in 3 s with feedback (404), notes on the free paper (403) and logins (904).
"""

import http.client
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

GUEST_SECONDS = 8
GUEST_SENDERS = 8
ROW_SECONDS = 3
FLOODER = "127.0.0.1"
NEIGHBOUR = "127.0.0.2"
PLAYER = "127.0.0.3"
FIRST_RESIDENT = 100001


class Peer:
    """Sends commands from one loopback address; one connection a request, as the game does."""

    def __init__(self, port, address):
        self.port, self.address = port, address
        self.user_id, self.session_id = 0, ""

    def send(self, command, data):
        body = (f"cmd_id={command}&session_id={self.session_id}&user_id={self.user_id}"
                f"&data={json.dumps(data, ensure_ascii=False)}\n").encode()
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30,
                                                source_address=(self.address, 0))
        try:
            connection.request("POST", "/game", body,
                               {"Content-Type": "application/x-www-form-urlencoded"})
            return json.loads(connection.getresponse().read())
        except (OSError, ValueError):
            return {"status": -1}
        finally:
            connection.close()

    def log_in_as_guest(self, device):
        self.send(908, {"custom_id": device, "account": device, "password": ""})
        self.enter(device)

    def log_in(self, account, password, attempts=100):
        """Checks the password, asking again a little later while the hashing lane is full or the
        address has used its checks; returns the last status of 907."""
        for _ in range(attempts):
            status = self.send(907, {"account": account, "password": password})["status"]
            if status not in (1001, 1111):
                break
            time.sleep(0.2)
        if status == 0:
            self.enter(account)
        return status

    def enter(self, account):
        reply = self.send(904, {"account": account, "nickname": "", "gender": 0, "netid": 1})
        self.user_id = reply["result"]["user_id"]
        self.session_id = reply["result"]["session_id"]


def start(binary, data_dir):
    server = subprocess.Popen([binary, "--listen", f"{FLOODER}:0", "--data-dir", data_dir],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if not line.startswith("Listening at "):
        server.kill()
        raise SystemExit(f"{binary} did not start: {line!r}")
    return server, int(line.rsplit(":", 1)[1].split("/")[0])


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
            status = peer.send(908, {"custom_id": device, "account": device, "password": ""})
            with lock:
                statuses[status["status"]] = statuses.get(status["status"], 0) + 1

    def neighbour_asks():
        peer = Peer(port, NEIGHBOUR)
        for second in range(GUEST_SECONDS - 1):
            time.sleep(1)
            began = time.monotonic()
            device = f"{tag}-neighbour-{second}"
            status = peer.send(908, {"custom_id": device, "account": device, "password": ""})
            neighbour.append((status["status"], time.monotonic() - began))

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
        statuses[reply["status"]] = statuses.get(reply["status"], 0) + 1
        if command == 904 and reply["status"] == 0:
            player.session_id = reply["result"]["session_id"]
    after = query.execute(count_sql, (player.user_id,)).fetchone()[0]
    return after - before, statuses


def measure(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        server, port = start(binary, data_dir)
        try:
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
                     {"other_id": str(FIRST_RESIDENT), "type": 1, "content": letter},
                     "SELECT count(*) FROM mails WHERE sender_id = ?"),
                    ("904 logins", 904, {"account": "player-904", "nickname": "", "gender": 0},
                     "SELECT count(*) FROM sessions WHERE player_id = ?")):
                rows, statuses = rows_added(port, database, command, data, count_sql)
                print(f"  {name} by one player: {rows} rows in {ROW_SECONDS} s, "
                      f"{rows / ROW_SECONDS:.0f} a second; "
                      f"statuses {dict(sorted(statuses.items()))}")
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    for binary in sys.argv[1:]:
        measure(binary)
