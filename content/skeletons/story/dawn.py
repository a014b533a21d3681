"""The sun comes up over the ridge."""

from kit import night
from kit.skeleton import *

fx = Effect("dawn", "spine_data/story")
sky = fx.picture(
    lambda c: c.draw(rect(-800, -380, 1600, 760), vertical("#4a78d0", ROSE, "#ffd9a0")), 0.1
)
hills = Canvas(1560, 240)
night.ridge(hills, 130, 100, INDIGO, seed=4)
night.ridge(hills, 200, 80, NIGHT)

a = fx.animation("play", 4.5)
a.cover(NIGHT)
a.show(sky).fade({0.3: 0, 3: 1})
for size, colour in (14, fade(ORANGE, 0.7)), (4, CREAM), (2.6, WHITE):
    a.show(fx.glow, scale=size, colour=colour, additive=True).move(
        {0: (0, 420), 3.6: (0, 70)}
    ).fade({0: 0, 2: 1})
a.show(fx.picture(lambda c: c.paste(hills), 0.7), y=244, scale=1.01)
a.cover(CREAM).fade({3.6: 0, 4.5: 1})
