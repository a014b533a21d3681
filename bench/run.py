#!/usr/bin/python3
"""Measures how fast the game is, beside a bare SDL window measured in the same run.

    cmake --preset release && cmake --build --preset release    # zq, zq-bench, zq-bare-window
    cmake --preset profile && cmake --build --preset profile    # zq-tests, optimised
    bench/run.py [--runs N] [--skip-play] [--build]

Everything runs in an X server of its own (Xvfb), so a developer's screen stays free. The figures
are explained in docs/speed.md.
"""

import argparse
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from virtual_display import VirtualDisplay, stop  # noqa: E402
RELEASE = ROOT / "build/release/bin"
PROFILE = ROOT / "build/profile/bin"
TICKS = os.sysconf("SC_CLK_TCK")
MIB = 1024 * 1024

# The busiest screens, each reached by a play test.
BUSY_SCREENS = {
    "the birthday pile in the club room": "Hub.BirthdayPresentsPileUpOnTheFloor",
    "the ten-draw of the lottery": "MallPlay.ATenDrawIsRedrawnByVideoAndItsDuplicatesBecomeSouvenirs",
    "a dialogue with three characters": "StoryPlay.TheFirstPartOfTheGameReadsToItsEnd",
}
WHOLE_GAME = "WholeGame.*"
# The test process with nothing of the game: a window that draws one line of text.
TEST_PROCESS_ALONE = "DisplayInAWindow.AStillScreenDrawsNoFrames"


def report(name, value, target=""):
    print(f"  {name:<58} {value:>14}  {target}", flush=True)


class Display(VirtualDisplay):
    """An X server for this run alone."""

    def __init__(self, size="1280x720x24"):
        super().__init__(size)
        self.env = dict(os.environ, DISPLAY=self.name, SDL_VIDEODRIVER="x11",
                        SDL_AUDIODRIVER="dummy")


def peak_rss(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) * 1024
    return 0


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def micros_now():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000


def bare_window(display):
    """Seconds from exec to the first frame, and the peak RSS."""
    start = micros_now()
    process = subprocess.Popen([RELEASE / "zq-bare-window"], stdout=subprocess.PIPE,
                               env=display.env, text=True)
    shown = int(process.stdout.readline())
    time.sleep(0.5)
    rss = peak_rss(process.pid)
    stop(process)
    return (shown - start) / 1e6, rss


class Game:
    """The release program, with its frame log: one line per turn of the loop."""

    def __init__(self, display, data, settings=None):
        self.log = Path(data) / "frames.tsv"
        self.log.unlink(missing_ok=True)
        command = [RELEASE / "zq", "--data-dir", data, "--frame-log", self.log]
        if settings:
            command += ["--settings", settings]
        self.start = micros_now()
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env=display.env)

    def turns(self):
        if not self.log.exists():
            return []
        lines = self.log.read_text().splitlines()
        return [line.split("\t") for line in lines if line.count("\t") == 5]

    def wait_for_title(self, seconds=120):
        """Seconds from exec to the first frame drawn on the title."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for turn in self.turns():
                if turn[1] == "scene.home" and turn[5] == "1":
                    end = int(turn[0]) + sum(map(int, turn[2:5]))
                    return (end - self.start) / 1e6
            if self.process.poll() is not None:
                raise RuntimeError("zq ended before it showed the title")
            time.sleep(0.05)
        raise RuntimeError("zq never showed the title")

    def watch(self, seconds):
        """Turns of the loop, frames drawn and the share of a core used over the next seconds."""
        before, cpu = len(self.turns()), cpu_seconds(self.process.pid)
        time.sleep(seconds)
        turns = self.turns()[before:]
        drawn = sum(turn[5] == "1" for turn in turns)
        return len(turns) / seconds, drawn / seconds, (cpu_seconds(self.process.pid) - cpu) / seconds

    def close(self):
        stop(self.process)


def measure_launch(display, runs):
    print("Launch, to the first frame (median of %d)" % runs)
    bare = [bare_window(display) for _ in range(runs)]
    bare_time = statistics.median(t for t, _ in bare)
    bare_rss = statistics.median(r for _, r in bare)
    report("bare SDL window: exec to first frame", f"{bare_time:.3f} s")
    report("bare SDL window: peak RSS", f"{bare_rss / MIB:.0f} MiB")

    with tempfile.TemporaryDirectory(prefix="zq-bench-") as data:
        game = Game(display, data)
        first = game.wait_for_title()
        time.sleep(3)
        game.close()
        report("zq on an empty data folder (patches installed)", f"{first:.3f} s")
        times, peaks = [], []
        for _ in range(runs):
            game = Game(display, data)
            times.append(game.wait_for_title())
            peaks.append(peak_rss(game.process.pid))
            game.close()
    launch = statistics.median(times)
    report("zq with its patches installed: exec to title", f"{launch:.3f} s",
           f"target <= {2 * bare_time:.3f} s (twice the bare window)")
    report("zq at the title: peak RSS", f"{statistics.median(peaks) / MIB:.0f} MiB",
           f"(bare window + {(statistics.median(peaks) - bare_rss) / MIB:.0f} MiB)")
    return bare_rss


def quit_time(process, before_quit=1.0):
    """Seconds from Ctrl-C to the end of the process, once it has been still for a moment."""
    time.sleep(before_quit)
    start = micros_now()
    process.send_signal(signal.SIGINT)
    process.wait()
    return (micros_now() - start) / 1e6


def measure_quit(display, runs):
    print("Quitting at the title, from Ctrl-C to the end of the process (median of %d)" % runs)
    bare = []
    for _ in range(runs):
        process = subprocess.Popen([RELEASE / "zq-bare-window"], stdout=subprocess.PIPE,
                                   env=display.env, text=True)
        process.stdout.readline()
        bare.append(quit_time(process))
    bare_time = statistics.median(bare)
    report("bare SDL window: Ctrl-C to exit", f"{bare_time:.3f} s")
    with tempfile.TemporaryDirectory(prefix="zq-bench-") as data:
        times = []
        for _ in range(runs + 1):
            game = Game(display, data)
            game.wait_for_title()
            times.append(quit_time(game.process, 3.0))
    # The first run installs the patches.
    report("zq at the title: Ctrl-C to exit", f"{statistics.median(times[1:]):.3f} s",
           f"(bare window {bare_time:.3f} s; slowest {max(times):.3f} s)")


def silent_server():
    """A loopback server that takes connections and never answers."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []

    def serve():
        while True:
            try:
                held.append(listener.accept()[0])
            except OSError:
                return

    threading.Thread(target=serve, daemon=True).start()
    return listener


