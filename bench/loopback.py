"""What the server benchmarks share: servers started on a loopback port, the game's commands sent
from a chosen loopback address, a world of players made once and copied for each server, and the
summing up of timings.

Every connection goes to 127.0.0.1, from an address in 127.0.0.0/8, and every wait is bounded;
but for a benchmark that makes a network namespace of its own for IPv6 (network_namespace), whose
servers and clients then use only the addresses that it gave that namespace (use_hosts).
"""

import contextlib
import ipaddress
import json
import os
import re
import resource
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUILT_SERVER = os.path.join(HERE, "..", "build", "bin", "heartroom-server")
# Where the clients connect, and where the servers listen: use_hosts changes both.
HOST = "127.0.0.1"
LISTEN_HOST = HOST
# The only addresses that a namespace of the benchmarks' may hold: those kept for documentation.
DOCUMENTATION_RANGE = ipaddress.ip_network("2001:db8::/32")
# The password of every account that the benchmarks make.
PASSWORD = "opensesame"
# As the game waits for a reply.
TIMEOUT_SECONDS = 30
# The first resident: the server makes them in every new data folder.
FIRST_RESIDENT = 100001


def post(port, source, command, data=None, user_id=0, session_id="", timeout=TIMEOUT_SECONDS):
    """The reply's envelope, or None when the connection is closed unanswered, fails or times out.
    One connection a request, as the game does."""
    fields = json.dumps(data or {}, separators=(",", ":"), ensure_ascii=False)
    body = f"cmd_id={command}&session_id={session_id}&user_id={user_id}&data={fields}\n".encode()
    request = (f"POST /game HTTP/1.1\r\nHost: {authority(HOST, port)}\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\n"
               f"Content-Length: {len(body)}\r\n\r\n").encode() + body
    try:
        with socket.create_connection((HOST, port), timeout, (source, 0)) as connection:
            connection.sendall(request)
            reply = b""
            while chunk := connection.recv(65536):
                reply += chunk
    except OSError:
        return None
    try:
        return json.loads(reply.partition(b"\r\n\r\n")[2])
    except ValueError:
        return None


def authority(host, port):
    """HOST:PORT, with an IPv6 host in brackets."""
    return f"[{host}]:{port}" if ":" in host else f"{host}:{port}"


def use_hosts(listen, connect):
    """From now on servers listen at `listen` and clients connect to `connect`, such as "::" and
    an address of a namespace's."""
    global HOST, LISTEN_HOST
    HOST, LISTEN_HOST = connect, listen


def place_key(address):
    """How the server names a peer in its counts and its usual places: an IPv4 address as it
    stands, an IPv6 one by its /64."""
    parsed = ipaddress.ip_address(address)
    if parsed.version == 4:
        return address
    if parsed.ipv4_mapped:
        return str(parsed.ipv4_mapped)
    return f"{ipaddress.ip_network((parsed, 64), strict=False).network_address}/64"


@contextlib.contextmanager
def network_namespace(addresses):
    """A network namespace of its own whose loopback holds `addresses`, all of them within
    DOCUMENTATION_RANGE; yields its name, and deletes it at the end, on failure too. Needs root."""
    if not all(ipaddress.ip_address(one) in DOCUMENTATION_RANGE for one in addresses):
        sys.exit(f"a namespace of the benchmarks holds only addresses of {DOCUMENTATION_RANGE}")
    name = f"heartroom-bench-{os.getpid()}"
    subprocess.run(["ip", "netns", "add", name], check=True)
    # A stop asked from outside ends here too, so that the namespace goes.
    stopped = signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    try:
        subprocess.run(["ip", "-n", name, "link", "set", "lo", "up"], check=True)
        subprocess.run(["ip", "-n", name, "-batch", "-"], check=True, text=True,
                       input="".join(f"address add {one}/128 dev lo nodad\n"
                                     for one in addresses))
        yield name
    finally:
        subprocess.run(["ip", "netns", "delete", name], check=True)
        signal.signal(signal.SIGTERM, stopped)


def status_of(reply):
    return reply["status"] if reply else "no reply"


