#!/usr/bin/env python3
"""Strangers who ask one player for his friendship and write into his box, against one or more
server binaries in turn.

    bench/box_flood.py build/bin/heartroom-server [OTHER-SERVER ...]

Each server gets a fresh data folder, listens on 127.0.0.1 and is spoken to from loopback
addresses only. Before it starts, its own `add-account NAME --level 8` makes the player, his friend,
an acquaintance and 200 accounts of the friends' level made for the purpose. The friend befriends
the player and writes him a note. First the acquaintance asks for the player's friendship (209),
and then the 200 accounts, 10 from each of 20 other addresses, log in and ask too; the script
prints how many of the 201 requests landed and whether the acquaintance's is still among the 200
messages that the player's 206 lists. Then 500 new guests from 50 addresses, 10 from each (the
new-accounts limit), each ask for his friendship and write him 20 notes on the free paper (403);
after them the 200 accounts, 4 from each of 50 other addresses, log in and write him notes on the
free paper and then on the paper of 2 diamonds until they are refused. After each wave of notes the
script prints how much the player's box and his messages have grown, and whether the friend's note
is still among the 200 that the box lists; at the end the friend writes once more.
"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

import loopback
from loopback import Peer

PASSWORD = "secret12"
ADDRESSES = 50
GUESTS_PER_ADDRESS = 10
NOTES_EACH = 20
DEAR_NOTES_EACH = 50
ACCOUNTS_PER_ADDRESS = 4
ASKING_ADDRESSES = 20
FRIEND_REQUEST = 1
FREE_PAPER, DEAR_PAPER = 1, 2
NOTE = {"content": "你好，交個朋友吧！"}


def address(number):
    return f"127.0.0.{number}"


def add_accounts(binary, data_dir, names):
    def add(name):
        subprocess.run([binary, "add-account", name, "--level", "8", "--data-dir", data_dir],
                       input=PASSWORD + "\n", text=True, check=True, stdout=subprocess.DEVNULL)

    add(names[0])  # The first makes the database.
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(add, names[1:]))


class Box:
    """The player's box and messages, as the database and his own 400 show them."""

    def __init__(self, database, player):
        self.query = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
        self.player = player

    def count(self, table, extra=""):
        return self.query.execute(f"SELECT count(*) FROM {table} WHERE player_id = ? {extra}",
                                  (self.player.user_id,)).fetchone()[0]

    def figures(self):
        return self.count("mails", "AND type = 1"), self.count("messages")

    def requests(self):
        return self.count("messages", f"AND type = {FRIEND_REQUEST}")

    def lists(self, note_id):
        return any(note["index"] == note_id for note in self.player.send(400, {"type": 1})["result"])

    def lists_message_of(self, sender):
        return any(message["sender"] == str(sender.user_id)
                   for message in self.player.send(206, {})["result"])


def tally(statuses, lock, status):
    with lock:
        statuses[status] = statuses.get(status, 0) + 1


