"""Eyelids that flutter and open."""

from _shared import *

fx = Effect("mabataki")
lid = fx.picture(lambda c: c.draw("M-900 -700 H900 V120 Q0 -140 -900 120Z", BLACK, blur=3), 0.15)

a = fx.animation("mabataki", 2.2)
OPENING = {0: -60, 0.35: -60, 0.75: 130, 1.0: -60, 1.15: -60, 1.5: 210, 1.65: 120, 2.2: 520}
for turn, side in (0, -1), (180, 1):
    a.show(lid, rotate=turn).move({time: (0, side * gap) for time, gap in OPENING.items()})
