"""Covers: the chapters, the lottery boxes and the fanbook."""

from kit import night
from kit.art import *


def sky(c, colour, seed):
    c.fill(vertical(INK, darken(colour, 0.6), colour))
    night.stars(c, 70, seed)


def mountains(c, colour, seed):
    night.ridge(c, c.h * 0.86, 44, darken(colour, 0.55), seed)
    night.ridge(c, c.h * 0.95, 30, INK, seed + 20)


# The comet draws nearer with every chapter.
chapters = Atlas("image/ui/chapter_select/chapter_select.png")
MOTIFS = zip("🚡🛌🗝🎻⏳🌙🔭🕯", (BLUE, PURPLE, GREEN, RED, CYAN, PURPLE, PINK, ORANGE))
for number, (emoji, colour) in enumerate(MOTIFS, 1):
    c = chapters.frame(f"thumbnail_chapter{number}", 240, 350, at=(780, 340))
    with c.clip(c.box(7, 16)):
        sky(c, colour, number)
        night.comet(c, 90 + 12 * number, 44 + 4 * number, 110 + 20 * number)
        mountains(c, colour, number)
        night.haze(c, 120, 190, 130, 130, lighten(colour), 0.8)
        c.emoji(emoji, y=190, size=140, shadow=5)
    c.neon(c.box(7, 16), colour, 3, 2.3)

boxes = Atlas("image/ui/fukubiki/fukubiki.png")
for seed, (name, title, note, prizes, colour) in enumerate(
    (
        ("normal", "星空ふくびき", "衣装やおみやげが当たる！", "🎀🎁👗", BLUE),
        ("normal2", "月夜のふくびき", "みんなの私服を集めよう！", "🧢👕👟", PURPLE),
        ("normal3", "彗星ふくびき", "とっておきの品が勢ぞろい！", "🧸👑🍰", PINK),
        ("halloween2019", "ハロウィンふくびき", "仮装の衣装が登場！", "🦇🎃👻", ORANGE),
    )
):
    c = boxes.frame(f"fukubiki_{name}", 456, 322)
    sky(c, colour, seed)
    c.paste(rays(Canvas(520, 520), lighten(colour, 0.5)), y=175, alpha=0.7)
    for emoji, x, size, tilt in zip(prizes, (90, 228, 366), (96, 140, 96), (-14, 0, 14)):
        c.emoji(emoji, x, 178, size, tilt, shadow=4)
    c.paste(headline(Canvas(450, 84), title, colour), y=54)
    c.draw(rect(0, 266, 456, 44), fade(INK, 0.75)).text(note, y=288, size=25, fill=YELLOW)



def fanbook_cover(c):
    sky(c, PINK, 8)
    night.comet(c, 200, 176, 260)
    mountains(c, PINK, 3)
    night.observatory(c, 136, 376, 0.52)
    c.draw(rect(0, 374, 260, 42), INK).text("天文部 特別編集", 136, 395, 18, GOLD, spacing=2)
    c.neon_text("ザルメノア", 136, 54, 41, PINK, font="serif").text("ファンブック", 136, 102, 24, ICE, spacing=3)
    c.draw(rect(0, 0, 14, 416), horizontal(fade(INK, 0.8), fade(WHITE, 0.25))).stroke(c.box(1), GOLD, 2)


fanbooks = Atlas("image/ui/fanbook/fanbook.png")
fanbook_cover(fanbooks.frame("thumbnail_fanbook1", 260, 416))
# The same cover without its colours, for a book that the player does not own yet.
c = fanbooks.frame("thumbnail_fanbook1_locked", 260, 416)
fanbook_cover(c)
c.draw(c.box(), "#808080", blend="hsl_saturation")
