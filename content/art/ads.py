"""The shops of the game's own town, as the sponsors of the local ad plugin and the ad pages."""

from kit.art import *

SPONSORS = {
    "sweets": ("🍬", "こんぺい堂", "星のかけらを、ひと粒どうぞ。", PINK),
    "coffee": ("☕", "喫茶 月あかり", "夜ふかしの推理に、深煎りを。", ORANGE),
    "telescope": ("🔭", "ほしみ光学", "見えないものが、見えてくる。", BLUE),
}
BOOKSHOP = ("📚", "古書 ふくろう堂", "謎のつづきは、この棚に。", GREEN)


def backdrop(path, width, height, colour):
    c = image(path, width, height).fill(diagonal(darken(colour, 0.75), darken(colour, 0.35)))
    return c.stroke(c.box(1), colour, 2).text("広告", width - 26, height - 16, 14, MIST)


def banner(path, emoji, name, slogan, colour):
    c = backdrop(path, 640, 100, colour).emoji(emoji, 70, 50, 62)
    c.text(name, 134, 35, 30, align="left").text(slogan, 134, 72, 20, CREAM, align="left")


def poster(path, width, height, emoji, name, slogan, colour):
    c = backdrop(path, width, height, colour)
    x, unit = width / 2, height / 500
    c.draw(circle(x, 185 * unit, 125 * unit), fade(CREAM, 0.92), glow=(colour, 24))
    c.emoji(emoji, x, 185 * unit, 150 * unit)
    for dx, y, size in (-200, 110, 22), (190, 80, 14), (215, 250, 26), (-175, 280, 12):
        c.draw(sparkle(x + dx * unit, y * unit, size * unit), YELLOW)
    c.text(name, x, 375 * unit, 52 * unit, shadow=4).text(slogan, x, 438 * unit, 26 * unit, CREAM)


for key, sponsor in SPONSORS.items():
    banner(f"image/ads/{key}_banner.jpg", *sponsor)
    poster(f"image/ads/{key}_rectangle.jpg", 600, 500, *sponsor)
    poster(f"image/ads/{key}_screen.jpg", 920, 540, *sponsor)
banner("server/ads/banner.jpg", *BOOKSHOP)
poster("server/ads/rectangle.jpg", 600, 500, *BOOKSHOP)
