"""One to three stars that land side by side and then shimmer."""

from _shared import *

fx = Effect("effect_rarity_star")
badge = fx.picture(
    lambda c: c.draw(star(0, 0, 34), vertical(CREAM, GOLD, ORANGE), WHITE, 3, glow=(GOLD, 5)), 1.5
)

for rarity in 1, 2, 3:
    first, loop = fx.animation(f"rarity{rarity}_first", 1), fx.animation(
        f"rarity{rarity}_loop", 1.8
    )
    places = [76 * (i - (rarity - 1) / 2) for i in range(rarity)]
    for i, x in enumerate(places):
        first.slam(badge, 0.18 * i, x=x)
        loop.show(badge, x).scale({0.2 * i: 1, 0.2 * i + 0.25: 1.18, 0.2 * i + 0.6: 1})
    for i, x in enumerate(places):
        first.burst(fx.spark, 0.18 * i + 0.12, 6, 80, 0.5, (GOLD, WHITE), 0.4, x=x)
