"""Ghostly flames around a count of turns."""

from _shared import *

fx = Effect("effect_fireball")
FLAME = "M4 -70 C-6 -36 36 -24 32 12 C28 46 -28 46 -32 12 C-34 -6 -22 -14 -22 -30 Q-12 -24 -12 -14 Q-18 -48 4 -70Z"
flame = fx.picture(lambda c: c.draw(FLAME, vertical("#fff4", WHITE), glow=(WHITE, 8)))

for name, duration, colour in ("question_turn", TURN, CYAN), ("text_miss", MISS, RED):
    a = fx.animation(name, duration)
    for i, x in enumerate((-380, 380, -500, 500, -620, 620)):
        fire = a.show(
            flame, x, 30 * (i // 2 % 2), 1.2 - i // 2 * 0.25, colour=colour, additive=True
        )
        fire.move({0: (0, 40), duration: (0, -30)}, EASE_OUT).during(0.05 * i, duration, 0.2)
        fire.scale({step / 8: (1, 1 + 0.14 * ((step + i) % 2)) for step in range(10)})
