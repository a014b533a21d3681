"""Things, each drawn about the origin within 100 units of it. They serve as room objects and as evidence."""

import random
from functools import partial

from _furniture import *
from kit.figure import draw_figure

PAPER, PEN, OIL, STEEL = "#f6ecd0", "#4a3a5a", "#15101c", "#a8b4d8"


def glitter(c, x, y, rx, ry, count=14):
    chance = random.Random(count)
    with c.layer(glow=(CYAN, 3)):
        for _ in range(count):
            c.draw(sparkle(x + chance.uniform(-rx, rx), y + chance.uniform(-ry, ry), chance.uniform(3, 8)), ICE)


def fingerprint(c, x, y):
    for radius in 3, 7, 11:
        c.stroke(ellipse(x, y, radius * 0.8, radius), OIL, 2.4)


def emoji(character, c):
    c.emoji(character, 0, 0, 186)


def note(text, c, binding=None):
    with c.at(rotate=-5):
        if binding:
            solid(c, rect(-88, -94, 174, 190, 8), binding)
        solid(c, rect(-76, -86, 154, 172, 3), PAPER, 1)
        c.text(text, 0, 0, 19, PEN, font="serif", fit=138)


def recipe(c):
    note("好みノート\n\nゴウ先輩\n猫舌 → 氷ひとつ\n（ないしょ）", c, "#e8806a")
    fingerprint(c, 56, -26)


def clock(c):
    solid(c, rect(-24, -50, 48, 148, 3), WOOD, 1)
    solid(c, "M-31 -38 V-82 Q0 -114 31 -82 V-38Z", WOOD, 1)
    solid(c, rect(-31, 80, 62, 18, 2), WOOD, 1)
    c.draw(circle(0, -66, 22), CREAM, BRASS, 3).stroke("M0 -83 V-66 H-12", INK, 2)
    c.draw(rect(-15, -28, 30, 98, 12), INK).stroke("M0 -28 L3 42", BRASS, 2).draw(circle(3, 48, 9), BRASS)


def tube(c):
    c.stroke("M30 -92 V10 Q30 44 -10 44", BRASS, 22, outline=(DARK_WOOD, 14))
    solid(c, "M-6 32 Q-34 30 -52 2 V86 Q-34 58 -6 56Z", BRASS)
    c.draw(ellipse(-52, 44, 13, 42), DARK_WOOD, BRASS, 5)
    solid(c, rect(10, -56, 40, 14, 3), BRASS)


def owl(c):
    draw_figure(c, "ホロ", 0, 96, 180, chibi=True, eyes="shut", mouth="flat")


def owl_lit(c):
    """The doll once its key has turned three times: a blue fire in the lantern on its chest."""
    owl(c)
    x, y = 0, 48
    night.haze(c, x, y, 58, 58, CYAN, 0.55)
    with c.layer(glow=(CYAN, 10)):
        c.draw(f"M{x} {y - 22} C{x + 14} {y - 6} {x + 12} {y + 10} {x} {y + 12} C{x - 12} {y + 10} {x - 14} {y - 6} {x} {y - 22}Z",
               radial(WHITE, BLUE), ICE, 1.5)
        c.draw(f"M{x} {y - 8} C{x + 6} {y} {x + 5} {y + 8} {x} {y + 9} C{x - 5} {y + 8} {x - 6} {y} {x} {y - 8}Z", WHITE)
    glitter(c, x, y + 10, 72, 34, 8)


def globe(c):
    solid(c, "M-8 50 H8 L14 84 L44 96 H-44 L-14 84Z", WOOD)
    c.draw(circle(0, -22, 62), radial(BLUE, NAVY), outline=(INK, 2))
    glitter(c, 0, -22, 40, 40, 9)
    with c.at(0, -22, rotate=-22):
        c.stroke(union(circle(0, 0, 72), ellipse(0, 0, 84, 20)), BRASS, 5)


def chart(c):
    solid(c, rect(-96, -72, 192, 144, 3), PAPER)
    c.draw(circle(0, 0, 64), NAVY, BRASS, 3).stroke(union(circle(0, 0, 40), line((-64, 0), (64, 0)), line((0, -64), (0, 64))), SLATE, 1)
    glitter(c, 0, 0, 42, 42)
    c.stroke("M-56 34 Q40 30 34 -52", PINK, 3, dash=(6, 6))


