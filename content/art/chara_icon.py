"""Each character's portrait, and the small big-headed figure that stands for them in lists."""

from kit.art import *
from kit.figure import draw_bust, draw_figure

icons = Atlas("image/chara_icon/chara_icon.png")

for chara in read_json("json/characters.json")["data"]:
    colour = tuple(channel / 255 for channel in chara["color"])
    c = icons.frame(chara["icon"], 180, 180)
    with c.clip(c.box(0, 14)):
        c.fill(vertical(darken(colour, 0.55), lighten(colour, 0.25)))
        for x, y, radius in (18, 24, 9), (162, 40, 7), (160, 146, 10), (20, 136, 6):
            c.draw(sparkle(x, y, radius), fade(WHITE, 0.7))
        draw_bust(c, chara["skeleton"], 90, 78, 146)

    c = icons.frame(chara["icon"] + "_deformed", 160, 196)
    with c.layer(glow=(WHITE, 1.2)):
        draw_figure(c, chara["skeleton"], 80, 193, 160, chibi=True)
