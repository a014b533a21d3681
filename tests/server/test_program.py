#!/usr/bin/python3
"""Runs zq-server as a player would, without options, in a folder of its own: it keeps its data in
the user's data folder, leaves the folder it runs in alone, refuses a request whose framing can be
read two ways, and ends promptly on Ctrl-C or SIGTERM, as the README says."""

import os
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path


# Heads whose body's length can be read two ways, each with five bytes of body.
TWO_WAYS = [
    "Content-Length: 5\r\nContent-Length: 50",
    "Content-Length: 50\r\nContent-Length: 5",
    "Content-Length: 5\r\nTransfer-Encoding: chunked",
    "Transfer-Encoding: chunked\r\nContent-Length: 5",
    # A line that ends in a bare LF, or holds a bare CR, hides the next line's length.
    "X: y\nContent-Length: 50",
    "X: y\nTransfer-Encoding: chunked\r\nContent-Length: 5",
    "X: y\rContent-Length: 50",
]


def refusal_of(port, framing):
    """What the server answers before it closes the connection, or None when it answers only after
    its own wait for a request: an earlier connection that sends half a head is answered once its
    time is up, so when its answer is in first, the refusal came after that wait or never."""
    with socket.create_connection(("127.0.0.1", port)) as waiting, \
            socket.create_connection(("127.0.0.1", port)) as client:
        waiting.sendall(b"GET /timestamp HTTP/1.1\r\n")
        # Long enough for any wait of the server's own; only a server that never closes meets it.
        client.settimeout(60)
        client.sendall((f"POST /forms/contact HTTP/1.1\r\nHost: 127.0.0.1\r\n{framing}\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n\r\nbody=").encode())
        reply = b""
        try:
            while piece := client.recv(4096):
                reply += piece
        except socket.timeout:
            return None
        waited, _, _ = select.select([waiting], [], [], 0)
        return None if waited else reply.decode(errors="replace")


def check_framing(port):
    for framing in TWO_WAYS:
        reply = refusal_of(port, framing)
        if reply is None:
            return f"{framing!r} was not refused at once"
        if not reply.startswith("HTTP/1.1 400") or '{"errorCode":"bad-request"}' not in reply:
            return f"{framing!r} was answered: {reply!r}"
    return None


def main(program):
    for stop in (signal.SIGINT, signal.SIGTERM):
        if failure := run(program, stop):
            return failure
    return None


def run(program, stop):
    with tempfile.TemporaryDirectory() as folder:
        here = Path(folder) / "here"
        data = Path(folder) / "data"
        here.mkdir()
        env = dict(os.environ, XDG_DATA_HOME=str(data))
        # Free ports, since other servers may run beside this one.
        server = subprocess.Popen([program, "--port", "0", "--resource-port", "0"], cwd=here,
                                  env=env, stdout=subprocess.PIPE, text=True)
        try:
            first = server.stdout.readline()
            if not first.startswith("game server: http://127.0.0.1:"):
                return f"zq-server began with: {first!r}"
            if failure := check_framing(int(first.strip().rsplit(":", 1)[1])):
                return failure
            server.send_signal(stop)
            started = time.monotonic()
            server.wait(timeout=30)
            if time.monotonic() - started > 15:
                return f"zq-server took more than 15 s to end on {stop.name}"
            if server.returncode != 0:
                return f"zq-server ended with {server.returncode} on {stop.name}"
        finally:
            if server.poll() is None:
                server.kill()
        if list(here.iterdir()):
            return f"zq-server wrote into the folder it ran in: {list(here.iterdir())}"
        if not (data / "zq-server" / "server.db").is_file():
            return "zq-server kept no server.db in $XDG_DATA_HOME/zq-server"
    return None


if __name__ == "__main__":
    failure = main(sys.argv[1])
    if failure:
        print(failure, file=sys.stderr)
        sys.exit(1)
