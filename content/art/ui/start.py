"""The title screen, and the picture that goes with a shared message."""

import random

from kit import night
from kit.art import *

atlas = Atlas("image/ui/start/start.png")

c = home = atlas.frame("home", 1560, 720, at=(780, 360))
c.fill(vertical(INK, (0.4, NAVY), (0.68, "#53308f"), (0.86, "#e0559f"), "#ffb08a"))
night.haze(c, 360, 260, 620, 300, PURPLE)
night.haze(c, 1200, 200, 560, 300, BLUE)
night.stars(c, 520)
night.comet(c, 1130, 150, 1000, -174)
night.ridge(c, 610, 90, vertical("#5a3596", "#b0509f"), 4)
night.ridge(c, 665, 80, vertical("#2a2168", "#57308a"), 9)
c.stroke("M1080 560 Q600 690 -10 640", fade(INK, 0.9), 2)
c.stroke("M420 655 V668", INK, 3).draw(rect(400, 667, 40, 28, 7), INK)
c.draw(union(rect(405, 672, 13, 10, 2), rect(422, 672, 13, 10, 2)), GOLD, glow=(GOLD, 4))
night.observatory(c, 1250, 566, 0.95)
c.draw(
    "M700 720 Q900 690 980 612 Q1020 566 1080 566 H1450 Q1520 580 1560 610 V720Z",
    vertical(NIGHT, INK),
)
chance = random.Random(5)
for x in [*range(0, 300, 26), *range(1470, 1570, 24)]:
    top, foot = (560 + x * 0.36, 730) if x < 780 else (500, 650)
    top += chance.uniform(-22, 22)
    for tier in range(5):
        y, half = top + (foot - top) * tier / 6, 13 + 7 * tier
        c.draw(polygon((x, y), (x + half, y + 58), (x - half, y + 58)), INK)

with c.at(660, 300):
    with c.at(0, 4, rotate=-9):
        c.stroke(ellipse(0, 0, 490, 98), horizontal(CYAN, fade(CYAN, 0), PINK), 3, glow=(CYAN, 5))
    logo = {"size": 150, "font": "serif", "spacing": -4, "slant": 0.1}
    c.text("ザルメノア", 0, 0, outline=(PINK, 9), glow=(PINK, 20), **logo)
    c.text("ザルメノア", 0, 0, fill=vertical(WHITE, WHITE, CYAN), outline=(NIGHT, 5), **logo)
    c.draw(sparkle(392, -78, 30), WHITE, glow=(CYAN, 6))
    c.text("Z A L M E N O A", 0, 136, 26, ICE, spacing=8, glow=(CYAN, 5))
    c.text("彗星の夜、眠らぬ者が謎を解く。", 0, 184, 26, font="serif", spacing=4, shadow=3)

c = atlas.frame("start_btn_ja", 560, 76, at=(780, 612))
c.fill(horizontal(CLEAR, fade(INK, 0.8), fade(INK, 0.8), CLEAR))
for y in 0, 74:
    c.draw(rect(0, y, 560, 2), horizontal(fade(CYAN, 0), CYAN, fade(CYAN, 0)))
c.text("タップしてスタート", size=34, spacing=4, glow=(CYAN, 5))

image("share.jpg", 1200, 630).paste(home, 600, 315, 0.88)
