"""Full-screen backdrops behind menus and results."""

from kit import night
from kit.art import *


def backdrop(name, *sky):
    return image(f"image/ui/bg/{name}.jpg", 1560, 720).fill(vertical(*sky))


def star_chart(c, colour):
    """The rings and hour lines of a planisphere."""
    for radius in 170, 300, 316, 470, 640, 656:
        c.stroke(circle(780, 360, radius), fade(colour, 0.16), 2)
    for angle in range(0, 360, 15):
        c.stroke(line(polar(780, 360, 316, angle), polar(780, 360, 900, angle)), fade(colour, 0.09))


c = backdrop("bg_chapter_select", INK, NAVY, "#46277f")
night.haze(c, 300, 620, 700, 320, PINK, 0.3)
night.haze(c, 1300, 160, 600, 300, BLUE, 0.35)
night.stars(c, 360, 2)
night.ridge(c, 690, 80, fade(INK, 0.6), 2)
night.ridge(c, 720, 60, INK, 6)

for name, colour in {"bg_blue": BLUE, "bg_red": RED, "cardselection": PURPLE}.items():
    c = backdrop(name, INK, darken(colour, 0.75), INK)
    night.haze(c, 780, 360, 900, 460, colour, 0.45)
    star_chart(c, lighten(colour))
    night.stars(c, 140, 3)

c = backdrop("survey", NIGHT, NAVY, NIGHT)
for offset in range(0, 1560, 30):
    colour = fade(CYAN, 0.05 if offset % 150 else 0.14)
    c.draw(union(rect(offset, 0, 1, 720), rect(0, offset, 1560, 1)), colour)
c.draw(rect(-200, -200, 1960, 1120), radial(CLEAR, (0.5, CLEAR), INK))
