"""An X server of a program's own, for the tools that look at the game in a real window."""

import os
import subprocess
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
