"""What the rooms are built of. A piece stands on, or is centred on, its x and y."""

import random

from kit import night
from kit.art import *
from kit.figure import draw_figure

WOOD, DARK_WOOD, BRASS, LINEN, FLAME = "#7a4658", "#3d2440", "#e0a94e", "#e8e6ff", "#ffb45c"
FLOOR_Y = 450
BOOK_COLOURS = "#b8406e", "#3f62b8", "#2f8f8f", "#c98f4a", "#6f4ab8", "#d9cdb8", "#7a2f55"


def solid(c, shape, colour, edge=2, **effects):
    return c.draw(shape, vertical(lighten(colour, 0.14), darken(colour, 0.22)), outline=(darken(colour, 0.7), edge), **effects)


def floor(c, colour, y=FLOOR_Y):
    c.draw(rect(0, y, 1560, 720 - y), vertical(darken(colour, 0.45), colour))
    for i in range(-14, 15):
        c.stroke(line((780 + 78 * i, y), (780 + 170 * i, 720)), fade(INK, 0.3), 2)
    for depth in 22, 58, 112, 190:
        c.stroke(line((0, y + depth), (1560, y + depth)), fade(INK, 0.14), 2)


def shell(c, wall, ground=WOOD, panelled=True):
    c.fill(vertical(darken(wall, 0.5), (0.45, wall), wall))
    if panelled:
        for x in range(0, 1560, 52):
            c.draw(rect(x, 0, 22, FLOOR_Y), fade(WHITE, 0.03))
        c.draw(rect(0, 335, 1560, 115), vertical(darken(WOOD, 0.25), DARK_WOOD))
        for x in range(8, 1560, 104):
            c.draw(rect(x, 356, 88, 70, 4), fade(INK, 0.2), fade(ROSE, 0.12))
        solid(c, rect(0, 328, 1560, 12), WOOD, 1)
    solid(c, rect(0, 0, 1560, 34), DARK_WOOD)
    floor(c, ground)
    solid(c, rect(0, FLOOR_Y - 10, 1560, 14), DARK_WOOD, 1)


