#!/usr/bin/python3
"""Starts the release program against servers of the player's choosing, in a real window: a
resource server on loopback that trickles or never sends the length it announced, a settings file
that names a page in the clear, and a zq-server started apart as the README describes."""

import json
import os
import queue
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

from PIL import ImageGrab

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from virtual_display import VirtualDisplay, cannot_run, keep_screenshots, stop  # noqa: E402

# Any shape; nothing is found at a fixed point.
WIDTH, HEIGHT = map(int, os.environ.get("ZQ_WINDOW", "1280x720").split("x"))
# Long enough for a start on a loaded machine; a start that is held for good never gets there.
PATIENCE = 180
DOWNLOADER = "/util/patcher/downloader.module"
FILE_LIST = "/filelist.php"
FIRST_SCENE = "scene.home\tshow\tdid"


class Failure(Exception):
    pass


class ResourceServer:
    """Answers 404, an empty patch, to everything but the one path that it serves badly: a byte a
    second of an announced thousand for as long as the test runs, or ten bytes of them and then
    nothing."""

    def __init__(self, path, way):
        self.path, self.way = path, way
        self.is_mended = False
        self.is_done = threading.Event()
        server = self

        class Handler(BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                if server.is_mended or not self.path.split("?")[0].endswith(server.path):
                    self.send_response(404)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                self.send_response(200)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                try:
                    if server.way == "never":
                        self.wfile.write(b"[" * 10)
                        self.wfile.flush()
                        server.is_done.wait(PATIENCE)
                        return
                    # Past the thousand too, so that only giving up ends the wait.
                    while not server.is_done.wait(1):
                        self.wfile.write(b"[")
                        self.wfile.flush()
                except OSError:
                    pass

            def log_message(self, *args):
                pass

        self.http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.http.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.http.server_address[1]}"
        threading.Thread(target=self.http.serve_forever, daemon=True).start()

    def close(self):
        self.is_done.set()
        self.http.shutdown()
        self.http.server_close()


class Game:
    """The program in an X server of its own, with a settings file."""

    def __init__(self, program, folder, settings):
        self.folder = folder
        self.log = folder / "zq.log"
        (folder / "settings.json").write_text(json.dumps(settings))
        try:
            self.x = VirtualDisplay(f"{WIDTH}x{HEIGHT}x24")
        except RuntimeError as error:
            raise Failure(str(error))
        env = dict(os.environ, DISPLAY=self.x.name, SDL_AUDIODRIVER="dummy")
        self.started = time.monotonic()
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                [program, "--data-dir", folder / "data", "--window", f"{WIDTH}x{HEIGHT}",
                 "--settings", folder / "settings.json"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=env)

    def close(self):
        stop(self.process)
        self.x.close()

    def text(self):
        return self.log.read_text(encoding="utf-8", errors="replace")

    def wait_for(self, text):
        deadline = time.monotonic() + PATIENCE
        while text not in self.text():
            if self.process.poll() is not None:
                raise Failure(f"the game ended with {self.process.returncode} before: {text}")
            if time.monotonic() > deadline:
                raise Failure(f"never logged: {text}")
            time.sleep(0.5)
        print(f"{text!r} after {time.monotonic() - self.started:.0f} s")

    def screen(self, name):
        picture = ImageGrab.grab(xdisplay=self.x.name).convert("RGB")
        picture.save(self.folder / f"{name}.png")
        return picture


def in_a_game(program, settings, play, prepare=None):
    with tempfile.TemporaryDirectory(prefix="zq-servers-") as folder:
        if prepare:
            prepare(Path(folder))
        game = Game(program, Path(folder), settings)
        try:
            play(game)
        except Failure:
            print(game.text()[-3000:], file=sys.stderr)
            raise
        finally:
            game.close()
            keep_screenshots(folder, "servers")


def started(game, name):
    game.wait_for(FIRST_SCENE)
    # The home screen's entrance ends a moment after it reports itself shown.
    time.sleep(2)
    game.screen(name)


def check_a_bad_downloader_starts_offline(program):
    """The downloader's script comes a byte a second, or stops short: the start goes on with what
    is installed, as when the resource server cannot be reached. A reply that stops short meets
    the time-out, not the rule for a trickle: that case guards the time-out, which a change to how
    moving bytes put it off could lose."""
    for way in ("trickle", "never"):
        server = ResourceServer(DOWNLOADER, way)
        try:
            in_a_game(program, {"resourceServerUrl": server.url},
                      lambda game: started(game, f"offline_{way}"))
        finally:
            server.close()