def measure_idle(display):
    print("Sleeping")
    with tempfile.TemporaryDirectory(prefix="zq-bench-") as data:
        # The shop has nothing that moves; the settings file can open it at launch.
        settings = Path(data) / "settings.json"
        settings.write_text('{"__initialScene": {"name": "scene.vantor_product_shop"}}')
        game = Game(display, data, settings)
        while not any(turn[1] == "scene.vantor_product_shop" for turn in game.turns()):
            time.sleep(0.2)
        time.sleep(5)
        turns, drawn, cpu = game.watch(10)
        game.close()
        report("the shop, still: frames drawn a second", f"{drawn:.1f}", "target 0")
        report("  ... share of a core", f"{100 * cpu:.1f} %", "target <= 1 %")
        report("  ... turns of the loop a second (its timers)", f"{turns:.1f}")

    with tempfile.TemporaryDirectory(prefix="zq-bench-") as data:
        listener = silent_server()
        settings = Path(data) / "settings.json"
        settings.write_text('{"__apiUrl": "http://127.0.0.1:%d"}' % listener.getsockname()[1])
        game = Game(display, data, settings)
        game.wait_for_title()
        time.sleep(2)
        turns, drawn, cpu = game.watch(5)
        game.close()
        listener.close()
        report("title waiting for a login that never answers: turns/s", f"{turns:.0f}",
               "(the title moves: about 60 turns and frames a second)")
        report("  ... turns/s that drew no frame", f"{max(turns - drawn, 0):.0f}",
               "(a poll every 4 ms would add up to 250)")


def run_play_tests(display, test_filter, costs, repeat=1, draw=False, on_line=None):
    env = dict(display.env, ZQ_COSTS=str(costs))
    if draw:
        env["ZQ_DRAW"] = "1"
    process = subprocess.Popen(
        [PROFILE / "zq-tests", f"--gtest_filter={test_filter}", f"--gtest_repeat={repeat}"],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, text=True)
    output = []
    for line in process.stdout:
        output.append(line)
        if on_line:
            on_line(line, peak_rss(process.pid))
    # The kernel's own count of the peak, which no sampling can miss.
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.stdout.write("".join(output[-40:]))
        raise RuntimeError(f"the play tests {test_filter} failed")
    return usage.ru_maxrss * 1024


