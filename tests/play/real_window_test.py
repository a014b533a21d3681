#!/usr/bin/python3
"""Plays the release program in a real window on a new save, by clicks, from the title to the first
page of the story, and ends it with Ctrl-C. It checks each step in the game's log and the last one on
screen."""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from virtual_display import VirtualDisplay, cannot_run, keep_screenshots, stop  # noqa: E402

WIDTH, HEIGHT = 1280, 720
# Where the new player's way lies in a 1280 by 720 window.
DAILY_BONUS_CLOSE = (470, 490)
TITLE_START = (640, 610)
TUTORIAL_CLOSE = (1199, 115)
MAIN_STORY = (1170, 500)
FIRST_PART = (790, 225)


class Failure(Exception):
    pass


class RealWindow:
    """An X server of its own, with the game in it."""

    def __init__(self, program, folder):
        self.folder = folder
        self.log = folder / "zq.log"
        try:
            self.x = VirtualDisplay(f"{WIDTH}x{HEIGHT}x24")
        except RuntimeError as error:
            raise Failure(str(error))
        self.display = self.x.name
        self.env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy")
        with open(self.log, "wb") as log:
            self.game = subprocess.Popen(
                [program, "--data-dir", folder / "data", "--window", f"{WIDTH}x{HEIGHT}"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=self.env)

    def close(self):
        stop(self.game)
        self.x.close()

    def logged(self, text):
        return text in self.log.read_text(encoding="utf-8", errors="replace")

    def wait_for(self, text, seconds):
        deadline = time.monotonic() + seconds
        while not self.logged(text):
            if self.game.poll() is not None:
                raise Failure(f"the game ended with {self.game.returncode} before: {text}")
            if time.monotonic() > deadline:
                raise Failure(f"never logged: {text}")
            time.sleep(0.2)

    def click(self, at):
        subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1]), "click", "1"],
                       env=self.env, check=True)

    def click_until(self, places, text, tries=15, pause=2.0):
        """Clicks the places in turn until the log shows the text: a click during a transition or
        a popup's entrance goes unheard. None is clicked once the text is there."""
        for _ in range(tries):
            for at in places:
                if self.logged(text):
                    return
                self.click(at)
                time.sleep(pause)
        if not self.logged(text):
            raise Failure(f"clicking {places} never led to: {text}")

    def screen(self, name):
        picture = ImageGrab.grab(xdisplay=self.display).convert("RGB")
        picture.save(self.folder / f"{name}.png")
        return picture

    def is_white(self, name, at):
        x, y = at
        area = self.screen(name).crop((x - 2, y - 2, x + 3, y + 3)).convert("L")
        return sum(area.getdata()) / 25 > 200


def close_tutorial(window):
    """The club room greets a new player with a tutorial. The middle of its close button is white
    and the banner behind it is not, so a click is sent only while the tutorial is up."""
    deadline = time.monotonic() + 30
    while not window.is_white("tutorial", TUTORIAL_CLOSE):
        if time.monotonic() > deadline:
            raise Failure("the club room's tutorial never came")
        time.sleep(0.5)
    time.sleep(1)
    while window.is_white("tutorial", TUTORIAL_CLOSE):
        if time.monotonic() > deadline:
            raise Failure("the club room's tutorial never closed")
        window.click(TUTORIAL_CLOSE)
        time.sleep(1.5)


def play(window):
    # A new save downloads the patches first, then logs in and gives the first daily bonus.
    window.wait_for("scene.home\tshow\tdid", 120)
    window.wait_for("daily_bonus", 30)
    window.screen("daily_bonus")
    window.click_until([DAILY_BONUS_CLOSE, TITLE_START], "scene.club_room.club_room\tshow\twill")
    window.wait_for("scene.club_room.club_room\tshow\tdid", 30)
    close_tutorial(window)
    window.click_until([MAIN_STORY], "scene.chapter_select\tshow\twill")
    window.wait_for("scene.chapter_select\tshow\tdid", 30)
    window.click_until([FIRST_PART], "scene.story\tshow\twill")
    window.wait_for("コンテンツを開始します\tpart_0_story_1_line_1", 30)
    time.sleep(3)
    # The first line types itself out in the dialogue box at the bottom of the screen.
    page = window.screen("story")
    box = page.crop((200, 470, 1080, 540)).convert("L")
    if max(box.getdata()) < 200:
        raise Failure("no words in the dialogue box")
    # Nothing on the way may have gone wrong, even where the game carried on.
    lines = window.log.read_text(encoding="utf-8", errors="replace").splitlines()
    complaints = [line for line in lines if "\tWARNING:\t" in line or "\tERROR:\t" in line]
    if complaints:
        raise Failure("the game complained:\n" + "\n".join(complaints))
    # Once the page is still, Ctrl-C in the terminal ends the game as closing its window does.
    window.game.send_signal(signal.SIGINT)
    try:
        window.game.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("Ctrl-C left the game running for 10 s")


def main():
    program = Path(sys.argv[1])
    if (failure := cannot_run(program)) is not None:
        return failure
    with tempfile.TemporaryDirectory(prefix="zq-window-") as folder:
        window = RealWindow(program, Path(folder))
        try:
            play(window)
            print("reached the first page of the story")
            return 0
        except Failure as failure:
            print(f"failed: {failure}", file=sys.stderr)
            print(window.log.read_text(encoding="utf-8", errors="replace")[-4000:], file=sys.stderr)
            return 1
        finally:
            window.close()
            keep_screenshots(folder, "window")


if __name__ == "__main__":
    sys.exit(main())
