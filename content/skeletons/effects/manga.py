"""Speed lines around a discovery."""

from _shared import *

fx = Effect("manga")

a = fx.animation("text_mimic_creaking", CREAKING)
flicker(a.show(speed_lines(fx), colour=fade(WHITE, 0.7)), CREAKING).during(0.1, CREAKING)
a.flash(0.3, fade(WHITE, 0.6), 0.3)
