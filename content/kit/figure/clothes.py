"""Outfits, put on garment by garment. The chin is at (0, 0), the waist at y 215, the soles at 800."""

from ..paint import *
from ..palette import *
from ..shapes import *
from .face import bare, skin_shade
from .ink import *

SOLES = 800
UPPER_ARM = 122
FOREARM = 114
LINEN = "#fbf8ff"

_LEG = (
    "M4 310 L68 300 C76 380 66 470 57 530 C63 590 52 670 45 750 L19 750 "
    "C17 680 10 600 16 530 C8 460 3 390 4 310Z"
)
_HANDS = {
    "open": "M-11 -8 L-15 18 L-15 45 Q-12 52 -8 46 Q-5 57 0 49 Q5 56 8 46 Q13 48 13 40 L13 27 "
    "Q22 37 26 31 Q22 14 11 2 L11 -8Z",
    "fist": "M-11 -8 C-13 6 -21 14 -19 30 Q-17 42 0 41 Q18 41 19 28 C25 18 13 6 11 -8Z",
    "point": "M-11 -8 C-13 6 -20 14 -18 29 Q-15 39 4 37 L6 62 Q11 69 15 62 L17 28 C24 18 13 6 11 -8Z",
}
HANDS = tuple(_HANDS)
_OFF_THE_SHOULDER = "M-60 -40 H2 V14 H60 V200 H-60Z"
_BELOW_THE_ELBOW = rect(-60, 4, 120, 200)


class Outfit:
    """Garments go on in the order given. `cut` is the sleeves': "long", "short" or "wide"."""

    def __init__(
        self,
        sleeves,
        *garments,
        cut="long",
        cuffs=LINEN,
        socks=None,
        sock_top=570,
        shoes="#54343c",
        behind=(),
    ):
        self.sleeves, self.garments, self.cut, self.cuffs = sleeves, garments, cut, cuffs
        self.socks, self.sock_top, self.shoes, self.behind = socks, sock_top, shoes, behind

    def draw_body(self, c, skin):
        for garment in self.behind:
            garment(c)
        for _ in both_sides(c):
            bare(c, _LEG, skin, (10, 0))
            if self.socks:
                with c.clip(rect(0, self.sock_top, 90, 300)):
                    cel(c, _LEG, self.socks, (10, 0))
            cel(
                c,
                "M17 742 Q32 754 47 742 C52 764 62 776 60 790 Q36 806 12 792 C10 776 16 764 17 742Z",
                self.shoes,
                (4, 8),
            )
            c.draw(ellipse(32, 774, 9, 4), fade(WHITE, 0.35))
        bare(c, mirrored("M0 -30 H18 V16 Q22 34 50 42 L0 110"), skin)
        c.draw("M-17 -20 H17 V20 Q0 20 -17 6Z", skin_shade(skin))
        for garment in self.garments:
            garment(c)

    def draw_upper_arm(self, c, skin):
        """Limbs hang from (0, 0)."""
        if self.cut == "short":
            bare(c, rect(-16, 0, 32, UPPER_ARM + 16, 16), skin, (-7, 0))
            cel(
                c,
                mirrored("M0 -21 C26 -21 30 30 25 62 L0 64"),
                self.sleeves,
                (-9, 0),
                outline_in=_OFF_THE_SHOULDER,
            )
            cel(c, rect(-25, 56, 50, 12, 5), self.cuffs, (0, 3))
        else:
            cel(
                c,
                rect(-21, -21, 42, UPPER_ARM + 42, 21),
                self.sleeves,
                (-10, 0),
                outline_in=_OFF_THE_SHOULDER,
            )

    def draw_forearm(self, c, skin):
        end = FOREARM
        if self.cut == "short":
            shape = mirrored(f"M0 -8 Q14 -8 16 4 Q18 40 11 {end} H0")
            bare(c, shape, skin, (-7, 0), outline_in=_BELOW_THE_ELBOW)
        else:
            half = 34 if self.cut == "wide" else 18
            shape = mirrored(f"M0 -8 Q18 -8 21 4 L{half} {end - 6} H0")
            cel(c, shape, self.sleeves, (-10, 0), outline_in=_BELOW_THE_ELBOW)
            cel(c, rect(-half - 1, end - 14, 2 * half + 2, 16, 4), self.cuffs, (-6, 0))


