"""Evidence that is itself a picture, 500 by 500."""

from _places import painted
from _props import *
from kit.figure import draw_bust

SHADE = "#3a2a4a"


def horns(c, x, y):
    for flip in False, True:
        with c.at(x, y, flip=flip):
            c.stroke("M26 -20 C52 -48 74 -10 56 6 C44 14 38 -2 48 -6", SHADE, 11)


def silhouette(c, x, y, reach=260):
    c.draw(circle(x, y, 38), SHADE).draw(f"M{x - 12} {y + 30} v18 q-44 6 -48 50 V{y + reach} h120 V{y + 98} q-4 -44 -48 -50 v-18Z", SHADE)


def photo(c):
    c.paste(painted("main_living"), 200, 290, 0.9, blur=2)
    with c.at(372, 226):
        c.stroke("M-58 110 L-68 190 M58 110 L68 190 M-22 210 V290 M22 210 V290", "#d8b8b0", 20, outline=(INK, 11))
        solid(c, "M-46 170 H46 L50 226 H4 L0 206 L-4 226 H-50Z", "#2f6a48")
        solid(c, "M-16 48 Q-54 52 -62 72 L-76 122 L-48 128 V182 H48 V128 L76 122 L62 72 Q54 52 16 48Z", "#5aa850")
        solid(c, "M-34 50 H34 L40 102 H-40Z", LINEN)
        c.stroke("M-32 92 H32", "#5aa850", 4)
        solid(c, circle(0, 0, 52), "#3a4a3a")
        with c.at(40, 24, rotate=40):
            c.draw("M0 -16 Q15 0 0 16 Q-15 0 0 -16Z", "#7af070", INK, 1.5).stroke("M0 -11 V14", "#1f7a3a", 1.5)
        solid(c, "M-60 8 C-68 -84 68 -84 60 8 Q0 20 -60 8Z", LINEN)
        c.stroke("M-59 4 Q0 16 59 4", "#3c6458", 9)
        solid(c, circle(0, -62, 8), "#3c6458")
    draw_bust(c, "ミミ", 150, 250, 210, "笑顔")
    c.draw(rect(0, 448, 500, 52), fade(INK, 0.8)).text("ミミの星空チャンネル", 20, 474, 24, ROSE, align="left")
    c.draw(circle(34, 36, 10), RED).text("REC  21:00", 54, 36, 26, align="left", shadow=2)


def sketch(c):
    c.fill(PAPER).draw(rect(22, 40, 456, 420), radial("#ffd89a", "#c8906e"), blur=5)
    with c.layer(blur=1.5):
        for x, y in (100, 190), (245, 205), (390, 215):
            silhouette(c, x, y, 450 - y)
        c.draw("M62 186 Q56 136 110 146 Q140 150 138 186Z M76 228 l24 10 l24 -10 v24 l-24 -10 l-24 10Z", SHADE)
        # Souma: short hair swept to one side, the glasses letting the lamp through, his notebook.
        c.draw("M196 224 Q190 164 240 157 Q286 152 289 198 L285 206 Q272 182 244 180 Q214 182 196 224Z", SHADE)
        c.draw(rect(176, 290, 34, 46, 3), SHADE)
        c.draw(union(rect(219, 200, 22, 15, 5), rect(249, 200, 22, 15, 5), rect(239, 204, 12, 3)), fade("#ffd89a", 0.4))
        c.draw(circle(390, 166, 21), SHADE)
        with c.at(390, 215, 0.82):
            horns(c, 0, 0)
    c.draw(union(*(circle(x, 16, 6) for x in range(30, 490, 34))), SLATE).text("なぎ", 450, 478, 20, PEN, font="serif")


def portrait(c):
    c.fill(radial("#f0e0c0", "#907860"))
    with c.layer(alpha=0.55, blur=2):
        for x, y in (130, 84), (285, 132), (425, 190):
            silhouette(c, x, y, 420 - y)
        horns(c, 285, 132)
    for who, x, height in ("ソウマ", 100, 370), ("ノア", 245, 330), ("スダチ", 385, 260):
        draw_figure(c, who, x, 490, height, variant="basic" if who == "ノア" else "casual")
    c.draw(c.box(), "#a87c48", blend="hsl_color").stroke(c.box(), PAPER, 30)
    c.text("1942.10.30", 400, 466, 20, PAPER, font="serif", shadow=2)


def bedside(c):
    c.fill(radial("#b8c8f0", "#5a68b0"))
    bricks(c, 0, 0, 500, 400, 120, 58, fade(INK, 0.12))
    with c.layer(alpha=0.7, blur=3):
        c.draw("M96 380 C70 320 106 300 102 262 H130 C126 300 162 320 136 380Z", SHADE).draw(union(circle(100, 226, 24), circle(136, 216, 24)), SHADE)
        c.draw(rect(462, 150, 24, 250), SHADE).draw(circle(474, 140, 22), SHADE)
    c.emoji("💐", 66, 254, 86)
    solid(c, "M46 400 C20 340 56 320 52 286 H80 C76 320 112 340 86 400Z", CYAN)
    solid(c, rect(420, 180, 22, 240), WOOD)
    solid(c, circle(431, 170, 20), WOOD)
    draw_bust(c, "ノア", 262, 226, 160, eyes="shut", rotate=-5)
    solid(c, "M130 500 V396 Q280 360 500 400 V500Z", "#9fc0f0")
    solid(c, rect(-4, 398, 134, 110), WOOD)


# name: (painter, the part of it that a trial asks for)
PICTURES = {
    "photo": (photo, circle(412, 250, 40)),
    "sketch": (sketch, rect(318, 136, 150, 320, 40)),
    "portrait": (portrait, None),
    "bedside": (bedside, rect(176, 110, 236, 290, 60)),
}


def picture(name):
    c = Canvas(500, 500)
    PICTURES[name][0](c)
    return c
