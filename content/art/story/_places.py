"""The backgrounds, 1560 by 720. What can be tapped is left out of them: see objects.py."""

import functools
import random

from _furniture import *


def main_living(c, wall="#4a3480", morning=False):
    shell(c, wall)
    window(c, 300, 195, morning=morning)
    window(c, 1260, 195, morning=morning)
    solid(c, rect(640, 250, 280, 212), "#6a5a8e", shadow=8)
    bricks(c, 640, 262, 280, 200, 46, 25, fade(INK, 0.35))
    c.draw("M700 462 V365 C700 295 860 295 860 365 V462Z", vertical(INK, "#5a1a2a"))
    for x, size, colour in (748, 0.7, RED), (812, 0.8, RED), (780, 1, ORANGE), (780, 0.55, YELLOW):
        with c.at(x, 450, size):
            c.draw("M0 0 C-60 -10 -30 -60 -12 -74 Q-8 -50 2 -56 Q14 -80 6 -108 C50 -60 56 -8 0 0Z", colour, glow=(ORANGE, 12))
    solid(c, rect(728, 444, 104, 16, 8), DARK_WOOD)
    solid(c, rect(620, 236, 320, 22, 4), WOOD)
    solid(c, rect(680, 76, 200, 134, 4), BRASS, shadow=6)
    with c.clip(rect(691, 87, 178, 112)):
        c.fill(NAVY)
        night.comet(c, 830, 165, 170)
    lamp(c, 490, 150)
    lamp(c, 1070, 110)
    rug(c, 780, 590, 520, "#93305f")
    night.haze(c, 780, 470, 420, 170, ORANGE, 0.25)
    sofa(c, 1250, 530)
    table(c, 780, 490, 250, 76)
    plant(c, 90, 500, 1.2)


def halloween(c):
    main_living(c, "#5a2a66")
    garland(c, 36, (ORANGE, PURPLE, YELLOW))
    for x, y, size in (660, 206, 62), (900, 206, 62), (520, 480, 130), (430, 510, 86), (1010, 490, 110):
        c.emoji("🎃", x, y, size, glow=(ORANGE, 12))
    for x, y in (570, 200), (990, 220), (1110, 250):
        c.emoji("🦇", x, y, 56, rotate=x % 40 - 20)
    c.emoji("🍭", 740, 462, 60).emoji("🧁", 820, 464, 56)


def kitchen(c, morning=False):
    shell(c, "#2f6486", "#5a5488", panelled=False)
    c.draw(rect(0, 215, 1560, 160), vertical("#7fa8c8", "#5f86b0"))
    bricks(c, 0, 215, 1560, 160, 64, 32, fade(NAVY, 0.35))
    window(c, 330, 195, 200, 210, None, morning)
    solid(c, "M600 34 H700 V110 L770 180 H530 L600 110Z", "#c07a5a", shadow=8)
    night.haze(c, 650, 280, 230, 160, FLAME, 0.4)
    for y, goods in (125, "🍯🫙🧂🍶"), (205, "🍞🧀🍎🥫"):
        for i, good in enumerate(goods):
            c.emoji(good, 850 + 62 * i, y - 24, 50, shadow=2)
        solid(c, rect(810, y, 270, 11, 3), WOOD, shadow=4)
    for x, radius in (70, 34), (150, 25):
        c.stroke(line((x, 100), (x, 170)), DARK_WOOD, 8)
        solid(c, circle(x, 165 + radius, radius), "#c07a5a", shadow=4)
    solid(c, rect(-10, 380, 1110, 120), WOOD, shadow=8)
    for x in 20, 150, 280, 410, 940:
        c.draw(rect(x, 402, 116, 84, 5), fade(INK, 0.2), fade(ROSE, 0.2)).draw(circle(x + 58, 418, 5), BRASS)
    c.draw(rect(770, 402, 150, 88, 5), darken(DARK_WOOD, 0.4))
    solid(c, rect(-10, 370, 1124, 18, 4), MIST)
    solid(c, rect(555, 366, 190, 136, 6), NAVY)
    c.draw(rect(580, 416, 140, 66, 8), vertical("#7a2a2a", ORANGE), BRASS, 3, glow=(fade(ORANGE, 0.6), 10))
    c.draw(union(*(circle(590 + 40 * i, 392, 8) for i in range(4))), BRASS)
    solid(c, rect(1150, 140, 190, 366, 24), "#a8dcdc", shadow=10)
    c.stroke("M1152 268 H1338", SLATE, 4).stroke("M1174 200 V246 M1174 292 V366", LINEN, 9, shadow=2)
    c.draw(rect(1240, 300, 56, 70), CREAM, shadow=2).draw(star(1268, 302, 10), PINK)
    plant(c, 1460, 510, 1.1)