def box(c):
    solid(c, rect(-84, -14, 168, 84, 6), "#c8903e")
    solid(c, "M-88 -10 C-88 -80 88 -80 88 -10Z", BRASS)
    dials(c, 4, 28)
    c.draw(star(0, -36, 16), CREAM)


def openbox(c):
    """The box once its dials say 2019: the lid thrown back and nothing left inside."""
    solid(c, "M-84 -22 L-70 -96 Q0 -118 70 -96 L84 -22Z", darken(BRASS, 0.25))
    c.draw("M-70 -30 L-60 -88 Q0 -106 60 -88 L70 -30Z", darken(DARK_WOOD, 0.2), fade(BRASS, 0.6), 2)
    c.draw(star(0, -64, 14), fade(CREAM, 0.5))
    solid(c, rect(-84, -14, 168, 84, 6), "#c8903e")
    c.draw(rect(-76, -20, 152, 16, 5), INK, BRASS, 3)
    night.haze(c, 0, -16, 70, 22, CYAN, 0.5)
    dials(c, 4, 28, "2019")


def dials(c, count, y, digits=None):
    for i in range(count):
        x = (i - (count - 1) / 2) * 30
        c.draw(rect(x - 13, y - 18, 26, 36, 4), CREAM, INK).text(digits[i] if digits else "0", x, y, 24, INK)


def cup(c):
    solid(c, ellipse(0, 66, 92, 18), LINEN)
    c.stroke("M52 -22 C106 -30 100 42 44 36", ORANGE, 14, outline=(DARK_WOOD, 9))
    solid(c, "M-62 -44 H62 C62 40 50 66 0 66 C-50 66 -62 40 -62 -44Z", ORANGE)
    c.draw(ellipse(0, -44, 62, 20), "#b8927a", CREAM, 5).draw(star(0, 20, 22), CREAM)
    glitter(c, 0, -46, 38, 10, 7)


