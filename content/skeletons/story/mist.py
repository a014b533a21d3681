"""Low mist creeping by."""

from kit.skeleton import *

fx = Effect("mist", "spine_data/story")

a = fx.animation("loop", 10)
a.drift(fx.glow, (260, -20), 16, (-960, 80, 1700, 280), [fade(MIST, 0.3)], 7)
