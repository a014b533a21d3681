"""Falling confetti."""

from _shared import *

fx = Effect("effect_confetti")
paper = fx.picture(lambda c: c.draw(slanted(-12, -7, 24, 14, 4), WHITE))

fx.animation("endroll_loop", 5).drift(
    paper, (60, 620), 56, (-820, -520, 1600, 420), FESTIVE, spin=900
)