def bricks(c, x, y, w, h, across, down, mortar):
    with c.clip(rect(x, y, w, h)):
        for row, top in enumerate(range(y, y + h, down)):
            for left in range(x - across // 2 * (row % 2), x + w, across):
                c.stroke(rect(left, top, across, down), mortar, 2)


def sky(c, seed=1):
    c.fill(vertical(INK, (0.4, NAVY), (0.75, "#47389a"), "#8a4aa8"))
    night.haze(c, 420, 220, 600, 260, PURPLE, 0.3)
    night.haze(c, 1200, 180, 520, 260, BLUE, 0.35)
    night.stars(c, 420, seed)


# The sky of a morning after the snow, through a window or the greenhouse's glass.
MORNING_SKY = vertical(BLUE, (0.5, "#8fc4ff"), (0.8, "#ffc8de"), CREAM)


def clouds(c, places, alpha=0.8):
    for x, y, w in places:
        c.draw(union(ellipse(x, y, w, w * 0.2), ellipse(x + w * 0.3, y - w * 0.14, w * 0.42, w * 0.2)), fade(WHITE, alpha), blur=2)


def window(c, x, y, w=190, h=250, curtain="#a8326e", morning=False):
    """A window on the night, or on the morning, over the snowy peaks."""
    left, top, chance = x - w / 2, y - h / 2, random.Random(x)
    pane = path(f"M{left} {top + h} V{top + 70} C{left} {top - 22} {left + w} {top - 22} {left + w} {top + 70} V{top + h}Z")
    light = CREAM if morning else CYAN
    c.draw(pane, MORNING_SKY if morning else vertical(NIGHT, INDIGO, "#6f7fe0"), glow=(fade(light, 0.4), 22))
    with c.clip(pane):
        if morning:
            night.haze(c, x + w / 4, top + h - 70, w * 0.7, h * 0.5, YELLOW, 0.5)
            clouds(c, ((left + chance.uniform(20, w / 2), top + chance.uniform(40, h / 2), w * 0.3),
                       (left + chance.uniform(w / 2, w), top + chance.uniform(h / 4, h / 2), w * 0.22)))
        else:
            for _ in range(w // 5):
                c.draw(circle(left + chance.uniform(0, w), top + chance.uniform(0, h), chance.uniform(0.8, 2.4)), ICE)
        c.draw(polygon((left, top + h), (left, top + h - 40), (x - 30, top + h - 86), (x + 20, top + h - 44),
                       (x + 56, top + h - 66), (left + w, top + h - 30), (left + w, top + h)),
               vertical(WHITE, "#a8c0f0") if morning else vertical(ICE, SLATE))
        c.stroke(union(line((x, top), (x, top + h)), *(line((left, y + dy), (left + w, y + dy)) for dy in (-50, 36))), DARK_WOOD, 6)
    c.stroke(pane, DARK_WOOD, 12)
    solid(c, rect(left - 18, top + h, w + 36, 14, 3), WOOD)
    night.haze(c, x, 540, w, 46, light, 0.3 if morning else 0.2)
    if morning:
        beam = polygon((left + 10, top + 40), (left + w - 10, top + 40), (x + w * 0.9, 700), (x - w * 0.4, 700))
        c.draw(beam, vertical(fade(CREAM, 0.16), fade(CREAM, 0)), blend="screen", blur=14)
    if curtain:
        for flip in False, True:
            with c.at(x, top - 14, flip=flip):
                drape = f"M{w / 2 + 40} 0 H{w / 2 - 44} Q{w / 2 - 36} {h * 0.5} {w / 2 + 16} {h * 0.68} L{w / 2 - 2} {h + 50} H{w / 2 + 40}Z"
                c.draw(drape, horizontal(*[darken(curtain, 0.45), curtain] * 3), shadow=4)
        solid(c, rect(left - 52, top - 22, w + 104, 10, 5), BRASS, 1)


def lamp(c, x, y):
    night.haze(c, x, y, 210, 190, FLAME, 0.38)
    c.stroke(f"M{x} {y + 14} v22 q0 14 -14 14", BRASS, 5)
    c.draw(polygon((x - 14, y - 22), (x + 14, y - 22), (x + 26, y + 16), (x - 26, y + 16)), vertical(CREAM, FLAME), glow=(FLAME, 9))


def table(c, x, y, w, h=90):
    night.haze(c, x, y + h, w * 0.75, 22, INK, 0.8)
    for leg in x - w / 2 + 16, x + w / 2 - 30:
        solid(c, rect(leg, y, 14, h, 3), DARK_WOOD)
    solid(c, rect(x - w / 2 + 10, y + 8, w - 20, 24), darken(WOOD))
    solid(c, rect(x - w / 2, y, w, 15, 5), lighten(WOOD, 0.12))


def rug(c, x, y, rx, colour):
    c.draw(ellipse(x, y, rx, rx * 0.19), darken(colour, 0.3))
    c.stroke(ellipse(x, y, rx * 0.92, rx * 0.165), fade(BRASS, 0.7), 3, dash=(14, 9))
    c.draw(ellipse(x, y, rx * 0.66, rx * 0.11), colour, fade(BRASS, 0.5))


def sofa(c, x, y, colour="#2f7f96"):
    night.haze(c, x, y, 240, 26, INK, 0.8)
    for left in x - 160, x:
        solid(c, rect(left, y - 165, 160, 120, 28), darken(colour, 0.15))
    solid(c, rect(x - 170, y - 72, 340, 64, 14), colour)
    for left in x - 196, x + 152:
        solid(c, rect(left, y - 112, 44, 110, 20), colour)


def bed(c, x, y, colour, w=330):
    night.haze(c, x, y, w * 0.7, 26, INK, 0.8)
    solid(c, rect(x - w / 2 - 16, y - 190, 24, 190, 11), WOOD)
    solid(c, rect(x + w / 2 - 8, y - 130, 24, 130, 11), WOOD)
    solid(c, rect(x - w / 2 + 8, y - 96, w - 16, 66, 12), LINEN)
    solid(c, rect(x - w / 2 + 14, y - 126, 96, 42, 20), WHITE)
    solid(c, rect(x - w / 2 + 104, y - 108, w - 112, 90, 18), colour)
    for i in range(4):
        c.draw(star(x - w / 2 + 140 + i * (w - 170) / 3.3, y - 62 + i % 2 * 16, 9), fade(CREAM, 0.6))


def bookcase(c, x, w=230, top=60):
    chance = random.Random(x)
    solid(c, rect(x - w / 2, top, w, FLOOR_Y + 14 - top, 4), WOOD, shadow=6)
    for shelf in range(top + 14, FLOOR_Y - 50, 76):
        c.draw(rect(x - w / 2 + 12, shelf, w - 24, 66), darken(DARK_WOOD, 0.5))
        left = x - w / 2 + 15
        while left < x + w / 2 - 34:
            thick, tall = chance.uniform(11, 21), chance.uniform(42, 62)
            if chance.random() > 0.08:
                c.draw(rect(left, shelf + 66 - tall, thick - 1.5, tall, 2), darken(chance.choice(BOOK_COLOURS), 0.25))
                c.draw(rect(left + 2, shelf + 74 - tall, thick - 5.5, 3), fade(GOLD, 0.5))
            left += thick


def plant(c, x, y, size, colour="#2fa585"):
    chance = random.Random(x)
    with c.at(x, y, size):
        for angle in -68, 68, -46, 46, -24, 24, 0:
            with c.at(0, -50, chance.uniform(0.8, 1.15), angle):
                solid(c, "M0 0 Q-40 -80 0 -160 Q40 -80 0 0Z", darken(colour, abs(angle) / 170), 1.5)
                c.stroke("M0 0 V-140", fade(ICE, 0.25), 2)
        solid(c, "M-36 -52 H36 L27 0 H-27Z", "#b8605c")
        solid(c, rect(-42, -62, 84, 16, 4), "#c8706a")


def telescope(c, x, y, size):
    with c.at(x, y, size):
        night.haze(c, 0, 0, 170, 24, INK, 0.8)
        for foot in -90, 90, 14:
            c.stroke(line((0, -170), (foot, 0)), SLATE, 13, outline=(INK, 9))
        with c.at(0, -200, rotate=-32):
            solid(c, rect(-190, -11, 60, 22, 4), BRASS)
            solid(c, rect(-140, -32, 300, 64, 8), LINEN)
            solid(c, rect(130, -41, 74, 82, 8), INDIGO)
            solid(c, rect(-90, -56, 100, 17, 5), BRASS)
            for band in -110, 60:
                solid(c, rect(band, -35, 15, 70, 3), BRASS, 1)
            c.draw(ellipse(204, 0, 7, 36), CYAN, glow=(CYAN, 8))
        solid(c, circle(0, -180, 24), BRASS)


def garland(c, y, colours):
    for span in range(4):
        left = span * 390
        c.stroke(f"M{left} {y} q195 90 390 0", INK, 2)
        for i in range(1, 8):
            t, colour = i / 8, colours[(i + span) % len(colours)]
            c.draw(star(left + 390 * t, y + 180 * t * (1 - t) + 13, 13), colour, glow=(colour, 6))


def firs(c, places, colour):
    for x, y, size in places:
        with c.at(x, y, size):
            for tier in 3, 2, 1, 0:
                top, half = -190 + 38 * tier, 26 + 15 * tier
                c.draw(polygon((0, top), (half, top + 76), (-half, top + 76)), vertical(MIST, (0.55, colour), colour))


def vignette(c):
    c.draw(ellipse(780, 340, 1150, 640), radial(CLEAR, (0.55, CLEAR), fade(INK, 0.8)))


# Where the hidden room's sleeper lies, in the investigation and in the dialogue.
SECRET_SLEEPER = 740, 396


def sleeper(c, who, masked=False):
    """Somebody asleep under a blanket, on a canvas 170 by 104, with the head to the left, in a gauze mask if
    `masked`."""
    solid(c, rect(12, 62, 84, 36, 16), WHITE, 1)
    with c.clip(rect(0, 0, 100, 104)):
        draw_figure(c, who, 152, 56, 126, chibi=True, rotate=-90, eyes="shut", brows="calm")
    if masked:
        solid(c, rect(78, 44, 14, 24, 5), WHITE, 0.7)
    solid(c, "M96 98 V30 Q150 26 164 60 Q170 98 156 98Z", "#9fc0f0", 1)
    solid(c, rect(92, 12, 15, 88, 7), LINEN, 1)
    c.draw(union(star(124, 56, 6), star(146, 78, 6)), CREAM).text("z Z", 136, 14, 20, ICE, slant=0.2, outline=(NAVY, 2))