def hand(c, skin, kind, stains=None):
    bare(c, _HANDS[kind], skin, (-4, 0))
    if stains:
        # Smudges over the palm and the fingertips, as from a day of oiling machines.
        with c.clip(_HANDS[kind]):
            for x, y, rx, ry in (-6, 36, 11, 8), (8, 44, 8, 7), (-2, 14, 9, 6), (12, 22, 6, 9):
                c.draw(ellipse(x, y, rx, ry), fade(stains, 0.72))
    fingers = "M-8 46 V30 M0 49 V31 M7 46 V30" if kind == "open" else "M-10 36 V26 M-2 37 V26"
    c.stroke(fingers, fade(line_colour(skin_shade(skin)), 0.6), 1.6)


def _folds(c, data, colour):
    c.stroke(data, fade(line_colour(colour), 0.45), 2.2)


@piece
def top(c, colour, hem=235, stripes=None):
    """A shirt, a sweater or a bodice."""
    waist = f"C62 170 52 195 {52 + (hem - 215) * 0.24} {hem} Q30 {hem + 8} 0 {hem + 8}"
    shape = mirrored(f"M0 46 Q16 44 23 23 C36 36 62 38 74 50 C76 80 68 110 65 140 {waist}")
    cel(c, shape, colour, (14, 4))
    if stripes:
        with c.clip(shape):
            for y in range(84, hem, 36):
                c.stroke(f"M-80 {y} Q0 {y + 14} 80 {y}", fade(stripes, 0.85), 13)
        c.stroke(shape, line_colour(colour), LINE)
    _folds(c, f"M-44 {hem - 44} q8 16 6 34 M42 {hem - 50} q-8 18 -4 38", colour)


@piece
def skirt(c, colour, hem=420, trim=None, ragged=False):
    half, count = 70 + (hem - 215) * 0.2, 7
    edge = [
        (half * (2 * i / count - 1), hem + 16 * (1 - (2 * i / count - 1) ** 2))
        for i in range(count + 1)
    ]
    dip = -70 if ragged else 10
    scallops = " ".join(
        f"Q{(x0 + x1) / 2} {(y0 + y1) / 2 + dip} {x1} {y1}"
        for (x0, y0), (x1, y1) in zip(edge, edge[1:])
    )
    shape = f"M-52 212 Q{-half * 0.8} {(hem + 150) / 2} {-half} {hem} {scallops} Q{half * 0.8} {(hem + 150) / 2} 52 212Z"
    if trim:
        for i in range(15):
            x = half * (i / 7 - 1) * 0.94
            cel(c, circle(x, hem + 22 - 16 * (x / half) ** 2, half / 11), trim, (0, 4), width=2)
    cel(c, shape, colour, (16, 0))
    for x, y in edge[1:-1]:
        c.draw(
            polygon((x * 0.5, 250), (x, y), (x + 11, y + (0 if not ragged else -24))), shade(colour)
        )
        _folds(c, line((x * 0.58, 250 + (hem - 250) * 0.16), (x, y)), colour)


@piece
def trousers(c, colour, hem=752):
    outer, inner = (57, 11) if hem > 600 else (78, 5)
    shape = mirrored(
        f"M0 214 H54 C76 280 80 360 {outer} {hem} Q{(outer + inner) / 2} {hem + 8} {inner} {hem} L3 362 H0"
    )
    cel(c, shape, colour, (13, 0))
    for _ in both_sides(c):
        _folds(c, f"M38 370 L{(outer + inner) / 2} {hem - 16} M42 250 q4 28 24 36", colour)


@piece
def jacket(c, colour, hem=300, gap=0, trim=None, lapels=True):
    """`gap` is how far it hangs open."""
    out = 70 + (hem - 260) * 0.13
    for _ in both_sides(c):
        front = f"M24 22 C36 34 62 36 76 49 C78 90 66 150 61 200 L{out} {hem} Q{out / 2} {hem + 14} {gap * 1.5 + 12} {hem + 8} L{gap} {min(hem - 20, 250)} V160 Q22 90 24 22Z"
        cel(c, front, colour, (10, 4))
        c.stroke(f"M30 {min(hem - 34, 262)} l26 -4", trim or line_colour(colour), 3.5)
        if lapels:
            lapel = f"M24 21 L44 40 L46 66 L36 72 L46 84 L{gap} 162 Q22 90 24 21Z"
            cel(c, lapel, lighten(colour, 0.1), (0, 0))
            if trim:
                c.stroke(f"M42 42 L43 65 L33 72 L42 84 L{gap + 4} 152", trim, 2.4)
    if not gap:
        buttons(trim or GOLD, 182, 218)(c)