def wave(port, first_address, work, addresses=ADDRESSES):
    """Runs `work(peer, statuses, lock, index)` for each address; returns statuses and seconds."""
    statuses, lock = {}, threading.Lock()
    began = time.monotonic()
    threads = [threading.Thread(target=work, args=(Peer(port, address(first_address + i)),
                                                   statuses, lock, i))
               for i in range(addresses)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return dict(sorted(statuses.items())), time.monotonic() - began


def measure(binary):
    tag = str(os.getpid())
    accounts = [f"flood{tag}x{n}" for n in range(ADDRESSES * ACCOUNTS_PER_ADDRESS)]
    with tempfile.TemporaryDirectory() as data_dir:
        began = time.monotonic()
        add_accounts(binary, data_dir, ["boxowner", "boxfriend", "boxacquaintance"] + accounts)
        print(f"{binary}")
        print(f"  {len(accounts) + 3} accounts of level 8 added in {time.monotonic() - began:.0f} s")
        with loopback.running(binary, data_dir) as (_, port):
            player, friend = Peer(port, address(2)), Peer(port, address(3))
            if player.log_in("boxowner", PASSWORD) or friend.log_in("boxfriend", PASSWORD):
                raise SystemExit("the player or his friend could not log in")
            friend.send(209, {"other_id": str(player.user_id), "msg_type": 1})
            request = next(message for message in player.send(206, {})["result"]
                           if message["sender"] == str(friend.user_id))
            player.send(208, {"msg_id": request["index"], "msg_opera": 2})
            friend.send(403, {"other_id": str(player.user_id), "type": FREE_PAPER, **NOTE})
            note_id = next(note["index"] for note in player.send(400, {"type": 1})["result"]
                           if note["sender"] == str(friend.user_id))
            box = Box(os.path.join(data_dir, "server.db"), player)
            start_notes, start_messages = box.figures()
            print(f"  the player's box: {start_notes} notes, {start_messages} messages; "
                  f"the friend's note listed: {box.lists(note_id)}")
            to_player = {"other_id": str(player.user_id)}

            def log_in(peer, statuses, lock, account):
                failed = peer.log_in(account, PASSWORD, attempts=100)
                tally(statuses, lock, (str(failed[0]), failed[1]) if failed else ("907", 0))
                return not failed

            def ask(peer, statuses, lock):
                tally(statuses, lock, ("209", loopback.status_of(
                    peer.send(209, {**to_player, "msg_type": FRIEND_REQUEST}))))

            acquaintance = Peer(port, address(4))
            if acquaintance.log_in("boxacquaintance", PASSWORD):
                raise SystemExit("the acquaintance could not log in")
            start_requests = box.requests()
            statuses = {}
            ask(acquaintance, statuses, threading.Lock())
            asking_each = len(accounts) // ASKING_ADDRESSES

            def asking(peer, statuses, lock, index):
                for n in range(asking_each):
                    if log_in(peer, statuses, lock, accounts[index * asking_each + n]):
                        ask(peer, statuses, lock)

            more, seconds = wave(port, 11, asking, ASKING_ADDRESSES)
            for key, count in more.items():
                statuses[key] = statuses.get(key, 0) + count
            print(f"  after the acquaintance and {len(accounts)} accounts of level 8 from "
                  f"{ASKING_ADDRESSES} more addresses asked for his friendship ({seconds:.1f} s): "
                  f"{box.requests() - start_requests} of {len(accounts) + 1} requests landed; the "
                  f"acquaintance's listed: {box.lists_message_of(acquaintance)}")
            print(f"    statuses (command, status): count {dict(sorted(statuses.items()))}")
            start_notes, start_messages = box.figures()

            def guests(peer, statuses, lock, index):
                for guest in range(GUESTS_PER_ADDRESS):
                    peer.log_in_as_guest(f"{tag}-guest-{index}-{guest}")
                    ask(peer, statuses, lock)
                    for _ in range(NOTES_EACH):
                        tally(statuses, lock, ("403", loopback.status_of(peer.send(403, {
                            **to_player, "type": FREE_PAPER, **NOTE}))))

            def made_for_the_purpose(peer, statuses, lock, index):
                for n in range(ACCOUNTS_PER_ADDRESS):
                    if not log_in(peer, statuses, lock, accounts[index * ACCOUNTS_PER_ADDRESS + n]):
                        continue
                    for paper, most in ((FREE_PAPER, NOTES_EACH), (DEAR_PAPER, DEAR_NOTES_EACH)):
                        for _ in range(most):
                            status = loopback.status_of(
                                peer.send(403, {**to_player, "type": paper, **NOTE}))
                            tally(statuses, lock, (f"403 paper {paper}", status))
                            if status != 0:
                                break

            for name, first, work in (
                    (f"{ADDRESSES * GUESTS_PER_ADDRESS} new guests from {ADDRESSES} addresses",
                     11 + ASKING_ADDRESSES, guests),
                    (f"{len(accounts)} accounts of level 8 from {ADDRESSES} addresses",
                     11 + ASKING_ADDRESSES + ADDRESSES, made_for_the_purpose)):
                statuses, seconds = wave(port, first, work)
                notes, messages = box.figures()
                print(f"  after {name} ({seconds:.1f} s): the box grew by {notes - start_notes} "
                      f"notes, the messages by {messages - start_messages}; the friend's note "
                      f"listed: {box.lists(note_id)}")
                print(f"    statuses (command, status): count {statuses}")
            status = loopback.status_of(
                friend.send(403, {**to_player, "type": FREE_PAPER, **NOTE}))
            print(f"  the friend writes again: status {status}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    for binary in sys.argv[1:]:
        measure(binary)
