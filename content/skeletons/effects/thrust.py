"""The call for an answer, and whether it struck home."""

from _shared import *

fx = Effect("thrust")
lines, wave = speed_lines(fx), ring(fx)
right = fx.picture(lambda c: c.neon(circle(0, 0, 150), CYAN, 40, 14), 0.7)
wrong = fx.picture(lambda c: c.neon("M-125 -125 L125 125 M125 -125 L-125 125", PINK, 44, 14), 0.7)


def word(text, colour, size):
    return fx.picture(lambda c: headline(c, text, colour, size, fit=1300), 0.8)


for kind, text, colour in ("evidence", "証拠をつきつけろ！", PINK), ("choice", "答えをえらべ！", CYAN):
    a = fx.animation(f"title_{kind}", 1.6)
    a.cover(fade(INK, 0.55)).during(0, 1.6)
    for height, paint in (2.3, colour), (2.14, NIGHT):
        band = a.show(fx.sheet, scale=(20, height), rotate=-5, colour=paint)
        band.scale({0: (1, 0), 0.2: 1, 1.4: 1, 1.6: (1, 0)})
    title = a.show(word(text, colour, 112), rotate=-5).during(0.05, 1.6)
    title.move({0.05: (1200, -105), 0.35: (30, -3), 1.35: (-30, 3), 1.6: (-900, 79)})

a = fx.animation("good_3choice", 1.2)
a.cover(fade(INK, 0.5)).during(0, 1.2)
shock_wave(a, wave, 0.15, CYAN)
a.slam(right, end=1.2)
a.burst(fx.spark, 0.2, 20, 480, colours=(GOLD, WHITE))

a = fx.animation("bad_3choice", 1.2)
a.cover(fade(INK, 0.5)).during(0, 1.2)
a.slam(wrong, end=1.2).move(
    {0.3 + step * 0.05: ((7 - step) * 3 * (-1) ** step, 0) for step in range(8)}
)

# In a trial the accused stays in sight, so the words keep low, just above the banner.
a = fx.animation("good", 2)
flicker(a.show(lines, colour=fade(WHITE, 0.7)), 2).during(0, 2)
shock_wave(a, wave, 0.1, GOLD)
a.slam(word("見破った！", GOLD, 150), 0.1, end=2, y=140, rotate=-5)
a.burst(fx.spark, 0.3, 24, 700, 1.2, (GOLD, WHITE), y=140)
a.flash(0, length=0.3)

a = fx.animation("bad", 2)
a.cover("#20084070").during(0, 2)
sinking = a.show(word("的はずれ……", PURPLE, 130), y=140).during(0.1, 2, 0.3)
sinking.move({0.1: (0, -70), 1.2: (0, 0)}, EASE_OUT).rotate({0.9: 0, 1.2: 7}, OVERSHOOT)
