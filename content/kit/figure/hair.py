"""Hair, laid lock by lock: one picture behind the body and one over the face."""

import dataclasses
import math

from ..paint import *
from ..palette import *
from ..shapes import *
from .face import FACE
from .ink import *

# Where the hair parts, then each lock, back to front: its x on the brow, its tip and its width.
FRINGES = {
    "soft": (
        0,
        [
            (-88, -92, -104, 46),
            (88, 92, -104, 46),
            (-54, -52, -120, 50),
            (56, 50, -122, 50),
            (24, 20, -116, 34),
            (-12, -2, -100, 46),
        ],
    ),
    "swept": (
        44,
        [
            (92, 96, -100, 44),
            (68, 72, -126, 38),
            (-84, -98, -100, 48),
            (-48, -70, -120, 52),
            (-10, -30, -112, 52),
            (24, 4, -104, 40),
        ],
    ),
    "parted": (
        0,
        [
            (-90, -100, -88, 46),
            (90, 100, -88, 46),
            (-58, -84, -116, 52),
            (58, 84, -116, 52),
            (-26, -50, -134, 38),
            (26, 50, -134, 38),
            (4, -8, -108, 18),
        ],
    ),
    "blunt": (0, [(x, x * 1.04, -126 + abs(x) / 14, 40) for x in (-87, 87, -58, 58, -29, 29, 0)]),
    "messy": (
        -24,
        [
            (-90, -112, -112, 46),
            (90, 114, -116, 48),
            (62, 78, -120, 48),
            (-58, -70, -126, 48),
            (28, 40, -128, 44),
            (-30, -34, -130, 36),
            (-4, 10, -102, 42),
        ],
    ),
    "raised": (
        10,
        [
            (-88, -104, -130, 44),
            (88, 104, -130, 44),
            (-50, -74, -168, 50),
            (54, 78, -168, 48),
            (-14, -30, -166, 44),
            (24, 34, -150, 30),
        ],
    ),
}
DOME = ellipse(0, -162, 131, 120)


