"""The head and its expressions. The chin is at (0, 0) and the crown of the hair at y -285."""

from ..paint import *
from ..palette import *
from ..shapes import *
from .ink import *

FACE = mirrored("M0 -245 C70 -245 108 -205 108 -145 C109 -100 104 -66 84 -43 C64 -21 22 0 0 0")
LASH = "#2c1630"
LIP = "#8e3448"
BLUSH = "#ff6f8e"

# The upper lid: how high it arches by the nose and by the temple; the iris: its size and gaze.
OPEN_EYES = {
    "open": (-36, -38, 1, 0),
    "wide": (-43, -43, 0.74, 0),
    "sharp": (-14, -36, 0.92, 0),
    "sad": (-33, -19, 1, 0),
    "half": (-15, -17, 1, 0),
    "aside": (-27, -27, 0.96, 7),
}
SHUT_EYES = {
    "shut": [(-26, 6), (-10, 16), (12, 16), (32, 4)],
    "happy": [(-26, 12), (-12, -6), (14, -7), (32, 12)],
}
EYES = *OPEN_EYES, *SHUT_EYES, "squeezed"
# The heights of the inner end, the middle and the outer end.
BROWS = {
    "calm": (-137, -144, -139),
    "raised": (-147, -157, -149),
    "angry": (-122, -135, -147),
    "worried": (-148, -138, -131),
}
CLOSED_MOUTHS = {
    "smile": [(-14, -37), (-6, -31), (6, -31), (14, -37)],
    "flat": [(-10, -32), (0, -33), (10, -32)],
    "frown": [(-12, -29), (0, -35), (12, -29)],
    "smirk": [(-14, -34), (2, -30), (14, -34), (21, -43)],
    "wobble": [(-15, -31), (-8, -35), (0, -31), (8, -35), (15, -31)],
}
OPEN_MOUTHS = {
    "laugh": "M-19 -42 Q0 -38 19 -42 C18 -10 -18 -10 -19 -42Z",
    "shout": "M-12 -44 Q0 -48 12 -44 Q22 -30 19 -20 Q0 -24 -19 -20 Q-22 -30 -12 -44Z",
    "gasp": ellipse(0, -29, 10, 13),
    "wail": "M-20 -35 Q-12 -44 0 -39 Q12 -44 20 -35 Q23 -19 10 -22 Q0 -25 -10 -22 Q-23 -19 -20 -35Z",
}
MOUTHS = *CLOSED_MOUTHS, *OPEN_MOUTHS


def skin_shade(skin):
    return mix(skin, mix(shade(skin), "#d8606c"), 0.36)


def bare(c, shape, skin, depth=(7, 3), **style):
    cel(c, shape, skin, depth, skin_shade(skin), 2.6, **style)


def head(c, figure):
    for _ in both_sides(c):
        bare(c, ellipse(107, -84, 14, 22), figure.skin)
    bare(c, FACE, figure.skin, (6, 1))
    for _ in both_sides(c):
        c.draw(ellipse(66, -52, 30, 17), radial(fade(BLUSH, 0.4 * figure.charm), fade(BLUSH, 0)))
        if figure.wrinkled:
            c.stroke(
                "M34 -60 Q54 -52 76 -62 M88 -88 l11 -5 M88 -80 l11 3 M44 -36 q3 8 -2 14",
                skin_shade(skin_shade(figure.skin)),
                2.4,
            )
    c.stroke("M2 -60 L-1 -54", mix(skin_shade(figure.skin), LIP, 0.35), 3)


def _iris(c, colour, side, size, gaze):
    with c.at(side * gaze - 1, 1, size, flip=side < 0):
        deep, bright = darken(colour, 0.72), lighten(colour, 0.55)
        c.draw(ellipse(0, 0, 20, 27), vertical(deep, (0.55, colour), bright), deep, 2.4)
        c.draw(ellipse(0, 16, 12, 7), fade(lighten(colour, 0.8), 0.75))
        c.draw(ellipse(0, -2, 8.5, 13), darken(colour, 0.82))