@piece
def buttons(c, colour, *heights):
    for y in heights:
        cel(c, circle(0, y, 6), colour, (2, 2), width=1.6)


@piece
def collar(c, colour=LINEN, round=False):
    for _ in both_sides(c):
        cel(
            c,
            "M0 48 L21 14 L32 28 " + ("C54 50 24 88 0 48Z" if round else "L24 68Z"),
            colour,
            (0, 4),
            width=2.4,
        )


@piece
def roll_neck(c, colour):
    cel(c, mirrored("M0 14 Q14 14 23 6 L28 40 Q14 52 0 52"), colour, (6, 5))


@piece
def sailor_collar(c, colour, stripe=LINEN):
    for _ in both_sides(c):
        cel(c, "M23 20 L70 44 Q56 90 0 118 Q16 70 23 20Z", colour, (0, 5))
        c.stroke("M59 46 Q48 82 12 102", stripe, 3.5)


@piece
def hood(c, colour, strings=LINEN):
    cel(c, "M-34 216 H34 L50 272 H-50Z", colour, (6, 4), width=2.2)
    for _ in both_sides(c):
        c.stroke("M16 60 Q22 100 17 134", strings, 4, outline=(line_colour(colour), 3.5))
        cel(c, "M0 62 Q18 40 21 8 C50 4 72 24 64 44 Q40 70 0 62Z", colour, (0, 8))


@piece
def bow(c, colour, x=0, y=66, scale=1, rotate=0, tails=True):
    with c.at(x, y, scale, rotate):
        for _ in both_sides(c):
            if tails:
                cel(c, "M0 0 L28 50 L15 46 L8 58Z", colour, (3, 0), width=2.2)
            cel(
                c,
                "M0 0 C14 -16 34 -26 39 -16 Q44 2 37 17 C28 22 12 12 0 0Z",
                colour,
                (0, 6),
                width=2.2,
            )
            _folds(c, "M8 0 L22 -3", colour)
        cel(c, rect(-8, -9, 16, 18, 6), colour, (2, 3), width=2.2)


@piece
def tie(c, colour):
    cel(c, mirrored("M0 60 H6 L15 150 L0 168"), colour, (5, 0), width=2.2)
    cel(c, mirrored("M0 46 L11 52 L6 68 H0"), colour, (3, 2), width=2.2)


@piece
def scarf(c, colour):
    cel(c, "M8 44 L40 40 Q56 110 52 176 L36 166 L20 180 Q24 110 8 44Z", colour)
    cel(c, mirrored("M0 18 Q18 18 28 4 Q48 18 44 42 Q24 68 0 68"), colour, (5, 9))
    _folds(c, "M-32 26 Q0 54 34 24", colour)


@piece
def bib(c, colour, fasteners=GOLD, hem=None):
    """The front of overalls or, with a `hem`, an apron."""
    if hem:
        cel(c, mirrored(f"M0 214 H46 Q80 330 78 {hem - 24} Q60 {hem} 0 {hem}"), colour, (12, 6))
    cel(c, mirrored("M0 112 H38 L46 200 L55 214 V232 H0"), colour)
    cel(c, mirrored("M0 146 H21 V172 Q18 188 0 188"), lighten(colour, 0.2), (3, 3), width=2)
    for _ in both_sides(c):
        cel(c, "M36 33 L51 38 L38 122 H24Z", colour, (3, 0), width=2.2)
        cel(c, circle(31, 122, 6), fasteners, (2, 2), width=1.6)


@piece
def sash(c, colour):
    cel(c, mirrored("M0 206 Q30 206 54 200 L57 226 Q30 234 0 234"), colour, (8, 4))


@piece
def zipper(c, colour, hem=300):
    c.stroke(line((0, 48), (0, hem + 6)), colour, 5)
    for _ in both_sides(c):
        c.stroke("M4 128 L62 104", colour, 11)


@piece
def cape(c, lining, hem=560):
    """Goes `behind`."""
    cel(
        c,
        mirrored(
            f"M0 30 H66 C120 120 140 380 168 {hem} Q130 {hem - 50} 100 {hem + 10} Q50 {hem - 44} 0 {hem + 10}"
        ),
        lining,
        (24, 0),
    )