@dataclasses.dataclass(frozen=True)
class Hair:
    """`length` and `sides` are the y of the tips behind and beside the face.

    `flare` turns the tips out (or in), and `extras` names methods: "twin_tails", "bun", "ahoge"...
    """

    colour: str
    fringe: str = "soft"
    length: int = -40
    sides: int = -60
    flare: int = 0
    wave: int = 0
    extras: tuple = ()
    tips: str = None
    ties: str = PINK

    def but(self, **changes):
        return dataclasses.replace(self, **changes)

    def draw_back(self, c):
        self._draw_extras(
            c, "twin_tails", "ponytail", "side_tail", "low_tail", "bun", "twin_buns", "spikes"
        )
        c.draw(DOME, self._paint(0.5), line_colour(self.colour), LINE)
        for share, dim in (0.1, 1.6), (0.36, 1.4), (0.62, 0.9), (0.84, 0.4), (1, 0):
            for side in both_sides(c):
                self._lock(c, self._fall(share, side), 58, dim, peak=0.6)

    def draw_front(self, c):
        part, fringe = FRINGES[self.fringe]
        tip = 0.72 if self.fringe == "blunt" else 0
        locks = [taper(self._side_lock(side), 42, peak=0.5, tip=tip * 0.6) for side in SIDES]
        for x, tip_x, tip_y, width in fringe:
            brow = x, min(-180, tip_y - 42)
            spine = [(part, -268), (0.72 * x + 0.28 * part, -236), brow, (tip_x, tip_y)]
            locks.append(taper(spine, width, peak=0.62, tip=tip))
        cap = path("M-128 -150 C-140 -325 140 -325 128 -150 Q104 -196 0 -200 Q-104 -196 -128 -150Z")

        with c.clip(FACE), c.at(3, 11), c.layer(alpha=0.26):
            for shape in (cap, *locks):
                c.draw(shape, "#b8506c")
        self._draw_extras(c, "ahoge")
        c.draw(cap, self._paint(0.25))
        c.stroke("M-128 -150 C-140 -325 140 -325 128 -150", line_colour(self.colour), LINE)
        for shape in locks:
            self._shade_lock(c, shape, 0, fades_in=True)
        self._shine(c)
        self._draw_extras(c, "braid")

    def _draw_extras(self, c, *names):
        for name in names:
            if name in self.extras:
                getattr(self, f"_{name}")(c)

    def _paint(self, dim=0):
        base = self.colour
        end = self.tips or lighten(base, 0.16)
        stops = lighten(base, 0.12), (0.3, base), (0.5, base), end
        dimmed = lambda colour: mix(colour, shade(shade(colour)), dim / 2)
        stops = [(s[0], dimmed(s[1])) if len(s) == 2 else dimmed(s) for s in stops]
        has_tails = any("tail" in extra for extra in self.extras)
        return linear(0, -285, 0, max(self.length, 120 if has_tails else -70), *stops)

    def _shade_lock(self, c, shape, dim, fades_in=False):
        ink = line_colour(self.colour)
        c.draw(shape, self._paint(dim))
        with c.clip(shape):
            shadow = shade(shade(self.colour))
            with c.at(-5, 0):
                c.stroke(shape, linear(0, -250, 0, -150, fade(shadow, 0), fade(shadow, 0.36)), 9)
        c.stroke(shape, linear(0, -245, 0, -165, fade(ink, 0), ink) if fades_in else ink, 2.4)

    def _lock(self, c, spine, width, dim=0, **profile):
        self._shade_lock(c, taper(spine, width, **profile), dim)

    def _fall(self, share, side):
        """The spine of a lock at the back, `share` of the way from the nape to the outside."""
        end = self.length - 22 * share**2 + 9 * math.sin(share * 17 + side)
        spine, steps = [(40 * share, -240), (106 * share, -170)], 2 + int(end + 40) // 70
        for step in range(1, steps + 1):
            t = step / steps
            spread = 112 + 12 * math.sin(t * 2.4) + self.flare * t * t + self.wave * (-1) ** step
            spine.append((share * spread, -170 + (end + 170) * t))
        return spine

    def _side_lock(self, side):
        middle = 116 + self.wave / 2, (self.sides - 176) / 2
        spine = [
            (10, -268),
            (82, -240),
            (113, -176),
            middle,
            (96 + max(self.flare, 0) / 4, self.sides),
        ]
        return [(side * x, y) for x, y in spine]

    def _shine(self, c):
        light = fade(lighten(self.colour, 0.72), 0.8)
        for x, size in (
            (-92, 9),
            (-76, 15),
            (-60, 11),
            (-42, 19),
            (-24, 12),
            (-8, 8),
            (30, 9),
            (48, 16),
            (66, 11),
            (86, 8),
        ):
            y, lean = -206 - x * x / 900, x / 150
            stroke = [(x - lean * size, y - size), (x, y), (x + lean * size, y + size)]
            c.draw(taper(stroke, size * 0.7, 0, 0.5), light)

    def _tail(self, c, x, y, length, swing=62):
        for out, reach, dim in (-26, 0.84, 1), (30, 0.8, 0.4), (0, 1, 0):
            drop = length * reach
            spine = [
                (x - 14, y + 6),
                (x + swing * 0.7, y - 8),
                (x + swing + out * 0.6, y + drop * 0.3),
                (x + swing * 0.8 + out, y + drop * 0.68),
                (x + swing + out * 1.4, y + drop),
            ]
            self._lock(c, spine, 62, dim, root=0.4)
        cel(c, ellipse(x + 10, y - 2, 15, 21), self.ties, (4, 4))

    def _twin_tails(self, c):
        for _ in both_sides(c):
            self._tail(c, 108, -224, 400)

    def _side_tail(self, c):
        self._tail(c, 106, -226, 270)

    def _ponytail(self, c):
        self._tail(c, 62, -268, 400, 84)

    def _low_tail(self, c):
        self._tail(c, 56, -34, 290, 44)

    def _knot(self, c, x, y, radius):
        self._shade_lock(c, circle(x, y, radius), 0.3)
        for share in 0.4, 0.72:
            c.stroke(
                arc(x, y + 6, radius * share, 190, 330), fade(line_colour(self.colour), 0.6), 2
            )

    def _bun(self, c):
        self._knot(c, 0, -286, 52)

    def _twin_buns(self, c):
        for side in SIDES:
            self._knot(c, side * 104, -254, 46)

    def _spikes(self, c):
        for angle in -176, -4, -154, -26, -132, -48, -110, -68, -90:
            spine = [polar(0, -165, r, angle + bend) for r, bend in ((70, 0), (125, 0), (168, 7))]
            self._lock(c, spine, 66, 0.3, root=1, peak=0.2)

    def _ahoge(self, c):
        self._lock(c, [(0, -270), (2, -308), (30, -330), (62, -312)], 15, root=0.5, peak=0.4)

    def _braid(self, c):
        self._lock(c, [(-84, 118), (-84, 160), (-72, 204)], 42, root=0.5, peak=0.4)
        for i in reversed(range(8)):
            x, y, lean = -108 + 3.3 * i, -62 + 23 * i, 14 * (-1) ** i
            self._lock(
                c, [(x + lean, y - 18), (x + lean / 2, y + 6), (x - lean / 2, y + 30)], 34, root=0.5
            )
        cel(c, ellipse(-84, 128, 17, 9), self.ties, (3, 3))
