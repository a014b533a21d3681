"""Effect skeletons: pictures that move, on a screen whose middle is (0, 0). See docs/skeletons.md.

Keys are given as {seconds: value}.
"""

import math
import random

from .art import *
from .rig import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, SMOOTH, STEPPED, Rig, timeline

SCREEN = -780, -360, 1560, 720


class Sprite:
    """A picture in one animation. Its keys count from where it was placed; the calls chain."""

    def __init__(self, name, bone_keys, slot_keys, colour):
        self.name = name
        self._bone, self._slot, self._colour = bone_keys, slot_keys, colour

    def move(self, keys, curve=SMOOTH):
        self._bone["translate"] = timeline(keys, curve)
        return self

    def rotate(self, keys, curve=SMOOTH):
        self._bone["rotate"] = timeline(keys, curve)
        return self

    def scale(self, keys, curve=SMOOTH):
        """A value is one factor or an (x, y) pair."""
        self._bone["scale"] = timeline({t: _pair(v) for t, v in keys.items()}, curve)
        return self

    def tint(self, keys, curve=LINEAR):
        self._slot["color"] = timeline({t: rgba(v) for t, v in keys.items()}, curve)
        return self

    def fade(self, keys, curve=LINEAR):
        return self.tint({t: fade(self._colour, v) for t, v in keys.items()}, curve)

    def during(self, start, end, soft=0.15):
        """Fades in from `start`, and is gone at `end`."""
        return self.fade({start: 0, start + soft: 1, end - soft: 1, end: 0})


class Animation:
    """What is shown later lies on top."""

    def __init__(self, effect, name, duration):
        self.duration = duration
        self.random = random.Random(name)
        self._effect = effect
        self._top = -1
        self._json = {"duration": duration, "bones": {}, "slots": {}, "events": []}
        effect.animations[name] = self._json

    def show(self, picture, x=0, y=0, scale=1, rotate=0, colour=WHITE, additive=False, parent=None):
        """With None for a picture it is only a `parent` that carries others."""
        bone = {"position": (x, y), "rotation": rotate, "scale": _pair(scale)}
        bone["parent"] = parent and parent.name
        self._top = self._effect.slot_above(self._top, picture, bone, additive)
        name = str(self._top)
        bone_keys = self._json["bones"][name] = {}
        slot_keys = self._json["slots"][name] = {}
        if picture:
            slot_keys["attachment"] = timeline({0: "picture"})
        return Sprite(name, bone_keys, slot_keys, colour).fade({0: 1})

    def event(self, time, name):
        """ "se_FILE" plays audio/se/FILE and "bgm_FILE" audio/bgm/FILE."""
        self._json["events"].append({"time": time, "name": name})
        self._json["events"].sort(key=lambda event: event["time"])

    def cover(self, colour):
        """A sheet over the whole screen."""
        return self.show(self._effect.sheet, scale=(20, 10), colour=colour)

    def flash(self, time, colour=WHITE, length=0.4):
        return self.cover(colour).fade({time: 0, time + 0.04: 1, time + length: 0})

    def slam(self, picture, time=0, end=None, **place):
        """Drops onto the screen and stays, or leaves at `end`."""
        sprite = self.show(picture, **place).scale({time: 2.6, time + 0.3: 1}, OVERSHOOT)
        return sprite.during(time, end) if end else sprite.fade({time: 0, time + 0.12: 1})

    def burst(
        self, picture, time=0, count=20, reach=400, life=0.9, colours=(WHITE,), size=1, **place
    ):
        """Particles that fly out from one point and fade."""
        between = self.random.uniform
        for i in range(count):
            angle, end = (i + between(0, 1)) * 360 / count, time + life * between(0.6, 1)
            colour, scale = colours[i % len(colours)], size * between(0.5, 1.1)
            particle = self.show(picture, scale=scale, rotate=angle, colour=colour, **place)
            particle.move(
                {time: (0, 0), end: polar(0, 0, reach * between(0.4, 1), angle)}, EASE_OUT
            )
            particle.fade({time: 0, time + 0.03: 1, (time + end) / 2: 1, end: 0})

    def drift(
        self,
        picture,
        travel=(0, -200),
        count=20,
        area=SCREEN,
        colours=(WHITE,),
        size=1,
        spin=0,
        **place,
    ):
        """Particles that appear somewhere in `area`, travel and fade. It loops without a seam."""
        between, lap = self.random.uniform, self.duration
        for i in range(count):
            x, y = area[0] + between(0, area[2]), area[1] + between(0, area[3])
            colour, scale = colours[i % len(colours)], size * between(0.5, 1.1)
            particle = self.show(picture, x, y, scale, colour=colour, **place)
            # Each is at another point of its life when the lap begins, and is reborn unseen.
            born, turn = lap * (i + 0.5) / count, spin * between(-1, 1)
            times = {0, lap, born - 0.002} | {(born + lap * age) % lap for age in (0, 0.2, 0.7)}
            ages = {time: (time - born) % lap / lap for time in times}
            particle.move({t: (travel[0] * a, travel[1] * a) for t, a in ages.items()}, LINEAR)
            particle.rotate({t: turn * a for t, a in ages.items()}, LINEAR)
            particle.fade({t: min(a / 0.2, 1, (1 - a) / 0.3) for t, a in ages.items()})


class Effect(Rig):
    """Shows nothing until it plays. Its ready-made pictures are white, to be given a `colour`."""

    def __init__(self, name, folder="spine_data/effects"):
        super().__init__(f"{folder}/{name}")
        self._placed = []
        self.sheet = self.picture(lambda c: c.draw(rect(-50, -50, 100, 100), WHITE), 0.3)
        self.glow = self.picture(lambda c: c.draw(circle(0, 0, 50), radial(WHITE, "#fff0")))
        self.spark = self.picture(lambda c: c.draw(sparkle(0, 0, 28), WHITE, glow=(WHITE, 4)))

    def animation(self, name, duration):
        return Animation(self, name, duration)

    def slot_above(self, below, picture, bone, additive):
        """What two animations show alike is one slot, so it stays put when one follows the other."""
        look = picture, bone, additive
        if look in self._placed[below + 1 :]:
            return self._placed.index(look, below + 1)
        name = str(len(self._placed))
        self._placed.append(look)
        self.bones.append({"name": name, **bone})
        self.slots.append({"name": name, "bone": name, "additive": additive or None})
        if picture:
            self.attach("default", name, "picture", picture)
        return len(self._placed) - 1


def _pair(value):
    return value if isinstance(value, tuple) else (value, value)
