"""Snow on the wind."""

from kit.skeleton import *

fx = Effect("snow", "spine_data/story")
flake = fx.picture(lambda c: c.draw(circle(0, 0, 8), radial(WHITE, WHITE, "#fff0")))

a = fx.animation("loop", 4)
a.drift(flake, (-260, 420), 46, (-680, -520, 1720, 620), size=0.7)
a.drift(flake, (-460, 760), 20, (-560, -640, 1800, 520), size=1.4)
