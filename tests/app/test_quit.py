#!/usr/bin/python3
"""Ends the game with Ctrl-C while a slow client is taking a large file from the game's own
resource server, as a download cut off by the exit leaves it: the game ends at once, as the window
promises, and does not wait for that reply, which nobody would ever read. The save and the server's
data are then whole in their files alone, as a player who copies them away finds them."""

import os
import json
import re
import shutil
import signal
import sqlite3
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# Only to keep a broken build from hanging the suite. A reply is taken for at most 90 s, so a game
# that waited for it would be seen ending far later than this.
PATIENCE = 45
FILE = "slow.bin"


class Failure(Exception):
    pass


def listening_ports(pid):
    """The loopback ports that the process listens on."""
    sockets = set()
    for fd in Path(f"/proc/{pid}/fd").iterdir():
        try:
            target = os.readlink(fd)
        except OSError:
            continue
        if found := re.fullmatch(r"socket:\[(\d+)\]", target):
            sockets.add(found.group(1))
    ports = []
    for line in Path(f"/proc/{pid}/net/tcp").read_text().splitlines()[1:]:
        fields = line.split()
        if fields[3] == "0A" and fields[9] in sockets:
            ports.append(int(fields[1].split(":")[1], 16))
    return ports


def slow_client(port):
    """Asks for the file and takes a little of it twice a second, so that the reply never pauses,
    until told to stop; None when this port does not serve it."""
    client = socket.socket()
    client.connect(("127.0.0.1", port))
    client.sendall(f"GET /{FILE} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
    if not client.recv(4096).startswith(b"HTTP/1.1 200"):
        client.close()
        return None
    stopped = threading.Event()

    def take():
        while not stopped.wait(0.5):
            try:
                if not client.recv(65536):
                    return
            except OSError:
                return
        client.close()

    threading.Thread(target=take, daemon=True).start()
    return stopped


def account(file, statement):
    """What the database says of the account, or None. Read from a copy of the file alone, without
    the log beside it."""
    with tempfile.TemporaryDirectory() as folder:
        alone = Path(folder) / file.name
        shutil.copyfile(file, alone)
        try:
            with sqlite3.connect(alone) as db:
                found = db.execute(statement).fetchall()
        except sqlite3.Error:
            return None
        finally:
            db.close()
    return found[0][0] if found else None


def saved_id(save):
    """The account's id once the server has registered it, read beside the running game, log and
    all."""
    if not save.exists():
        return None
    try:
        with sqlite3.connect(f"file:{save}?mode=ro", uri=True) as db:
            found = db.execute("SELECT data FROM user").fetchall()
    except sqlite3.Error:
        return None
    return json.loads(found[0][0]).get("id") if found and found[0][0] else None


def main(game):
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder) / "data"
        # In a patch that the game itself never asks for, larger than what the sockets buffer.
        unused = data / "server" / "patches" / "unused"
        unused.mkdir(parents=True)
        with open(unused / FILE, "wb") as big:
            big.truncate(256 * 1024 * 1024)
        env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
        env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        log = open(Path(folder) / "zq.log", "wb")
        process = subprocess.Popen([game, "--data-dir", str(data)], stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, env=env)
        taking = None
        try:
            deadline = time.monotonic() + 120
            save = data / "documents" / "db" / "production.db"
            while not saved_id(save):
                if process.poll() is not None or time.monotonic() > deadline:
                    raise Failure("the game never saved its account")
                time.sleep(0.2)
            for port in listening_ports(process.pid):
                taking = taking or slow_client(port)
            if not taking:
                raise Failure("no port of the game served the file")
            process.send_signal(signal.SIGINT)
            try:
                process.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                raise Failure(f"the game was still running {PATIENCE} s after Ctrl-C")
            if process.returncode != 0:
                raise Failure(f"the game ended with {process.returncode}")
            kept = account(save, "SELECT data FROM user")
            if not kept or not json.loads(kept).get("id"):
                raise Failure("the save alone holds no account")
            if account(data / "server" / "server.db", "SELECT count(*) FROM users") != 1:
                raise Failure("the server's file alone holds no account")
        finally:
            if taking:
                taking.set()
            if process.poll() is None:
                process.kill()
                process.wait()
            log.close()
    return None


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(failure, file=sys.stderr)
        sys.exit(1)
