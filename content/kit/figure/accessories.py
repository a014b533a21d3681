"""What is worn on the head, drawn over the hair."""

from ..paint import *
from ..palette import *
from ..shapes import *
from .clothes import LINEN, pumpkin
from .ink import *

_BAND = "M-126 -160 C-128 -304 128 -304 126 -160"


def _band(c, shape, colour, width):
    c.stroke(shape, colour, width, outline=(line_colour(colour), width / 2 + 2.4))


@piece
def star_pin(c, colour=GOLD):
    _band(c, "M62 -164 L102 -150", colour, 4)
    with c.at(88, -188, rotate=14):
        cel(c, star(0, 0, 27, 0.52), colour, (4, 4))


@piece
def flower(c, colour=LINEN, x=92, y=-200):
    for angle in range(0, 360, 72):
        cel(c, circle(*polar(x, y, 18, angle), 14), colour, (2, 3), width=2.2)
    cel(c, circle(x, y, 10), GOLD, (2, 2), width=2)


@piece
def leaf_clip(c, colour=GREEN):
    for tip in (-122, -226), (-70, -236):
        spine = [(-84, -176), ((tip[0] - 88) / 2, -204), tip]
        cel(c, taper(spine, 28, 0.1, 0.5), colour, (4, 2), width=2.2)
    cel(c, circle(-84, -178, 12), ORANGE, (3, 3), width=2.2)


@piece
def crescent(c, colour=YELLOW):
    with c.at(-90, -204, rotate=-20):
        cel(
            c,
            "M10 -32 C-42 -34 -42 34 10 32 Q20 30 26 22 C-16 26 -16 -26 26 -22 Q20 -30 10 -32Z",
            colour,
            (3, 4),
        )
        c.draw(sparkle(20, 0, 13), WHITE, line_colour(colour), 1.5)


@piece
def glasses(c, colour, corner=12, sides=SIDES):
    for side in sides:
        lens = rect(side * 54 - 40, -119, 80, 62 + corner / 4, corner)
        c.draw(lens, diagonal("#ffffff50", "#ffffff00", "#ffffff18"), colour, 4)
        c.stroke(line((side * 94, -98), (side * 110, -104)), colour, 4)
    c.stroke("M-14 -94 Q0 -102 14 -94" if len(sides) == 2 else "M92 -72 Q116 -10 84 6", colour, 3)


@piece
def moustache(c, colour):
    for _ in both_sides(c):
        cel(
            c,
            taper([(0, -50), (18, -47), (34, -44), (46, -52)], 15, 0.6, 0.4),
            colour,
            (0, 4),
            width=2,
        )


@piece
def tiara(c, colour=GOLD, gem=PURPLE):
    cel(
        c,
        mirrored("M0 -312 L16 -278 L38 -292 L46 -264 L72 -268 L84 -232 Q44 -256 0 -256"),
        colour,
        (3, 5),
    )
    cel(c, ellipse(0, -274, 8, 11), gem, (2, 3), width=2)


@piece
def headband(c, colour=LINEN):
    for tip in (176, -130), (184, -186):
        cel(c, taper([(120, -168), (150, (tip[1] - 176) / 2), tip], 24, 0.5), colour, (0, 5))
    cel(c, mirrored("M0 -204 Q76 -204 126 -184 L128 -154 Q76 -174 0 -174"), colour, (6, 7))


@piece
def ears(c, colour, inside=ROSE, kind="cat"):
    """A "cat"'s or a "rabbit"'s."""
    rabbit = kind == "rabbit"
    spine = (
        [(52, -264), (70, -320), (104, -372)] if rabbit else [(66, -244), (88, -282), (110, -326)]
    )
    for _ in both_sides(c):
        profile = (0.5, 0.6, 0.15) if rabbit else (1, 0.1)
        cel(c, taper(spine, 50 if rabbit else 74, *profile), colour, (5, 2))
        inner = [((x + spine[1][0] * 0.4) / 1.4, (y + spine[1][1] * 0.4) / 1.4) for x, y in spine]
        c.draw(taper(inner, 24 if rabbit else 38, *profile), inside)