@piece
def wings(c, colour):
    """Goes `behind`."""
    for _ in both_sides(c):
        cel(c, "M40 130 Q100 40 196 34 Q176 80 204 130 Q160 116 152 172 Q118 144 96 196Z", colour)
        _folds(c, "M190 40 Q150 90 152 168 M190 40 Q110 100 96 190", colour)


@piece
def feathers(c, colour, *rows):
    for row, y in reversed(list(enumerate(rows))):
        spread = 52 + 13 * row
        for share in -1, 1, -0.5, 0.5, 0:
            x = share * spread
            quill = [
                (x * 0.6, y - abs(x) * 0.1),
                (x * 0.92, y + 44),
                (x * 1.1, y + 96 - abs(x) * 0.2),
            ]
            cel(
                c,
                taper(quill, 44, 0.7, 0.5, 0.1),
                lighten(colour, 0.14 * (row % 2)),
                (6, 5),
                width=2.4,
            )


@piece
def lantern(c, light=CYAN):
    c.stroke("M-24 30 L0 96 L24 30", GOLD, 4)
    c.draw(circle(0, 130, 62), radial(fade(light, 0.8), fade(light, 0)))
    c.draw(rect(-18, 108, 36, 44, 10), radial(WHITE, light), darken(GOLD), 3.5)
    cel(c, "M-22 110 Q0 80 22 110Z", GOLD, (3, 2), width=2)
    cel(c, rect(-20, 149, 40, 9, 3), GOLD, (3, 2), width=2)


@piece
def stains(c, *colours):
    spots = (-30, 150, 12), (26, 196, 9), (-38, 300, 15), (44, 340, 12), (6, 268, 7), (-8, 372, 9)
    for i, (x, y, radius) in enumerate(spots):
        c.draw(
            union(circle(x, y, radius), circle(x + radius + 5, y + 9, 3.5)),
            colours[i % len(colours)],
        )


@piece
def badge(c, colour, x=0, y=140, radius=24):
    cel(c, star(x, y, radius), colour, (3, 3), width=2.2)


@piece
def pumpkin(c, x=0, y=66, scale=1):
    with c.at(x, y, scale):
        cel(c, rect(-3, -27, 7, 12, 2), GREEN, (1, 0), width=2)
        for lobe in -12, 12, 0:
            cel(c, ellipse(lobe, 0, 14, 19), ORANGE, (3, 3), width=2)
        c.draw("M-14 -1 l5 -8 l5 8Z M4 -1 l5 -8 l5 8Z M-13 5 Q0 10 13 5 Q0 21 -13 5Z", "#4a1c20")


def casual_wear(colour, accent, kind):
    """Days off: a "hoodie", a "cardigan", a striped "tee" or an open "shirt"."""
    denim = "#46629e"
    if kind == "hoodie":
        return Outfit(
            colour,
            trousers(denim),
            top(colour, 296),
            hood(colour, accent),
            cuffs=accent,
            shoes=LINEN,
        )
    if kind == "cardigan":
        layers = (
            top(LINEN),
            skirt(accent, 560),
            collar(round=True),
            jacket(colour, 280, 20, lapels=False),
        )
        return Outfit(colour, *layers, cuffs=colour, socks=LINEN, sock_top=690)
    if kind == "tee":
        layers = trousers(denim, 410), top(LINEN, 270, colour), badge(accent)
        return Outfit(colour, *layers, cut="short", socks=accent, sock_top=660, shoes=LINEN)
    return Outfit(
        colour,
        trousers("#3c4058"),
        top(accent, 270),
        roll_neck(accent),
        jacket(colour, 330, 22),
        cuffs=colour,
    )


def party_dress(colour, accent=ORANGE):
    layers = top(colour), skirt(accent, 470, LINEN), skirt(colour, 400, ragged=True), sash(accent)
    return Outfit(
        colour,
        *layers,
        collar(round=True),
        bow(accent),
        pumpkin(40, 226),
        cut="wide",
        cuffs=accent,
        socks="#3a2a58",
        sock_top=400,
        behind=[wings("#5a3a8e")],
    )


def party_suit(colour, lining=RED):
    layers = trousers("#2e2a44"), top(LINEN), jacket(lining, 250, lapels=False), collar()
    return Outfit(
        colour,
        *layers,
        jacket(colour, 380, 30, GOLD),
        bow(ORANGE, y=58, scale=0.7),
        pumpkin(48, 112, 0.7),
        cuffs=GOLD,
        behind=[cape(lining)],
    )
