"""A spray of light."""

from _shared import *

fx = Effect("effect_splash_light")

for name, duration, colours in ("text_start", START, (CYAN, WHITE)), (
    "text_mimic_creaking",
    CREAKING,
    (GOLD, PINK),
):
    a = fx.animation(name, duration)
    a.burst(fx.glow, 0.35, 18, 800, 1.2, colours, 0.7, additive=True)
    a.burst(fx.spark, 0.35, 22, 700, 1.3, colours, additive=True)
