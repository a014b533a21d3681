"""A sky of twinkling stars."""

from kit import night
from kit.skeleton import *

fx = Effect("night", "spine_data/story")
sky = Canvas(1560, 720).fill(vertical(INK, NIGHT, INDIGO))
night.stars(sky)
night.ridge(sky, 690, 90, INK)

a = fx.animation("loop", 3)
a.show(fx.picture(lambda c: c.paste(sky), 0.7), scale=1.01)
a.drift(fx.spark, (0, 0), 20, (-780, -360, 1560, 520), (WHITE, ICE), 0.4, additive=True)
