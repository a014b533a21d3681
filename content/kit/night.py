"""The night over the observatory, for the title and the screens' backdrops."""

import random

from .paint import fade, horizontal, radial, vertical
from .palette import CYAN, GOLD, ICE, INDIGO, INK, NAVY, PINK, ROSE, WHITE
from .shapes import circle, ellipse, line, polygon, rect, sparkle


def haze(c, x, y, rx, ry, colour, alpha=0.4):
    stops = fade(colour, alpha), fade(colour, alpha * 0.3), fade(colour, 0)
    return c.draw(ellipse(x, y, rx, ry), radial(*stops))


def stars(c, count=300, seed=1):
    chance = random.Random(seed)
    for index in range(count):
        x, y = chance.uniform(0, c.w), chance.triangular(0, c.h, 0)
        colour = chance.choice((WHITE, WHITE, ICE, ROSE))
        if index % 22 == 0:
            c.draw(sparkle(x, y, chance.uniform(6, 13)), colour, glow=(colour, 3))
        else:
            c.draw(circle(x, y, chance.uniform(0.6, 1.8)), fade(colour, chance.uniform(0.3, 1)))
    return c


def comet(c, x, y, length=800, angle=-160):
    """Its head at x, y and its tail towards `angle`."""
    with c.at(x, y, length / 800, angle):
        for colour, spread, bend in (PINK, 70, -70), (CYAN, 46, 10), (WHITE, 11, 0):
            tail = f"M-8 0 Q60 {-spread * 0.5} 800 {bend - spread} V{bend + spread} Q60 {spread * 0.5} -8 0Z"
            paint = horizontal(colour, (0.35, fade(colour, 0.4)), fade(colour, 0))
            c.draw(tail, paint, blur=spread * length / 5600, blend="screen")
        haze(c, 0, 0, 90, 90, CYAN, 0.8)
        c.draw(circle(0, 0, 11), WHITE, glow=(WHITE, 6)).draw(sparkle(0, 0, 54), WHITE)
    return c


def ridge(c, y, height, paint, seed=1):
    chance = random.Random(seed)
    peaks = [
        (x + chance.uniform(-25, 25), y - chance.uniform(0, height))
        for x in range(-90, c.w + 180, 90)
    ]
    return c.draw(polygon((-90, c.h), *peaks, (c.w + 180, c.h)), paint)


def observatory(c, x, y, scale=1):
    """Standing on x, y."""
    with c.at(x, y, scale):
        c.draw(rect(-190, -62, 380, 70), vertical(NAVY, INK))
        c.draw("M-204 -60 L-180 -86 H180 L204 -60Z", INK, INDIGO, 1.5)
        c.draw(rect(-82, -132, 164, 140), horizontal(INDIGO, NAVY, INK))
        dome = "M-88 -132 C-88 -250 88 -250 88 -132Z"
        c.draw(dome, horizontal("#7f93e0", INDIGO, NAVY), glow=(fade(CYAN, 0.6), 8 * scale))
        c.draw(
            "M-40 -134 C-42 -180 -30 -206 -14 -219 L12 -220 C-6 -200 -12 -170 -10 -134Z",
            vertical(CYAN, INK),
        )
        c.stroke(line((-24, -160), (-78, -226)), INK, 17).stroke(
            line((-30, -160), (-83, -223)), ICE, 2
        )
        c.draw(rect(-94, -136, 188, 9, 3), INK, CYAN, 1)
        for left in -168, -138, -108, 96, 126, 156:
            c.draw(
                rect(left, -44, 14, 24, 3), PINK if left == 126 else GOLD, glow=(GOLD, 4 * scale)
            )
        c.draw(rect(-15, -46, 30, 52, 12), GOLD, glow=(GOLD, 8 * scale))
    return c
