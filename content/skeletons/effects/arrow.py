"""The way a bond has moved."""

from _shared import *

fx = Effect("arrow")
arrow = fx.picture(
    lambda c: c.draw(
        "M0 -46 L40 0 H18 V42 H-18 V0 H-40Z", vertical(WHITE, "#fff6"), glow=(WHITE, 3)
    )
)

for name, colour, turn, travel in ("friend_pt_up", PINK, 0, -1), ("friend_pt_down", BLUE, 180, 1):
    a = fx.animation(name, 1.6)
    for i, x in enumerate((-340, 340, -270, 270)):
        start = 0.15 * i
        sprite = a.show(arrow, x, 0, 1 - 0.3 * (i // 2), turn, colour)
        sprite.move({start: (0, -70 * travel), start + 1: (0, 50 * travel)}, EASE_OUT).during(
            start, start + 1.1
        )