class Peer:
    """A player at one loopback address, with the session of his last login."""

    def __init__(self, port, address):
        self.port, self.address = port, address
        self.user_id, self.session_id = 0, ""
        self.step_seconds = {}

    def send(self, command, data=None, timeout=TIMEOUT_SECONDS):
        return post(self.port, self.address, command, data, self.user_id, self.session_id, timeout)

    def log_in(self, account, password=PASSWORD, timeout=TIMEOUT_SECONDS, attempts=1):
        """A whole login (907, 900, 904): None once in, or the step that failed and its status.
        907 is asked up to `attempts` times, a little later each time that the hashing is full
        (1111) or the address has used its checks (1001). `step_seconds` keeps how long each step
        of the last login took, its last 907 alone."""
        self.step_seconds = {}
        for command, data in ((907, {"account": account, "password": password}),
                              (900, {"account": account}),
                              (904, {"account": account, "nickname": "", "gender": 0,
                                     "netid": 1})):
            for attempt in range(attempts if command == 907 else 1):
                if attempt:
                    time.sleep(0.2)
                self.step_seconds[command], reply = timed(
                    lambda: post(self.port, self.address, command, data, timeout=timeout))
                if status_of(reply) not in (1001, 1111):
                    break
            if not reply or reply["status"] != 0:
                return command, status_of(reply)
        self.user_id = reply["result"]["user_id"]
        self.session_id = reply["result"]["session_id"]
        return None

    def log_in_as_guest(self, device, nickname=""):
        """Named, when a nickname is given, as the name screen names a new guest."""
        self.send(908, {"custom_id": device, "account": device, "password": ""})
        reply = self.send(904, {"account": device, "nickname": nickname,
                                "gender": 1 if nickname else 0, "netid": 1})
        self.user_id = reply["result"]["user_id"]
        self.session_id = reply["result"]["session_id"]


def address(block, number):
    """The loopback address `number` (from 1) of a block of 254, such as 127.0.BLOCK.1."""
    return f"127.0.{block + (number - 1) // 254}.{(number - 1) % 254 + 1}"


def timed(action):
    start = time.monotonic()
    result = action()
    return time.monotonic() - start, result


def summary(seconds):
    """Count, median, 99th percentile and slowest of a list of durations in seconds."""
    if not seconds:
        return "none"
    ordered = sorted(seconds)
    p99 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
    return (f"{len(ordered)}, median {ordered[len(ordered) // 2] * 1000:.0f} ms, "
            f"p99 {p99 * 1000:.0f} ms, slowest {ordered[-1] * 1000:.0f} ms")


def raise_open_file_limit(needed):
    """Lifts this process's soft limit to its hard one, which must leave room for `needed`."""
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    if hard != resource.RLIM_INFINITY and hard < needed:
        sys.exit(f"The hard limit of open files, {hard}, is below the {needed} that this needs.")
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    return hard


