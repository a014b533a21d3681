"""Flares, rays and rings of light."""

from _shared import *

fx = Effect("effect_light")
beams, wave = sunburst(fx), ring(fx)


def flare(a, time, colour):
    streak = a.show(fx.glow, scale=(22, 1.6), colour=fade(colour, 0.8), additive=True)
    streak.scale({time: (0, 2), time + 0.6: (1, 0.3)}, EASE_OUT).during(time, time + 0.7, 0.05)
    shock_wave(a, wave, time, colour)


for name, duration, time, colour in [
    ("text_start", START, 0.35, CYAN),
    ("text_yes", VERDICT, 0.15, CYAN),
    ("text_no", VERDICT, 0.15, PINK),
    ("text_miss", MISS, 0.15, RED),
    ("question_turn", TURN, 0.05, PURPLE),
]:
    flare(fx.animation(name, duration), time, colour)

a = fx.animation("mimic_clean", CLEAN)
light = a.show(beams, y=-60, scale=4.5, colour=fade(CYAN, 0.55), additive=True).rotate(
    {0: 0, CLEAN: 50}, LINEAR
)
light.scale({0.5: 0.1, SHADOW_LEAVES: 1}, EASE_IN).fade({0.5: 0, SHADOW_LEAVES: 1, CLEAN - 0.6: 0})
a.drift(fx.spark, (0, -420), 26, (-520, 0, 1040, 400), (ICE, WHITE), additive=True)
flare(a, SHADOW_LEAVES, ICE)
a.flash(SHADOW_LEAVES - 0.04, length=0.7)

a = fx.animation("fukubiki", 4)
a.show(beams, scale=4, colour=fade(GOLD, 0.3), additive=True).rotate({0: 0, 4: 70}, LINEAR).during(
    0.6, 4, 1
)
