"""Each character's portrait, and the small big-headed figure that stands for them in lists."""

from kit.art import *
from kit.figure import draw_bust, draw_figure

icons = Atlas("image/chara_icon/chara_icon.png")


def draw_stranger(c, x, y):
    """A head and shoulders that could be anybody's."""
    c.draw(circle(x, y + 108, 70), INK).draw(circle(x, y, 48), INK)
    c.text("?", x=x, y=y, size=64)


for chara in read_json("json/characters.json")["data"]:
    colour = tuple(channel / 255 for channel in chara["color"])
    c = icons.frame(chara["icon"], 180, 180)
    with c.clip(c.box(0, 14)):
        c.fill(vertical(darken(colour, 0.55), lighten(colour, 0.25)))
        for x, y, radius in (18, 24, 9), (162, 40, 7), (160, 146, 10), (20, 136, 6):
            c.draw(sparkle(x, y, radius), fade(WHITE, 0.7))
        if chara.get("isGuise"):
            draw_stranger(c, 90, 76)
        else:
            draw_bust(c, chara["skeleton"], 90, 78, 146)

    c = icons.frame(chara["icon"] + "_deformed", 160, 196)
    with c.layer(glow=(WHITE, 1.2)):
        if chara.get("isGuise"):
            draw_stranger(c, 80, 90)
        else:
            draw_figure(c, chara["skeleton"], 80, 193, 160, chibi=True)
