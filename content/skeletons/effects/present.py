"""A wrapped gift, tossed from the player's side to the character in the middle of the room."""

from _shared import *

fx = Effect("present")
box = fx.picture(lambda c: c.emoji("🎁", 0, 0, 150))

a = fx.animation("present", 1.5)
flight = a.show(None).move({0: (420, 0), GIFT_LANDS: (0, 0)}, LINEAR)
gift = a.show(box, y=130, parent=flight)
gift.move({0: (0, 320), 0.45: (0, -190), GIFT_LANDS: (0, 0)})
gift.rotate({0: 200, GIFT_LANDS: 0}, EASE_OUT)
gift.scale({0: 1.7, GIFT_LANDS: 1, GIFT_LANDS + 0.1: (1.2, 0.85), GIFT_LANDS + 0.25: 1})
gift.during(0, 1.5)
a.burst(fx.spark, GIFT_LANDS, 12, 200, 0.7, FESTIVE, 0.7, y=130)