def check_a_trickling_file_list_is_told_and_retried(program):
    """The patch's file list comes a byte a second: the player is told the download failed, and
    once the server is mended a retry starts the game."""
    server = ResourceServer(FILE_LIST, "trickle")

    def play(game):
        game.wait_for('"reason": "dl_error"')
        retry = retry_button(game)
        server.is_mended = True
        subprocess.run(["xdotool", "mousemove", str(retry[0]), str(retry[1]), "click", "1"],
                       env=dict(os.environ, DISPLAY=game.x.name), check=True)
        started(game, "retried")

    try:
        in_a_game(program, {"resourceServerUrl": server.url}, play)
    finally:
        server.close()


def retry_button(game):
    """The middle of the pink button below the middle of the failure screen, once the screen has
    come in and stands still: two screenshots in a row alike."""
    deadline = time.monotonic() + PATIENCE
    last = None
    while time.monotonic() < deadline:
        picture = game.screen("download_failed")
        pink = [(x, y) for y in range(HEIGHT // 2, HEIGHT, 4) for x in range(0, WIDTH, 4)
                if (lambda r, g, b: r > 180 and b > 90 and g < 110)(*picture.getpixel((x, y)))]
        if pink and last is not None and picture.tobytes() == last.tobytes():
            xs, ys = sorted(x for x, _ in pink), sorted(y for _, y in pink)
            return xs[len(xs) // 2], ys[len(ys) // 2]
        last = picture
        time.sleep(0.5)
    raise Failure("no steady retry button on the failure screen")


def check_a_page_in_the_clear_is_refused(program):
    with tempfile.TemporaryDirectory(prefix="zq-servers-") as folder:
        (Path(folder) / "settings.json").write_text(json.dumps({"__adHostUrl": "http://ads.test"}))
        try:
            ended = subprocess.run(
                [program, "--data-dir", Path(folder) / "data", "--settings",
                 Path(folder) / "settings.json"],
                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=PATIENCE,
                env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
        except subprocess.TimeoutExpired:
            raise Failure("the game started with an ad host in the clear")
        if ended.returncode == 0 or "__adHostUrl" not in ended.stderr:
            raise Failure(f"an ad host in the clear ended with {ended.returncode}: {ended.stderr}")


def reports(database):
    if not database.is_file():
        return []
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as db:
        return [row[0] for row in db.execute("SELECT message FROM error_reports")]


def first_lines(process, count):
    """The first lines that a process writes, or a failure once it has been silent for long."""
    lines = queue.Queue()
    threading.Thread(target=lambda: [lines.put(process.stdout.readline()) for _ in range(count)],
                     daemon=True).start()
    try:
        return [lines.get(timeout=PATIENCE) for _ in range(count)]
    except queue.Empty:
        raise Failure("zq-server never said where it serves")


def check_the_servers_named_serve_everything(program, server_program):
    """With the README's settings for a zq-server started apart, the report of a stray file reaches
    that server, and the game runs no server of its own."""
    with tempfile.TemporaryDirectory(prefix="zq-apart-") as apart:
        server = subprocess.Popen([server_program, "--port", "0", "--resource-port", "0"],
                                  env=dict(os.environ, XDG_DATA_HOME=apart),
                                  stdout=subprocess.PIPE, text=True)
        try:
            urls = [line.strip().rsplit(" ", 1)[1] for line in first_lines(server, 2)]
            database = Path(apart) / "zq-server" / "server.db"

            def stray(folder):
                (folder / "data" / "documents" / "json").mkdir(parents=True)
                (folder / "data" / "documents" / "json" / "stray.json").write_text("[]")

            def play(game):
                game.wait_for(FIRST_SCENE)
                deadline = time.monotonic() + PATIENCE
                while not any("stray.json" in message for message in reports(database)):
                    if time.monotonic() > deadline:
                        raise Failure("the report of the stray file never reached zq-server")
                    time.sleep(0.5)
                if (game.folder / "data" / "server").exists():
                    raise Failure("the game ran a server of its own beside the named ones")

            in_a_game(program, {"__apiUrl": urls[0], "resourceServerUrl": urls[1]}, play, stray)
        finally:
            stop(server)


def main():
    program, server_program = Path(sys.argv[1]), Path(sys.argv[2])
    if (failure := cannot_run(program, server_program)) is not None:
        return failure
    checks = [
        lambda: check_a_page_in_the_clear_is_refused(program),
        lambda: check_the_servers_named_serve_everything(program, server_program),
        lambda: check_a_bad_downloader_starts_offline(program),
        lambda: check_a_trickling_file_list_is_told_and_retried(program),
    ]
    only = os.environ.get("ZQ_CHECK")
    failed = 0
    for number, check in enumerate(checks, 1):
        if only and str(number) != only:
            continue
        try:
            check()
            print(f"check {number} passed")
        except Failure as failure:
            print(f"check {number} failed: {failure}", file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
