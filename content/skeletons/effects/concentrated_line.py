"""Speed lines around the judged."""

from _shared import *

fx = Effect("concentrated_line")

a = fx.animation("confirm", CONFIRM)
flicker(a.show(speed_lines(fx), colour=fade(WHITE, 0.6)), CONFIRM).during(0.5, CONFIRM)