@contextlib.contextmanager
def running(binary, data_dir, *arguments, prefix=()):
    """A server on a free port of LISTEN_HOST, stopped at the end; yields its process and port.
    `prefix` runs before it, such as prlimit."""
    server = subprocess.Popen([*prefix, binary, "--listen", authority(LISTEN_HOST, 0),
                               "--data-dir", data_dir, *arguments], stdout=subprocess.PIPE,
                              text=True)
    try:
        line = server.stdout.readline()  # "Listening at http://127.0.0.1:PORT/select"
        found = re.search(r":(\d+)/select", line)
        if not found:
            sys.exit(f"{binary} did not start: {line!r}")
        yield server, int(found.group(1))
    finally:
        if server.poll() is None:
            server.send_signal(signal.SIGTERM)
            try:
                server.wait(timeout=TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()


def add_accounts(binary, data_dir, names, level=5):
    """Registered accounts past the tutorial, each with PASSWORD and a real hash."""
    for name in names:
        subprocess.run([binary, "add-account", name, "--level", str(level), "--data-dir",
                        data_dir], check=True, input=PASSWORD + "\n", text=True,
                       stdout=subprocess.DEVNULL)


def world_account(number):
    """The name of the world's player `number`, from 1."""
    return f"player{number:06}"


def make_world(data_dir, players, level=8, beside=BUILT_SERVER, oldest=None, nicknames=None):
    """Fills an empty data folder with `players` registered players from `level` up, named by
    world_account, all with PASSWORD, by the heartroom-world beside the server `beside`, or else
    by this tree's build; returns what heartroom-world says. Given the `oldest` server, the world
    keeps only what that one's schema has, as if it were stored by it, and a newer server upgrades
    it as it starts. Given `nicknames`, each player's nickname is it and his number in seven
    digits."""
    program = os.path.join(os.path.dirname(os.path.abspath(beside)), "heartroom-world")
    if not os.access(program, os.X_OK):
        program = os.path.join(os.path.dirname(BUILT_SERVER), "heartroom-world")
    numbered = ["--numbered-nicknames", nicknames] if nicknames else []
    made = subprocess.run([program, "--players", str(players), "--level", str(level), *numbered,
                           data_dir], check=True, capture_output=True, text=True)
    if oldest:
        with tempfile.TemporaryDirectory(prefix="heartroom-empty.") as empty:
            with running(oldest, empty):
                pass
            strip_to(os.path.join(data_dir, "server.db"), os.path.join(empty, "server.db"))
    return made.stdout.strip()


def schema_objects(database):
    """The tables, indexes, views and triggers of a database, by name."""
    with contextlib.closing(sqlite3.connect(database)) as db:
        return {name: kind for kind, name in
                db.execute("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'")}


def columns(db, table):
    return [name for _, name, *_ in db.execute(f'PRAGMA table_info("{table}")')]


def strip_to(database, model):
    """Drops from `database` what the schema of `model` lacks, its columns too, makes the
    indexes, views and triggers that the model has and it lacks, and gives it the model's
    version."""
    kept = schema_objects(model)
    with contextlib.closing(sqlite3.connect(model)) as db:
        (version,) = db.execute("PRAGMA user_version").fetchone()
        kept_columns = {name: columns(db, name) for name, kind in kept.items() if kind == "table"}
        made = {name: sql for name, sql in db.execute(
            "SELECT name, sql FROM sqlite_schema WHERE type IN ('view', 'index', 'trigger') "
            "AND sql NOT NULL ORDER BY type = 'trigger', type = 'index'")}
    with contextlib.closing(sqlite3.connect(database)) as db:
        for kinds in (("trigger", "view", "index"), ("table",)):
            for name, kind in schema_objects(database).items():
                if name not in kept and kind in kinds:
                    db.execute(f'DROP {kind.upper()} IF EXISTS "{name}"')
        for table, model_columns in kept_columns.items():
            for column in columns(db, table):
                if column not in model_columns:
                    db.execute(f'ALTER TABLE "{table}" DROP COLUMN "{column}"')
        present = schema_objects(database)
        for name, sql in made.items():
            if name not in present:
                db.execute(sql)
        db.execute(f"PRAGMA user_version = {int(version)}")
        db.commit()
        db.execute("VACUUM")


def accounts_at(data_dir, level, count):
    """The first `count` accounts of a world that are at `level` exactly."""
    with contextlib.closing(sqlite3.connect(f"file:{data_dir}/server.db?mode=ro",
                                            uri=True)) as database:
        found = [name for (name,) in database.execute(
            "SELECT account FROM players WHERE level = ? AND account LIKE 'player%' "
            "ORDER BY id LIMIT ?", (level, count))]
    if len(found) < count:
        sys.exit(f"the world has {len(found)} accounts at level {level}, not {count}")
    return found


@contextlib.contextmanager
def fresh_copy(folder):
    """A copy of a data folder, removed at the end: each server gets its own."""
    with tempfile.TemporaryDirectory(prefix="heartroom-bench.") as scratch:
        copy = os.path.join(scratch, "data")
        shutil.copytree(folder, copy)
        yield copy


def in_turns(binaries, rounds=1):
    """The binaries in turns, the first (the old one) first, `rounds` times over."""
    for _ in range(rounds):
        yield from binaries


def seconds(value):
    """A duration for a table: ms below a second, else seconds; a dash for none."""
    if value is None:
        return "-"
    return f"{value * 1000:.0f} ms" if value < 1 else f"{value:.1f} s"


def median(values):
    return sorted(values)[len(values) // 2] if values else None


def print_table(title, header, rows):
    """A small table in columns, under a line that says what was measured."""
    cells = [header] + [[str(cell) for cell in row] for row in rows]
    widths = [max(len(row[i]) for row in cells) for i in range(len(header))]
    print(f"\n{title}")
    for index, row in enumerate(cells):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    sys.stdout.flush()
