"""The comet's dust, glittering as it sinks."""

from kit.skeleton import *

fx = Effect("stardust", "spine_data/story")
COLOURS = ICE, CYAN, ROSE, CREAM

fx.animation("first", 1).burst(fx.spark, 0, 26, 760, 1, COLOURS, 0.8, y=-160, additive=True)
a = fx.animation("loop", 5)
a.drift(fx.spark, (-50, 200), 30, (-760, -440, 1560, 640), COLOURS, 0.55, spin=120, additive=True)
a.drift(fx.glow, (-30, 120), 16, colours=COLOURS, size=0.2, additive=True)
