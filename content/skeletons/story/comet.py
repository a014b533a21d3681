"""Zalmenoa crosses the sky."""

from kit import night
from kit.skeleton import *

fx = Effect("comet", "spine_data/story")
comet = fx.picture(lambda c: night.comet(c, 0, 0, 1000, -164), 0.7)

a = fx.animation("play", 5)
a.show(comet).move({0: (-420, -250), 5: (620, 50)}, LINEAR).scale({0: 0.7, 5: 1.2}).during(
    0, 5, 0.8
)
a.event(0.4, "se_sparkle.mp3")