def library(c, morning=False):
    shell(c, "#27506a")
    for x in 60, 300, 540, 780, 1020, 1520:
        bookcase(c, x)
    window(c, 1270, 195, 160, 250, "#2f7f70", morning)
    c.stroke("M150 500 L215 70 M210 500 L275 70" + "".join(f"M{154 + 9 * i} {470 - 58 * i}h60" for i in range(7)), BRASS, 7, shadow=5)
    rug(c, 780, 600, 500, "#2f5f96")
    table(c, 1050, 430, 250, 110)
    night.haze(c, 1130, 380, 260, 200, FLAME, 0.4)
    c.stroke("M1146 428 V376 M1128 428 h36", BRASS, 6)
    c.draw("M1112 380 Q1146 322 1180 380Z", vertical(GREEN, "#b8ffd0"), glow=(YELLOW, 8))


def bedroom(c, morning=False):
    shell(c, "#5a4a96")
    window(c, 780, 190, 220, 240, "#3f62b8", morning)
    for x, picture in (400, "🌙"), (1130, "🪐"):
        solid(c, rect(x - 62, 120, 124, 110, 4), BRASS, shadow=5)
        c.draw(rect(x - 52, 130, 104, 90), NIGHT).emoji(picture, x, 175, 64)
    lamp(c, 220, 190)
    lamp(c, 1330, 190)
    rug(c, 780, 600, 420, "#6f4ab8")
    # Yuzu's, Mimi's, Koharu's and, at the far end, Nagi's; the sachets wait by the bear
    for x, colour in (290, "#3f9fb0"), (610, "#d8608e"), (1060, "#e0a060"), (1590, "#6f7fe0"):
        bed(c, x, 520, colour, w=300)
    table(c, 1325, 430, 150)


def greenhouse(c, morning=False):
    if morning:
        c.fill(MORNING_SKY)
        night.haze(c, 1180, 300, 520, 260, YELLOW, 0.6)
        clouds(c, ((300, 120, 180), (1000, 80, 140), (1400, 190, 120)))
        night.ridge(c, 400, 90, vertical(WHITE, "#8fa0e0"), 2)
    else:
        sky(c, 3)
        c.draw(circle(520, 130, 48), CREAM, glow=(ICE, 26))
        night.ridge(c, 400, 90, vertical(SLATE, NAVY), 2)
    c.fill(fade(GREEN, 0.1))
    for x in range(0, 1561, 195):
        c.stroke(f"M{x} 450 V210 Q{x} 70 {780 + (x - 780) * 0.55} -10", "#8fd0c8", 7, outline=(NIGHT, 6))
    c.stroke("M0 210 H1560 M0 370 H1560", "#8fd0c8", 6)
    floor(c, "#3f6a7a")
    c.draw(rect(0, 385, 1560, 70), vertical("#6a5a8e", NAVY))
    bricks(c, 0, 385, 1560, 70, 56, 24, fade(INK, 0.35))
    c.draw(rect(190, 160, 150, 296, 4), fade(ICE, 0.2), "#5aa8a0", 14).stroke("M190 310 H340", "#5aa8a0", 10)
    c.stroke("M340 96 H1560 M1080 96 V150", BRASS, 8, shadow=3)
    for x in range(420, 1560, 220):
        solid(c, polygon((x, 98), (x + 12, 118), (x - 12, 118)), BRASS, 1)
    for x, size, colour in (60, 1.7, GREEN), (440, 1.1, "#2fa5a5"), (610, 1.35, GREEN), (930, 1.0, "#5ab86a"), (1210, 0.9, "#2fa5a5"), (1480, 1.8, GREEN):
        plant(c, x, 470, size, darken(colour, 0.2))
    for x, y in (430, 330), (590, 300), (650, 340), (930, 345), (1450, 260), (90, 270):
        c.emoji("🌺", x, y, 40)