def read_costs(costs):
    """Per test: the microseconds of each frame's update and batching, and the longest single
    piece of work with the screen it was on; and for the frames shown in a window, what the
    renderer held and the process's resident bytes."""
    frames = defaultdict(list)
    longest = {}
    pending = {}
    held = []
    for line in Path(costs).read_text().splitlines():
        test, scene, overlay, what, micros, last = line.split("\t")
        micros = int(micros)
        if what == "renderer":
            held.append((int(last), micros, f"{scene} {overlay}".replace(" -", "")))
            continue
        if what == "update":
            pending[test] = micros
        elif what == "batch":
            frames[test].append(pending.pop(test, 0) + micros)
        if what != "batch" and micros > longest.get(test, (0,))[0]:
            longest[test] = (micros, f"{what} in {scene} {overlay}".replace(" -", ""))
    return frames, longest, held


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def measure_frames(display):
    print("CPU for update and batching, per frame")
    with tempfile.TemporaryDirectory(prefix="zq-bench-") as folder:
        costs = Path(folder) / "costs.tsv"
        run_play_tests(display, ":".join(BUSY_SCREENS.values()), costs)
        frames, _, _ = read_costs(costs)
    for screen, test in BUSY_SCREENS.items():
        values = frames[test]
        report(f"{screen}: p99 of {len(values)} frames",
               f"{percentile(values, 0.99) / 1000:.2f} ms", "target <= 1 ms")
        report("  ... the slowest frame", f"{max(values) / 1000:.2f} ms")


def measure_play_through(display, bare_rss):
    print("A whole play-through, twice in one process, drawn in a window")
    with tempfile.TemporaryDirectory(prefix="zq-bench-") as folder:
        alone = run_play_tests(display, TEST_PROCESS_ALONE, Path(folder) / "alone.tsv", draw=True)
        costs = Path(folder) / "costs.tsv"
        firsts = []

        def note(line, rss):
            if "Repeating all tests (iteration 2)" in line:
                firsts.append(rss)

        peak = run_play_tests(display, WHOLE_GAME, costs, repeat=2, draw=True, on_line=note)
        _, longest, held = read_costs(costs)
    first = firsts[0] if firsts else peak
    # The test process also holds the test server, the test framework and the players' databases;
    # what it holds with only a window open is taken off, as the bare window is for launches.
    report("test process with only a window: peak RSS", f"{alone / MIB:.0f} MiB")
    report("peak RSS over the first play-through", f"{first / MIB:.0f} MiB")
    report("  ... above the test process alone", f"{(first - alone) / MIB:.0f} MiB")
    report("  ... above the bare window", f"{(first - bare_rss) / MIB:.0f} MiB",
           "target <= 120 MiB")
    report("peak RSS after the second", f"{peak / MIB:.0f} MiB",
           f"target: no growth (+{(peak - first) / MIB:.0f} MiB)")
    if held:
        resident, renderer, where = max(held)
        report(f"the renderer's pictures at the highest resident sample ({where})",
               f"{renderer / MIB:.1f} MiB", f"(of {resident / MIB:.0f} MiB resident)")
        report("  ... the most that the renderer held", f"{max(h[1] for h in held) / MIB:.1f} MiB")
    for test, (micros, where) in longest.items():
        report(f"longest hold of the event thread ({where})", f"{micros / 1000:.1f} ms",
               "target <= 50 ms")


def measure_build():
    print("A clean release build, without ccache, 8 jobs on 8 cores")
    with tempfile.TemporaryDirectory(prefix="zq-build-") as folder:
        env = dict(os.environ, CCACHE_DISABLE="1")
        subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG",
                        "-DZQ_TESTS=OFF"], check=True, env=env, stdout=subprocess.DEVNULL)
        start = time.monotonic()
        cores = sorted(os.sched_getaffinity(0))[:8]
        pin = ["taskset", "-c", ",".join(map(str, cores))] if shutil.which("taskset") else []
        subprocess.run([*pin, "cmake", "--build", folder, "-j", "8"], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        seconds = time.monotonic() - start
    report("clean release build", f"{seconds / 60:.1f} min", "target <= 6 min")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runs", type=int, default=5, help="launches to take the median of")
    parser.add_argument("--skip-play", action="store_true", help="leave out the play tests")
    parser.add_argument("--build", action="store_true", help="also time a clean release build")
    options = parser.parse_args()

    needed = [RELEASE / "zq", RELEASE / "zq-bare-window"]
    if not options.skip_play:
        needed.append(PROFILE / "zq-tests")
    missing = [str(path) for path in needed if not path.exists()]
    if missing or not shutil.which("Xvfb"):
        sys.exit("bench/run.py needs Xvfb and " + ", ".join(missing or ["nothing else"]) +
                 "; see its first lines")
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    display = Display()
    try:
        bare_rss = measure_launch(display, options.runs)
        measure_quit(display, options.runs)
        measure_idle(display)
        if not options.skip_play:
            measure_frames(display)
            measure_play_through(display, bare_rss)
    finally:
        display.close()
    if options.build:
        measure_build()
    print(f"load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
