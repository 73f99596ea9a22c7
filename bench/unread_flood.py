#!/usr/bin/env python3
"""Replies that nobody reads, and what they pin of the kernel's socket memory.

    bench/unread_flood.py [SERVER ...] [--waves 4] [--connections 128] [--wave-seconds 3]
                          [--after 60]

Each SERVER is a heartroom-server binary (build/bin/heartroom-server by default); give the old one
first, and they take turns. Each gets a fresh data folder in which its own `add-account` makes a
player and a neighbour, and then the player's box is filled straight in `server.db`, as a box
written before notes refused control characters would hold it: 200 notes, each of 1,000 control
characters, which the JSON writer sends as six bytes each, so the box (400) is a reply of some
1.2 MB. Both servers get the same rows.

The player logs in at 127.0.0.1; then `--waves` waves of `--connections` connections from there,
one every `--wave-seconds`, each ask for his box and never read a byte of it. Every peer asks for
a receive buffer of 4 KiB (SO_RCVBUF; the kernel doubles it), as a peer on a real network holds
little of a reply in flight: on loopback a peer would otherwise take megabytes into its own buffer,
and what is measured is the server's side. For each wave the table says how many of its
connections got the start of their reply; the rest were closed unanswered as they arrived. Meanwhile
the neighbour, logged in at 127.0.0.2, asks for his companions (901) once in each wave and once at
the end, timed until he is answered.

What the server's sockets pin is the sum of their send queues (`ss -tmn`, the `w` of skmem: the
bytes queued to send or waiting for their acknowledgement) over every socket on the server's port,
those that the server has closed but the kernel still holds included; the script prints it at the
end of each wave, the most over the waves, and `--after` seconds after the last wave, while the
peers still never read. /proc/net/sockstat's TCP memory, which counts every socket of the machine,
is printed beside it. At the end the peers close, which frees what the kernel still held.

Every connection goes to 127.0.0.1 from a loopback address, and every wait is bounded.
"""

import argparse
import contextlib
import fcntl
import os
import re
import socket
import sqlite3
import struct
import subprocess
import tempfile
import termios
import time

import loopback
from loopback import Peer

NOTES = 200
NOTE = "\x01" * 1000
PEER_RECEIVE_BUFFER = 4096
SAMPLE_SECONDS = 0.25
PAGE = os.sysconf("SC_PAGE_SIZE")


def fill_box(data_dir, owner, sender):
    with contextlib.closing(sqlite3.connect(os.path.join(data_dir, "server.db"))) as db:
        ids = dict(db.execute("SELECT account, id FROM players WHERE account IN (?, ?)",
                              (owner, sender)))
        db.executemany("INSERT INTO mails (player_id, type, sender_id, content, paper) "
                       "VALUES (?, 1, ?, ?, 1)", [(ids[owner], ids[sender], NOTE)] * NOTES)
        db.commit()


def request(port, player, command, data):
    body = (f"cmd_id={command}&session_id={player.session_id}&user_id={player.user_id}"
            f"&data={data}\n").encode()
    return (f"POST /game HTTP/1.1\r\nHost: {loopback.HOST}:{port}\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            f"Content-Length: {len(body)}\r\n\r\n").encode() + body


def unread(port, source, asked):
    """A connection that has sent its request and will read nothing."""
    peer = socket.socket()
    peer.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, PEER_RECEIVE_BUFFER)
    peer.bind((source, 0))
    peer.settimeout(loopback.TIMEOUT_SECONDS)
    try:
        peer.connect((loopback.HOST, port))
        peer.sendall(asked)
    except OSError:
        pass  # Refused as it arrived.
    return peer


def answered(peers):
    """How many of the peers have had a byte of their reply, which waits for them unread."""
    return sum(1 for peer in peers
               if struct.unpack("i", fcntl.ioctl(peer.fileno(), termios.FIONREAD, b"\0" * 4))[0])


def reply_length(port, asked):
    with socket.create_connection((loopback.HOST, port), loopback.TIMEOUT_SECONDS) as peer:
        peer.sendall(asked)
        length = 0
        while chunk := peer.recv(1 << 20):
            length += len(chunk)
    return length


