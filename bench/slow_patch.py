#!/usr/bin/python3
"""Times a new save's start while its patch, one file of 200 MB, comes from a loopback resource
server at a limited rate: slow, but far above the rate below which a download counts as stalled.

    bench/slow_patch.py build/release/bin/zq [MiB per second]
"""

import hashlib
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools"))
from virtual_display import VirtualDisplay, stop  # noqa: E402

SIZE = 200 << 20
PIECE = 64 << 10
FILE = "image/slow_patch/large.bin"


def serve(patch, rate):
    digest = hashlib.md5(patch.read_bytes()).hexdigest()
    listing = json.dumps([{"filePath": FILE, "md5": digest}]).encode()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            path = self.path.split("?")[0]
            if path.endswith("/filelist.php") and "patchVer=init&" in self.path + "&":
                return self.reply(listing)
            if not path.endswith("/" + FILE):
                return self.reply(b"", 404)
            self.send_response(200)
            self.send_header("Content-Length", str(SIZE))
            self.end_headers()
            started = time.monotonic()
            with open(patch, "rb") as source:
                sent = 0
                while piece := source.read(PIECE):
                    self.wfile.write(piece)
                    sent += len(piece)
                    # Paced to the rate from the start, so that the average holds.
                    ahead = sent / rate - (time.monotonic() - started)
                    if ahead > 0:
                        time.sleep(ahead)

        def reply(self, body, status=200):
            self.send_response(status)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main(program, mib_per_second):
    with tempfile.TemporaryDirectory(prefix="zq-slow-patch-") as folder:
        folder = Path(folder)
        patch = folder / "large.bin"
        with open(patch, "wb") as out:
            for _ in range(SIZE // (1 << 20)):
                out.write(os.urandom(1 << 20))
        server = serve(patch, mib_per_second * (1 << 20))
        (folder / "settings.json").write_text(
            json.dumps({"resourceServerUrl": f"http://127.0.0.1:{server.server_address[1]}"}))
        x = VirtualDisplay("1280x720x24")
        log = folder / "zq.log"
        started = time.monotonic()
        with open(log, "wb") as out:
            game = subprocess.Popen(
                [program, "--data-dir", folder / "data", "--settings", folder / "settings.json"],
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                env=dict(os.environ, DISPLAY=x.name, SDL_AUDIODRIVER="dummy"))
        try:
            while "パッチDL完了" not in log.read_text(errors="replace"):
                if game.poll() is not None or "dl_error" in log.read_text(errors="replace"):
                    print(log.read_text(errors="replace")[-3000:])
                    return 1
                time.sleep(0.5)
            took = time.monotonic() - started
            installed = folder / "data" / "documents" / FILE
            same = hashlib.md5(installed.read_bytes()).hexdigest() == hashlib.md5(
                patch.read_bytes()).hexdigest()
            print(f"200 MiB at {mib_per_second} MiB/s: installed in {took:.1f} s "
                  f"(the rate alone takes {SIZE / (mib_per_second << 20):.1f} s); "
                  f"{'the same bytes' if same else 'OTHER BYTES'}")
            return 0 if same else 1
        finally:
            stop(game)
            x.close()
            server.shutdown()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 2))