def dome(c):
    sky(c, 5)
    night.comet(c, 700, 130, 300, -145)
    for flip in False, True:
        with c.at(780, 0, flip=flip):
            c.draw("M190 0 Q270 170 280 380 H780 V0Z", horizontal("#4a58a8", NAVY, NIGHT), shadow=10)
            for rib in range(4):
                c.stroke(f"M{190 + 110 * rib} 0 Q{270 + 150 * rib} 170 {280 + 160 * rib} 380", fade(MIST, 0.3), 8)
            c.stroke("M240 130 Q520 110 780 40 M272 270 Q520 255 780 210", fade(INK, 0.4), 4)
            c.neon("M190 0 Q270 170 280 380", CYAN, 4)
    c.draw(rect(0, 372, 1560, 80), vertical(INDIGO, NIGHT))
    solid(c, rect(0, 364, 1560, 14), BRASS, 1)
    floor(c, "#46468a")
    for radius in 330, 480:
        c.stroke(ellipse(780, 540, radius, radius * 0.16), fade(BRASS, 0.5), 3)
    telescope(c, 780, 490, 1.25)
    table(c, 330, 470, 220, 84)
    c.stroke("M1150 460 V330 q0 -22 22 -22", BRASS, 12, outline=(DARK_WOOD, 8))
    solid(c, ellipse(1178, 308, 10, 22), BRASS)
    c.draw("M1290 110 H1560 V520 H1350 Q1370 400 1340 350 Q1290 260 1290 110Z", horizontal(*["#4a1840", "#a8326e"] * 5), shadow=8)


def snowfield(c, y):
    c.draw(f"M0 {y + 20} Q400 {y - 40} 800 {y} Q1200 {y + 30} 1560 {y - 20} V720 H0Z", vertical("#c4d0ff", "#5560b0"))


def station(c, morning=False):
    if morning:
        sunrise(c)
    else:
        sky(c, 7)
    night.ridge(c, 380, 150, vertical("#a8b4f0", INDIGO, NAVY), 6)
    night.ridge(c, 450, 70, vertical(INDIGO, NIGHT), 3)
    c.stroke("M620 140 L1560 215 M620 156 L1560 245", INK, 4)
    snowfield(c, 470)
    solid(c, rect(110, 200, 540, 290), "#6a4a6e", shadow=10)
    bricks(c, 110, 200, 540, 290, 1200, 26, fade(INK, 0.3))
    solid(c, "M60 210 L150 100 H620 L710 210Z", NAVY)
    c.draw("M70 190 L146 92 H624 L700 190 Q620 160 540 178 Q440 150 360 176 Q200 150 70 190Z", vertical(WHITE, MIST))
    c.draw(rect(180, 300, 110, 190, 6), vertical(CREAM, FLAME), DARK_WOOD, 8, glow=(FLAME, 16))
    c.draw(rect(280, 220, 220, 54, 6), NIGHT, CYAN).neon_text("山頂駅", 390, 247, 34, CYAN)
    night.haze(c, 240, 530, 260, 60, FLAME, 0.5)
    firs(c, ((30, 540, 1.5), (1400, 500, 1), (1510, 560, 1.6)), "#1f4a66")
    if morning:
        glow_of_dawn(c)


def station_dawn(c):
    """The morning on which the ropeway runs again."""
    station(c, morning=True)


def exterior(c, with_sky=True):
    if with_sky:
        sky(c, 9)
        night.comet(c, 1180, 130, 800, -170)
    night.ridge(c, 470, 130, vertical("#8f8fe0", INDIGO, NAVY), 11)
    night.observatory(c, 780, 480, 1.6)
    snowfield(c, 485)
    night.haze(c, 780, 520, 300, 50, GOLD, 0.5)
    firs(c, ((120, 580, 1.7), (260, 530, 1.1), (360, 500, 0.7), (1240, 520, 0.9), (1400, 590, 1.8)), "#1f3a66")


def sunrise(c):
    c.fill(vertical(INDIGO, (0.25, "#8a6ad0"), (0.45, "#ff9ab8"), (0.6, "#ffe0a0"), CREAM))
    night.comet(c, 420, 70, 300, -170)
    night.haze(c, 1180, 350, 620, 330, YELLOW, 0.7)
    c.draw(circle(1180, 350, 58), WHITE, glow=(CREAM, 30))
    for x, y in (260, 220), (560, 270), (1400, 190), (980, 150):
        c.draw(ellipse(x, y, 190, 15), fade(CREAM, 0.55), blur=7)


def glow_of_dawn(c):
    c.draw(c.box(), linear(1300, 300, 300, 720, fade(ORANGE, 0.4), fade(PINK, 0.12)), blend="screen")