@piece
def headphones(c, colour=LINEN, light=CYAN):
    _band(c, _BAND, colour, 13)
    for _ in both_sides(c):
        cel(c, rect(108, -160, 40, 86, 19), colour, (5, 5))
        c.draw(rect(128, -142, 10, 50, 5), light)


@piece
def goggles(c, strap="#6a4630", glass=CYAN):
    _band(c, "M-124 -186 Q0 -244 124 -186", strap, 17)
    for side in SIDES:
        cel(c, circle(side * 42, -220, 36), "#c9a05a", (4, 4))
        c.draw(circle(side * 42, -220, 25), diagonal(WHITE, glass, BLUE), darken(strap), 2.5)


@piece
def beret(c, colour):
    with c.at(-22, -258, rotate=-13):
        cel(c, rect(-5, -70, 11, 26, 5), colour, (2, 0))
        cel(
            c,
            mirrored("M0 -54 C90 -54 146 -14 132 14 Q120 32 100 30 Q50 10 0 10"),
            colour,
            (10, 12),
        )


@piece
def cap(c, colour, band=LINEN, peak=False):
    cel(c, mirrored("M0 -312 C80 -312 126 -270 128 -208 Q60 -232 0 -232"), colour, (14, 4))
    cel(c, circle(0, -314, 11), band, (3, 3))
    brim = (
        "M0 -238 Q80 -238 130 -212 L146 -184 Q70 -204 0 -196"
        if peak
        else "M0 -246 Q70 -246 130 -222 L133 -196 Q70 -218 0 -218"
    )
    cel(c, mirrored(brim), band, (4, 7))


@piece
def owl_hood(c, colour):
    for _ in both_sides(c):
        for tip in (158, -292), (140, -334):
            cel(
                c,
                taper([(80, -240), (116, (tip[1] - 250) / 2), tip], 52, 1, 0.2),
                darken(colour, 0.15),
            )
    outside = "M0 -304 C100 -304 152 -240 152 -150 C152 -80 130 -30 84 -6"
    cel(
        c,
        mirrored(f"{outside} C116 -60 124 -110 116 -160 C100 -214 40 -214 0 -190"),
        colour,
        (9, 7),
    )
    for side in SIDES:
        cel(c, circle(side * 52, -248, 29), CREAM, (3, 3))
        c.draw(circle(side * 50, -247, 15), "#3a2430").draw(circle(side * 50 - 5, -253, 5), WHITE)
    cel(c, mirrored("M0 -232 Q12 -232 16 -220 L0 -184"), GOLD, (4, 2))


@piece
def horns(c, colour):
    curl = [(64, -238), (112, -272), (164, -244), (172, -186), (140, -154), (118, -180)]
    for _ in both_sides(c):
        shape = taper(curl, 52, 0.85, 0.2)
        cel(c, shape, colour, (5, 7))
        with c.clip(shape):
            for angle in range(-150, 90, 26):
                c.stroke(
                    line((128, -208), polar(128, -208, 100, angle)),
                    fade(line_colour(colour), 0.5),
                    2.2,
                )


@piece
def witch_hat(c, colour="#3c2c66", band=ORANGE):
    with c.at(8, -246, rotate=7):
        cel(c, ellipse(0, 0, 178, 36), colour, (6, 9))
        cel(
            c,
            "M-88 -6 Q-50 -70 -14 -118 Q50 -146 112 -92 Q70 -104 50 -88 Q70 -50 88 -6 Q0 22 -88 -6Z",
            colour,
            (16, 0),
        )
        cel(c, "M-88 -6 L-72 -32 Q0 -8 76 -32 L88 -6 Q0 22 -88 -6Z", band, (8, 3))
        cel(c, star(112, -78, 16), GOLD, (2, 2), width=2)


@piece
def top_hat(c, colour="#3c2c66", band=ORANGE):
    with c.at(62, -268, rotate=20):
        cel(c, ellipse(0, 0, 70, 17), colour, (4, 5))
        cel(c, mirrored("M0 -82 Q36 -82 50 -74 L40 -2 Q20 6 0 6"), colour, (12, 0))
        cel(c, mirrored("M0 -16 Q22 -16 43 -24 L40 -2 Q20 6 0 6"), band, (6, 0))
    pumpkin(102, -262, 0.9)(c)
