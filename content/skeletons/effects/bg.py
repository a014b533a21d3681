"""What lies behind a drawn card."""

from _shared import *

fx = Effect("bg")
beams = sunburst(fx)

for card, colour in CARDS.items():
    light = {"y": -40, "scale": 4, "colour": fade(colour, 0.6), "additive": True}
    a = fx.animation(f"card_{card}_first", CARD_TURN)
    a.cover(INK).fade({0: 0, 0.3: 1})
    a.show(beams, **light).scale({CARD_SHOWS: 0, CARD_SHOWS + 0.5: 1}, EASE_OUT)
    a = fx.animation(f"card_{card}_loop", 4)
    a.cover(INK)
    a.show(beams, **light).rotate({0: 0, 4: 22.5}, LINEAR)
