"""An X server of a program's own, for the tools that look at the game in a real window."""

import os
import subprocess
import sys
from pathlib import Path


class VirtualDisplay:
    """Xvfb on the first free display; `name` is what DISPLAY takes."""

    def __init__(self, size="1280x720x24"):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            stop(self.process)
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        stop(self.process)


# What ctest takes for a test that was skipped.
SKIP = 77


def cannot_run(*programs):
    """Why a window of the built programs cannot be looked at here: SKIP until they are built, 1
    without the X tools; None when all is there."""
    for program in programs:
        if not Path(program).is_file():
            print(f"skipped: {program} has not been built; "
                  "`cmake --build --preset release` builds it")
            return SKIP
    for tool in ("Xvfb", "xdotool"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            print(f"{tool} is missing; ./test installs what packages.txt lists", file=sys.stderr)
            return 1
    return None


def stop(process):
    """Asks a process to end, and ends it if it does not within ten seconds."""
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def keep_screenshots(folder, prefix):
    """Moves the screenshots of a run out of its folder into $ZQ_SHOTS, where that is set."""
    if shots := os.environ.get("ZQ_SHOTS"):
        os.makedirs(shots, exist_ok=True)
        for picture in Path(folder).glob("*.png"):
            picture.replace(Path(shots) / f"{prefix}_{picture.name}")
