#!/usr/bin/python3
"""Starts the game twice at once on a new data folder, as real processes: one game owns the folder,
and a second game or server started on it meanwhile is refused and writes nothing there, while a
game that was killed leaves the folder free for the next."""

import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Only to keep a broken build from hanging the suite: each step ends as soon as it is done.
PATIENCE = 120


class Failure(Exception):
    pass


def start(command, data):
    """Its output goes to a file of its own beside the folder, which `said` reads."""
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    log = tempfile.NamedTemporaryFile(dir=data.parent, suffix=".log", delete=False)
    process = subprocess.Popen(command + ["--data-dir", str(data)], stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT, env=env)
    process.log = Path(log.name)
    log.close()
    return process


def said(process):
    return process.log.read_text(encoding="utf-8", errors="replace")


def wait_until(is_done, what):
    deadline = time.monotonic() + PATIENCE
    while not is_done():
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.1)


def is_locked(folder):
    """Read from the system's table of locks, so that looking takes no lock of its own that the
    game could be refused by."""
    if not folder.is_dir():
        return False
    found = folder.stat()
    held = f"{os.major(found.st_dev):02x}:{os.minor(found.st_dev):02x}:{found.st_ino}"
    with open("/proc/locks", encoding="ascii") as locks:
        return any(line.split()[1] == "FLOCK" and line.split()[5] == held for line in locks)


def query(file, statement):
    if not file.exists():
        return []
    with sqlite3.connect(f"file:{file}?mode=ro", uri=True) as db:
        try:
            return db.execute(statement).fetchall()
        except sqlite3.OperationalError:
            return []


def accounts(data):
    found = query(data / "server" / "server.db", "SELECT count(*) FROM users")
    return found[0][0] if found else 0


def saved_id(data):
    found = query(data / "documents" / "db" / "production.db", "SELECT data FROM user")
    return json.loads(found[0][0]).get("id") if found and found[0][0] else None


def contents(folder):
    """Every file and folder with its size and time of change."""
    return {path: (path.lstat().st_size, path.lstat().st_mtime_ns) for path in folder.rglob("*")}


def expect_refused(command, data, name):
    before = contents(data)
    refused = start(command, data)
    refused.wait(timeout=PATIENCE)
    error = said(refused)
    if refused.returncode != 1 or str(data) not in error:
        raise Failure(f"{name} on a folder in use: exit {refused.returncode}, said {error!r}")
    if contents(data) != before:
        raise Failure(f"{name} on a folder in use changed it")


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def expect_owned_whatever_was_left(game, root):
    """Nothing left in the folder, nor the way the folder is named, lets a second game in."""
    data = root / "left"
    data.mkdir()
    leftovers = {"a folder": lambda: (data / ".lock").mkdir(),
                 "a link to nothing": lambda: (data / ".lock").symlink_to(root / "gone")}
    (root / "linked").symlink_to(data)
    for name, leave in leftovers.items():
        leave()
        running = start([game], data)
        try:
            wait_until(lambda: is_locked(data) or running.poll() is not None, "the game's lock")
            if running.poll() is not None:
                raise Failure(f"with {name} left: {said(running)!r}")
            running.send_signal(signal.SIGSTOP)
            for spelling in (root / "linked", Path(os.path.relpath(data))):
                expect_refused([game], spelling, f"a game on {spelling} with {name} left")
        finally:
            stop(running)
        (data / ".lock").rmdir() if (data / ".lock").is_dir() else (data / ".lock").unlink()


def expect_refused_by_its_server(game, server, root):
    """A game whose own server's folder is held by a server is refused before it touches its own
    folder."""
    data = root / "served"
    data.mkdir()
    running = start([server, "--port", "0", "--resource-port", "0"], data / "server")
    try:
        wait_until(lambda: is_locked(data / "server") or running.poll() is not None,
                   "the server's lock")
        if running.poll() is not None:
            raise Failure(f"the server on a new folder ended: {said(running)!r}")
        running.send_signal(signal.SIGSTOP)
        expect_refused([game], data, "a game whose server's folder is in use")
        if (data / "documents").exists() or is_locked(data):
            raise Failure("a game refused by its server's folder touched its own")
    finally:
        stop(running)


def main(game, server):
    with tempfile.TemporaryDirectory() as folder:
        expect_owned_whatever_was_left(game, Path(folder))
        expect_refused_by_its_server(game, server, Path(folder))
        data = Path(folder) / "data"
        first, second = start([game], data), start([game], data)
        try:
            wait_until(lambda: first.poll() is not None or second.poll() is not None,
                       "one of two games to be refused")
            running, refused = (second, first) if first.poll() is not None else (first, second)
            error = said(refused)
            if refused.returncode != 1 or "zq: " not in error or str(data) not in error:
                raise Failure(f"the second game: exit {refused.returncode}, said {error!r}")
            wait_until(lambda: accounts(data) == 1 and saved_id(data), "the first registration")
            if running.poll() is not None:
                raise Failure(f"the game that owns the folder ended: {said(running)}")

            # Held still, so that only what the newcomers do could change the folder.
            running.send_signal(signal.SIGSTOP)
            account = saved_id(data)
            expect_refused([game], data, "a second game")
            expect_refused([server, "--port", "0", "--resource-port", "0"], data, "zq-server")
            expect_refused([server, "--port", "0", "--resource-port", "0"], data / "server",
                           "zq-server on the game's server data")

            running.send_signal(signal.SIGKILL)
            running.wait()
            if is_locked(data):
                raise Failure("a killed game left its folder locked")
            for run in range(2):
                again = start([game], data)
                try:
                    wait_until(lambda: is_locked(data) or again.poll() is not None,
                               "the next game to own the folder")
                    if again.poll() is not None:
                        raise Failure(f"the next game was refused: {said(again)!r}")
                finally:
                    again.send_signal(signal.SIGTERM)
                    again.wait(timeout=PATIENCE)
                if is_locked(data):
                    raise Failure("a game that ended left its folder locked")
            if accounts(data) != 1 or saved_id(data) != account:
                raise Failure(f"{accounts(data)} accounts, saved {saved_id(data)} for {account}")
        finally:
            stop(first)
            stop(second)
    return None


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(failure, file=sys.stderr)
        sys.exit(1)
