"""The chosen card rises and turns over."""

from _shared import *

fx = Effect("cardselection")


def face(c, emblem, name, colour):
    c.draw(rect(-135, -205, 270, 410, 20), diagonal(darken(colour, 0.4), NAVY, INK), GOLD, 7)
    c.stroke(rect(-119, -189, 238, 378, 10), GOLD, 2)
    c.draw(circle(0, -40, 100), radial(fade(colour, 0.9), fade(colour, 0.15)), GOLD, 2)
    if name:
        c.emoji(emblem, 0, -40, 150).neon_text(name, 0, 124, 76, colour, font="serif")
    else:
        c.draw(star(0, -40, 104, 0.22, 8), vertical(CREAM, GOLD)).draw(
            circle(0, -40, 34), INK, GOLD, 3
        )
        c.icon("visibility", 0, -40, 48, PINK)


back = fx.picture(lambda c: face(c, None, None, PURPLE))
wave = ring(fx)

for (card, colour), look in zip(CARDS.items(), [("🐑", "羊"), ("🦉", "梟")]):
    front = fx.picture(lambda c: face(c, *look, colour))
    a = fx.animation(f"card_{card}_first", CARD_TURN)
    turning = a.show(back, 0, -40).move({0: (-4, 92), 0.7: (0, 0)})
    turning.scale({0: 0.42, 0.7: 1, 0.8: 1, CARD_SHOWS: (0, 1.08)}).fade(
        {0: 1, CARD_SHOWS: 0}, STEPPED
    )
    a.show(front, 0, -40).scale({CARD_SHOWS: (0, 1.08), CARD_SHOWS + 0.3: 1}, OVERSHOOT)
    shock_wave(a, wave, CARD_SHOWS, colour, y=-40)
    a.burst(fx.spark, CARD_SHOWS, 22, 560, colours=(colour, WHITE), y=-40)
    a.event(CARD_SHOWS, "se_kiran.mp3")
    a = fx.animation(f"card_{card}_loop", 4)
    a.show(front, 0, -40).move({0: (0, 0), 2: (0, -12), 4: (0, 0)})
    a.drift(fx.spark, (0, -80), 12, (-260, -220, 520, 440), (colour, WHITE), 0.7)