def tray(c):
    solid(c, rect(-96, -54, 192, 108, 12), STEEL)
    for i in range(8):
        x, y = -66 + 44 * (i % 4), -23 + 46 * (i // 4)
        c.draw(rect(x - 18, y - 19, 36, 38, 7), NAVY if i == 3 else diagonal(WHITE, CYAN), SLATE)
        if i != 3:
            c.draw(sparkle(x, y, 10), BLUE)
    fingerprint(c, 84, 40)


def latch(c):
    for left in -92, 30:
        solid(c, rect(left, -46, 62, 92, 8), BRASS)
        c.draw(union(circle(left + 31, -32, 5), circle(left + 31, 32, 5)), DARK_WOOD)
    solid(c, rect(-74, -11, 160, 22, 10), STEEL)
    solid(c, rect(48, -20, 22, 40, 4), BRASS)
    solid(c, circle(-20, 0, 18), STEEL)


def flower(c):
    """The night-blooming flower the morning after: closed, hanging from a bowed stem."""
    for angle in -50, 55:
        with c.at(0, 62, 0.55, angle):
            solid(c, "M0 0 Q-40 -80 0 -160 Q40 -80 0 0Z", GREEN)
    c.stroke("M0 60 Q4 -4 -30 -26", GREEN, 6)
    solid(c, "M-32 58 H32 L24 98 H-24Z", "#b8605c")
    for angle in -26, -13, 0, 13, 26:
        with c.at(-30, -26, 1, 200 + angle):
            c.draw("M0 0 Q-11 -30 0 -64 Q11 -30 0 0Z", vertical("#e8e0ec", "#a898b8"), SLATE, 1)
    solid(c, circle(-30, -26, 7), "#6f8a4a")
    glitter(c, 0, 30, 60, 14, 6)


def timer(c):
    solid(c, rect(-62, -94, 124, 96, 18), "#5aa8c8")
    glitter(c, 0, -48, 44, 28)
    solid(c, rect(-80, -4, 160, 98, 10), STEEL)
    c.draw(circle(-34, 45, 32), CREAM, INK, 3).stroke("M-34 20 V45 L-44 29", RED, 4)
    c.draw(rect(10, 22, 58, 26, 4), INK).text("--:--", 39, 35, 18, GREEN).draw(circle(39, 70, 9), RED)


def stool(c):
    c.stroke("M-48 -30 L-68 70 M48 -30 L68 70 M-56 26 H56", "#b87a5a", 15, outline=(DARK_WOOD, 10))
    solid(c, rect(-78, -52, 156, 26, 8), "#d89a6a")


def violin(c):
    solid(c, "M-96 0 C-96 -62 -40 -52 -20 -34 C0 -46 20 -36 30 -18 H88 Q100 0 88 18 H30 C20 36 0 46 -20 34 C-40 52 -96 62 -96 0Z", "#8a2a44", 3)
    for x in -52, 44:
        solid(c, rect(x, 10 if x > 0 else 36, 16, 16, 2), BRASS, 1)
    c.text("♪", -50, -4, 48, BRASS)
    glitter(c, 0, -16, 70, 12, 6)


def gramophone(c):
    solid(c, rect(-56, 46, 132, 50, 5), WOOD)
    c.draw(ellipse(8, 44, 58, 10), INK, SLATE).draw(ellipse(8, 44, 14, 3), RED)
    solid(c, "M62 44 C86 -30 10 -30 -52 -96 L-78 6 C0 -22 60 -10 50 44Z", BRASS)
    with c.at(-64, -45, rotate=14):
        c.draw(ellipse(0, 0, 24, 53), radial(DARK_WOOD, BRASS), CREAM, 3)


def record(c):
    c.draw(circle(26, 0, 72), INK, SLATE)
    c.stroke(union(*(circle(26, 0, radius) for radius in (40, 50, 60))), fade(MIST, 0.3), 1).draw(circle(26, 0, 24), RED)
    solid(c, rect(-98, -76, 118, 152, 3), "#c8a878")
    c.text("夜想曲", -39, -30, 30, PEN, font="serif").text("演奏 三十分", -39, 20, 17, PEN).text("図書室蔵", -39, 52, 13, RED)


def cabinet(c):
    solid(c, rect(-76, -90, 152, 186, 6), "#a8664e")
    c.draw(rect(-64, -78, 128, 88), INK)
    for i in range(12):
        c.draw(rect(-60 + 10 * i, -70, 7, 80), BOOK_COLOURS[i % 7])
    for i in range(4):
        with c.at(-51 + 34 * i, 52, 0.19):
            moon("half" if i % 2 else "full", c)


MOON_PHASES = {
    "crescent": "M0 -80 C107 -80 107 80 0 80 C64 56 64 -56 0 -80Z",
    "half": "M0 -80 C107 -80 107 80 0 80Z",
    "full": circle(0, 0, 80),
    "waning": "M0 -80 C-107 -80 -107 80 0 80 C-64 56 -64 -56 0 -80Z",
}


def moon(phase, c):
    c.draw(circle(0, 0, 80), INK, SLATE).draw(MOON_PHASES[phase], vertical(CREAM, YELLOW), glow=(GOLD, 3))


def books(c):
    for i, (colour, sign) in enumerate(((BLUE, "⭐"), (RED, sky_dusk), (PURPLE, "☄"), (ORANGE, "☀"))):
        solid(c, rect(-92 + 46 * i, -56, 44, 112, 5), colour)
        if callable(sign):
            with c.at(-70 + 46 * i, 0, 0.19):
                sign(c)
        else:
            c.emoji(sign, -70 + 46 * i, 0, 34)


def arrow(c):
    c.draw(rect(-70, -96, 140, 192, 10), vertical(INK, NAVY))
    c.draw("M-52 -18 H4 V-46 L58 0 L4 46 V18 H-52Z", vertical(ROSE, PINK), WHITE, 4)


def board(c):
    c.stroke("M-66 0 V94 M66 0 V94", WOOD, 12, outline=(DARK_WOOD, 8))
    solid(c, rect(-92, -78, 184, 120, 5), WOOD)
    c.draw(rect(-82, -68, 164, 100), "#1f5a5a").text("伝言板", 0, -44, 26, CREAM).stroke("M-60 -10 H50 M-60 12 H20", fade(WHITE, 0.5), 3)
    c.draw(rect(-96, -90, 192, 16, 8), WHITE).draw(polygon((56, 42), (90, 42), (80, 62)), PAPER)


def sachet(c):
    c.stroke("M-6 -40 L-30 -88 M4 -40 L10 -92 M8 -40 L40 -82", "#b890ff", 11, dash=(1, 12))
    solid(c, "M-20 -24 L-40 -56 H40 L20 -24 C96 30 76 86 0 86 C-76 86 -96 30 -20 -24Z", "#b890e8")
    c.stroke("M-24 -24 H24 M0 -24 l-26 34 M0 -24 l26 34", CREAM, 6)
    glitter(c, 0, 44, 44, 24, 6)


def mask(c):
    c.stroke("M-56 -32 C-112 -50 -112 50 -56 32 M56 -32 C112 -50 112 50 56 32", LINEN, 4)
    solid(c, rect(-62, -44, 124, 88, 12), WHITE)
    c.stroke("M-50 -20 H50 M-50 0 H50 M-50 20 H50", MIST, 2).draw(ellipse(0, 0, 44, 28), radial(BLUE, fade(CYAN, 0)))
    glitter(c, 0, 0, 30, 18, 8)


def medkit(c):
    c.stroke("M-30 -56 V-78 H30 V-56", STEEL, 10)
    solid(c, rect(-88, -58, 176, 136, 12), LINEN)
    c.draw(union(rect(-9, -46, 18, 56), rect(-28, -27, 56, 18)), GREEN)
    dials(c, 3, 46)


def openmedkit(c):
    """The medkit once its dials say 115: the lid thrown back over the masks still left inside."""
    solid(c, "M-84 -36 L-76 -96 H76 L84 -36Z", darken(LINEN, 0.15))
    c.draw(union(rect(-7, -86, 14, 36), rect(-20, -75, 40, 14)), fade(GREEN, 0.7))
    solid(c, rect(-88, -36, 176, 108, 12), LINEN)
    c.draw(rect(-78, -44, 156, 18, 5), INK, STEEL, 3)
    for x in -40, 0, 40:
        c.draw(rect(x - 18, -48, 36, 12, 4), WHITE, MIST, 1)
    night.haze(c, 0, -40, 64, 16, CYAN, 0.5)
    dials(c, 3, 36, "115")


def winder(c):
    solid(c, rect(-9, -10, 18, 100, 4), BRASS)
    for flip in False, True:
        with c.at(flip=flip):
            solid(c, "M0 -10 C10 -80 70 -84 94 -70 Q90 -50 74 -46 Q78 -26 56 -22 Q50 0 0 -10Z", GOLD)
            c.stroke("M14 -22 L72 -62 M20 -18 L58 -36", darken(BRASS), 2)
    solid(c, circle(0, -14, 16), CYAN)


def feather(c):
    """A long, narrow vane of fine barbs on a quill: not to be taken for a leaf."""
    with c.at(rotate=40):
        solid(c, "M2 -112 C26 -84 30 -10 16 56 L4 64 L2 52 L-2 64 C-22 20 -28 -60 -8 -96 Q-4 -108 2 -112Z", BRASS)
        barbs = "".join(f"M1 {y} L{17 - abs(y + 20) // 9} {y - 16} M1 {y} L{-15 + abs(y + 20) // 9} {y - 14}"
                        for y in range(-92, 58, 8))
        c.stroke(barbs, darken(BRASS, 0.3), 1.5)
        c.stroke("M0 -106 Q3 0 0 112", darken(BRASS, 0.55), 4)


def sweets(c, places):
    for i, (x, y) in enumerate(places):
        colour = (ROSE, YELLOW, WHITE, "#a8f0c0")[i % 4]
        c.draw(star(x, y, 18, 0.72, 9), radial(WHITE, colour), darken(colour, 0.25), 1.5)


def jar(c):
    c.draw(rect(-58, -56, 116, 148, 28), fade(ICE, 0.25), ICE, 4)
    solid(c, rect(-36, -88, 72, 34, 7), "#c8905e")
    c.stroke("M-42 -26 V10", fade(WHITE, 0.7), 6)


def candy(c):
    jar(c)
    sweets(c, ((-32, 68), (0, 70), (32, 68), (-18, 40), (16, 42), (34, 16), (0, 14)))


def sand(c):
    jar(c)
    c.draw("M-52 40 Q0 0 52 40 V64 Q52 86 30 86 H-30 Q-52 86 -52 64Z", vertical(CYAN, BLUE), glow=(CYAN, 10))
    glitter(c, 0, 20, 42, 54, 20)


def offering(c):
    solid(c, rect(-96, -56, 192, 116, 40), LINEN)
    sweets(c, (polar(0, 2, 38, 60 * i) if i else (0, 2) for i in range(7)))


def bolt(c):
    for left in -92, 2:
        solid(c, rect(left, -94, 90, 188, 4), INDIGO)
    solid(c, rect(-84, -15, 168, 30, 4), "#b87a5a", shadow=3)
    for left in -62, 42:
        solid(c, rect(left, -26, 20, 52, 3), STEEL)


def sky_dusk(c):
    """The sun going down behind the snowy peak, the clouds turned red, the ropeway's wire across the valley."""
    with c.at(scale=1.08):
        frame = rect(-88, -88, 176, 176, 24)
        with c.clip(frame):
            c.draw(frame, vertical(PURPLE, (0.35, PINK), (0.62, ORANGE), GOLD))
            night.haze(c, 56, 10, 90, 60, YELLOW, 0.8)
            c.draw(circle(56, 8, 24), vertical(CREAM, YELLOW), glow=(GOLD, 10))
            for x, y, w in (-40, -52, 52), (44, -34, 40), (-60, -18, 28):
                c.draw(union(ellipse(x, y, w, 9), ellipse(x + w * 0.25, y - 7, w * 0.45, 9)), vertical(ROSE, RED), blur=1)
            ridge = "M-90 30 L-44 -8 L-24 8 L10 -30 L60 26 L90 6"
            c.draw(ridge + " V90 H-90Z", vertical(INDIGO, NIGHT))
            c.draw("M10 -30 L-4 -14 L2 -18 L8 -11 L16 -18 L24 -14Z M-44 -8 L-56 2 L-50 0 L-44 4 L-38 0 L-32 2Z", vertical(WHITE, ROSE))
            c.stroke(ridge, fade(PINK, 0.8), 2.5)
            c.draw("M-90 90 V58 Q-30 40 20 60 Q60 50 90 62 V90Z", NAVY)
            c.stroke("M-90 -70 L90 -4", INK, 3)
            with c.at(-18, -44):
                c.stroke("M0 0 V10", INK, 3)
                c.draw(rect(-13, 10, 26, 20, 5), NAVY, CYAN, 2, glow=(CYAN, 4))
                c.draw(rect(-8, 14, 16, 8, 2), fade(GOLD, 0.9))
        c.neon(frame, PINK, 3, 4)


def sky_comet(c):
    night.comet(c, 46, 40, 190, -140)
    c.draw(sparkle(46, 40, 34), WHITE, glow=(CYAN, 8))


PROPS = {draw.__name__: draw for draw in (
    recipe, clock, tube, owl, owl_lit, globe, chart, box, openbox, cup, tray, latch, flower, timer, stool, violin, gramophone, record,
    cabinet, books, arrow, board, sachet, mask, medkit, openmedkit, winder, feather, candy, sand, offering, bolt, sky_dusk, sky_comet)}
PROPS |= {f"moon_{phase}": partial(moon, phase) for phase in MOON_PHASES}
PROPS |= {name: partial(emoji, character) for name, character in dict(
    pumpkin="🎃", bear="🧸", cactus="🌵", snowman="⛄", gondola="🚡", pot="🫖", sky_sun="☀", sky_star="⭐").items()}
PROPS |= {
    "riddle": partial(note, "彗星は1942年に来た\n77年ごとに帰る\n\n次に会える年を\n箱に教えておくれ"),
    "chores": partial(note, "当番表\nコハル　ココア\nミミ　　カップ\nリツ　　皿洗い\nテツ　　油さし"),
    "letter": partial(note, "日がのぼり\n雲が赤く染まり\n星が出て\n彗星が来る"),
    "lastnote": partial(note, "23:10\n気づいていた\nでも断れなかった\n\n君なら解ける"),
    "logbook": partial(note, "観測日誌\n21:30　くもり\n21:40　くもり\n21:50　雲多し\nだれか階段を\n上ってくる", binding="#2f8f8f"),
    "alibi": partial(note, "演奏 22:00〜22:30\n\nコハル 21:00〜21:20\nシオン 21:45〜22:02\nミミ　 22:30〜23:00", binding=BLUE),
    "diary": partial(note, "十月三十日\n\n彗星さん どうか\nこの夜を\n終わらせないで", binding="#b8406e"),
}