def _open_eye(c, figure, side, inner, outer, size, gaze):
    inner, outer = (max(lid, figure.lids) if size > 0.8 else lid for lid in (inner, outer))
    lid = f"M-26 0 C-21 {inner} 20 {outer} 31 -3"
    opening = f"{lid} C31 16 22 28 2 28 C-16 28 -25 18 -26 0Z"
    c.draw(opening, "#2a1238" if figure.uncanny else WHITE)
    with c.clip(opening):
        _iris(c, figure.eyes, side, size, gaze)
        c.stroke(lid, "#40307040", 22)
        with c.at(side * gaze, 0, size, flip=side < 0):
            c.draw(ellipse(-9, max(-10, (inner + outer) * 0.2 + 4), 7, 8), WHITE)
            c.draw(circle(9, 11, 3.2), WHITE)
    lash = f"M-28 2 C-23 {inner - 9} 22 {outer - 11} 36 -5 L31 9 L28 -2 C18 {outer + 3} -20 {inner + 1} -28 2Z"
    c.draw(lash, LASH, LASH, 1.5)
    if figure.charm >= 1:
        c.draw(
            taper([(20, outer * 0.5), (31, outer * 0.5 - 1), (41, outer * 0.5 - 7)], 7, 1, 0.1),
            LASH,
        )
    c.draw(taper([(-8, 28), (6, 29), (21, 23)], 3), fade(LASH, 0.7))
    c.draw(
        taper(
            [(-16, inner * 0.6 - 11), (0, (inner + outer) * 0.375 - 13), (18, outer * 0.6 - 14)], 2
        ),
        fade(LIP, 0.5),
    )


def eyes(c, figure, kind):
    for side in both_sides(c):
        with c.at(52, -87, (1, figure.eye_height)):
            if kind in OPEN_EYES:
                _open_eye(c, figure, side, *OPEN_EYES[kind])
            elif kind in SHUT_EYES:
                c.draw(taper(SHUT_EYES[kind], 8, 0.3, 0.6, 0.4), LASH)
            else:
                c.stroke("M26 -14 Q4 -4 -20 6 Q4 8 26 20", LASH, 7)


def brows(c, figure, kind):
    for _ in both_sides(c):
        stroke = taper(list(zip((26, 52, 80), BROWS[kind])), 9 - 4 * figure.charm, 0.6, 0.3)
        c.draw(stroke, fade(line_colour(figure.hair.colour), 0.8))


def mouth(c, kind):
    if kind in CLOSED_MOUTHS:
        c.draw(taper(CLOSED_MOUTHS[kind], 4, 0.6, 0.5, 0.6), LIP)
        return
    c.draw(OPEN_MOUTHS[kind], "#a83250")
    with c.clip(OPEN_MOUTHS[kind]):
        c.draw(ellipse(0, -19, 16, 11), "#ff8f9c")
        c.draw(rect(-20, -50, 40, 13 if kind == "laugh" else 9), WHITE)
    c.stroke(OPEN_MOUTHS[kind], darken(LIP, 0.2), 2.4)


def _drop(c, x, y, scale):
    with c.at(x, y, scale):
        cel(c, mirrored("M0 -26 C4 -12 14 -2 14 8 C14 18 6 22 0 22"), ICE, (4, 3), "#7fd0ff", 2)


def blush(c):
    for _ in both_sides(c):
        c.draw(ellipse(58, -52, 48, 24), radial(fade(BLUSH, 0.75), fade(BLUSH, 0)))
        for x in (46, 58, 70):
            c.stroke(line((x + 3, -55), (x - 2, -44)), "#e0486c", 2.2)


def sweat(c):
    _drop(c, 104, -160, 1.1)
    _drop(c, 84, -52, 0.5)


def tears(c):
    for _ in both_sides(c):
        _drop(c, 72, -54, 0.5)


def temper(c):
    for turn in range(15, 375, 90):
        with c.at(92, -218, rotate=turn):
            c.stroke("M7 25 Q7 7 25 7", RED, 7, outline=(WHITE, 6))


def shock(c):
    for turn in (-62, -46, -30):
        with c.at(0, -150, rotate=turn):
            c.draw(polygon((0, -160), (-8, -206), (8, -206)), YELLOW, outline=(NIGHT, 2))


def sparkles(c):
    for x, y, radius in (156, -200, 22), (180, -160, 12), (-162, -120, 15):
        c.draw(sparkle(x, y, radius), YELLOW, WHITE, 2)


def gloom(c):
    with c.clip(FACE):
        c.draw(rect(-110, -190, 220, 140), vertical("#3c329600", "#3c329680", "#3c329600"))
    tears(c)


MARKS = {mark.__name__: mark for mark in (blush, sweat, tears, temper, shock, sparkles, gloom)}
