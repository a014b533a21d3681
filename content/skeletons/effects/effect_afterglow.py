"""The rays behind a prize."""

from _shared import *

fx = Effect("effect_afterglow")
beams = sunburst(fx)

a = fx.animation("special_get_loop", 4)
# A lap turns the rays by a whole number of their gaps.
a.show(beams, scale=3.2, colour=fade(GOLD, 0.55), additive=True).rotate({0: 0, 4: 45}, LINEAR)
a.show(beams, scale=2.4, colour=fade(PINK, 0.4), additive=True).rotate({0: 0, 4: -22.5}, LINEAR)

a = fx.animation("present", 1.5)
glow = a.show(beams, y=130, scale=1.4, colour=fade(GOLD, 0.6), additive=True)
glow.rotate({GIFT_LANDS: 0, 1.5: 30}, LINEAR).during(GIFT_LANDS, 1.5)