def dawn(c):
    sunrise(c)
    exterior(c, with_sky=False)
    glow_of_dawn(c)


def secret(c):
    shell(c, "#3a4478", "#4a4478", panelled=False)
    bricks(c, 0, 36, 1560, 404, 120, 58, fade(INK, 0.3))
    c.draw(circle(760, 150, 80), vertical(NIGHT, BLUE), BRASS, 10, glow=(CYAN, 24))
    with c.clip(circle(760, 150, 75)):
        night.comet(c, 790, 165, 200)
    c.draw("M700 200 H820 L1020 540 H500Z", vertical(fade(ICE, 0.3), fade(ICE, 0)), blur=10)
    rug(c, 760, 570, 420, "#5a6ac0")
    bed(c, 760, 520, "#9fc0f0", 400)
    for flip in False, True:
        with c.at(760, 36, flip=flip):
            c.draw("M90 0 H290 V490 H240 Q262 330 236 270 Q120 160 90 0Z", horizontal(*[fade(LINEN, 0.3), fade(LINEN, 0.65)] * 3))
    table(c, 1230, 430, 230, 100)
    night.haze(c, 1320, 370, 200, 180, FLAME, 0.4)
    c.emoji("🕯", 1320, 394, 74).emoji("🎠", 330, 460, 130, shadow=5)


def secret_noa(c):
    """The hidden room while Noa sleeps in it, as its investigation shows her."""
    secret(c)
    x, y = SECRET_SLEEPER
    with c.at(x - 170, y - 104, 2):
        sleeper(c, "ノア")


def dream(c):
    c.fill(vertical(INK, "#3a1a6e", "#b0489f"))
    night.stars(c, 300, 4)
    for radius in range(120, 800, 110):
        c.stroke(circle(780, 250, radius), fade(ROSE, 0.16), 3, dash=(3, 16))
    c.draw("M1230 70 C1090 80 1090 290 1260 270 C1160 240 1160 120 1230 70Z", CREAM, glow=(PINK, 22))
    chance = random.Random(2)
    for y, colour in (500, "#7a4ab8"), (570, "#b070d0"), (660, "#e8b0e8"):
        puffs = (circle(x, y + chance.uniform(0, 50), chance.uniform(70, 110)) for x in range(0, 1660, 100))
        c.draw(union(*puffs), vertical(colour, darken(colour)), glow=(fade(ROSE, 0.5), 12))
    for x, y, size in (220, 340, 120), (420, 190, 84), (1060, 350, 70), (1380, 380, 110):
        c.emoji("🐑", x, y, size, rotate=x % 50 - 25, glow=(ROSE, 10))


def club_room(c):
    shell(c, "#4a5aa8", "#96647a", panelled=False)
    for x in 1030, 1270:
        window(c, x, 215, 200, 240, None)
    solid(c, rect(330, 120, 500, 240, 6), WOOD, shadow=6)
    c.draw(rect(342, 132, 476, 216), vertical("#1f5a5a", "#184848"))
    c.text("天文部", 440, 178, 44, CREAM).text("今夜 屋上で観測会！", 366, 316, 24, ROSE, align="left")
    plough = (560, 200), (615, 186), (655, 204), (695, 226), (705, 274), (772, 284), (790, 232)
    c.stroke(line(*plough, plough[3]), fade(WHITE, 0.6), 2, dash=(5, 6))
    c.draw(union(*(star(x, y, 9) for x, y in plough)), YELLOW)
    bookcase(c, 160, top=136)
    garland(c, 34, (PINK, CYAN, YELLOW))
    rug(c, 780, 610, 480, "#3f62b8")
    table(c, 720, 450, 380, 100)
    c.emoji("🫖", 640, 422, 62).emoji("🍪", 715, 434, 36).emoji("📚", 830, 420, 66)
    telescope(c, 1370, 540, 0.85)


def morning_of(paint):
    """The same room by the light of the morning."""
    morning = functools.partial(paint, morning=True)
    morning.__name__ = f"{paint.__name__}_morning"
    return morning


PLACES = {paint.__name__: paint for paint in (
    *map(morning_of, (main_living, kitchen, library, bedroom, greenhouse)),
    main_living, halloween, kitchen, library, bedroom, greenhouse, dome, station, station_dawn, exterior, dawn, secret, secret_noa,
    dream, club_room)}


@functools.cache
def painted(name):
    c = Canvas(1560, 720)
    PLACES[name](c)
    if name not in ("dawn", "station_dawn"):
        vignette(c)
    return c