def pinned(port):
    """The bytes in the send queues of the sockets on the server's port, and how many hold any."""
    shown = subprocess.run(["ss", "-tmnH", "state", "all", f"( sport = :{port} )"],
                           capture_output=True, text=True, check=True).stdout
    queued = [int(w) for w in re.findall(r"skmem:\([^)]*\bw(\d+)", shown)]
    return sum(queued), sum(1 for w in queued if w)


def tcp_memory():
    with open("/proc/net/sockstat") as stats:
        return int(re.search(r"^TCP:.*\bmem (\d+)", stats.read(), re.M).group(1)) * PAGE


def mb(value):
    return f"{value / (1 << 20):.0f} MiB"


def measure(binary, arguments):
    print(f"\n{binary}")
    with tempfile.TemporaryDirectory(prefix="heartroom-unread.") as data_dir:
        loopback.add_accounts(binary, data_dir, ["boxowner", "neighbour"])
        fill_box(data_dir, "boxowner", "neighbour")
        with loopback.running(binary, data_dir) as (_, port):
            player, neighbour = Peer(port, "127.0.0.1"), Peer(port, "127.0.0.2")
            if player.log_in("boxowner") or neighbour.log_in("neighbour"):
                raise SystemExit("the player or his neighbour could not log in")
            asked = request(port, player, 400, '{"type":1}')
            print(f"  the box: a request of {len(asked)} bytes, a reply of "
                  f"{reply_length(port, asked) / (1 << 20):.2f} MiB; before the waves "
                  f"{mb(pinned(port)[0])} pinned, the machine's TCP memory "
                  f"{mb(tcp_memory())}")
            peers, rows, most = [], [], 0
            began = time.monotonic()
            for wave in range(arguments.waves):
                start = began + wave * arguments.wave_seconds
                time.sleep(max(0.0, start - time.monotonic()))
                wave_peers = [unread(port, "127.0.0.1", asked) for _ in range(arguments.connections)]
                peers += wave_peers
                served, reply = loopback.timed(lambda: neighbour.send(901))
                while time.monotonic() < start + arguments.wave_seconds:
                    most = max(most, pinned(port)[0])
                    time.sleep(SAMPLE_SECONDS)
                queued, holding = pinned(port)
                most = max(most, queued)
                rows.append([f"wave {wave + 1}", answered(wave_peers), mb(queued), holding,
                             mb(tcp_memory()),
                             f"{loopback.seconds(served)}, status {loopback.status_of(reply)}"])
            time.sleep(max(0.0, began + arguments.waves * arguments.wave_seconds +
                           arguments.after - time.monotonic()))
            queued, holding = pinned(port)
            served, reply = loopback.timed(lambda: neighbour.send(901))
            rows.append([f"{arguments.after:g} s after", "", mb(queued), holding, mb(tcp_memory()),
                         f"{loopback.seconds(served)}, status {loopback.status_of(reply)}"])
            loopback.print_table(
                f"  {arguments.waves} waves of {arguments.connections} unread connections, one "
                f"every {arguments.wave_seconds:g} s; the most pinned over the waves {mb(most)}",
                ["when", "answered", "pinned", "sockets holding", "machine's TCP memory",
                 "another address served in"], rows)
            for peer in peers:
                peer.close()
            time.sleep(1)
            print(f"  once the peers have closed: {mb(pinned(port)[0])} pinned, the machine's "
                  f"TCP memory {mb(tcp_memory())}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("servers", nargs="*", default=[loopback.BUILT_SERVER])
    parser.add_argument("--waves", type=int, default=4)
    parser.add_argument("--connections", type=int, default=128)
    parser.add_argument("--wave-seconds", type=float, default=3)
    parser.add_argument("--after", type=float, default=60)
    arguments = parser.parse_args()
    loopback.raise_open_file_limit(arguments.waves * arguments.connections + 64)
    for binary in arguments.servers:
        measure(binary, arguments)


if __name__ == "__main__":
    main()
