"""Neon ink thrown at the screen."""

from _shared import *

fx = Effect("blood")
blot = splash(fx)
BLOTS = (-470, -130, 1.3), (500, 130, 1.5), (380, -220, 0.7), (-330, 220, 0.6)


def spatter(a, time, colour):
    for i, (x, y, size) in enumerate(BLOTS):
        sprite = a.show(blot, x, y, size, 80 * i, fade(colour, 0.8))
        if time is not None:
            start = time + 0.07 * i
            sprite.scale({start: 0, start + 0.14: 1}, EASE_OUT)


spatter(fx.animation("confirm", CONFIRM), 0.6, PINK)
for card, colour in CARDS.items():
    spatter(fx.animation(f"card_{card}_first", CARD_TURN), CARD_SHOWS, colour)
    spatter(fx.animation(f"card_{card}_loop", 4), None, colour)
