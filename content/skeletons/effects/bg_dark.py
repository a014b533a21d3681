"""The darkness behind an announcement, or around it where it lies on top."""

from _shared import *

fx = Effect("bg_dark")
vignette = fx.picture(
    lambda c: c.draw(
        rect(-800, -380, 1600, 760), radial(CLEAR, (0.5, fade(INK, 0.05)), fade(INK, 0.9))
    ),
    0.2,
)

for name, duration in (
    ("text_start", START),
    ("text_yes_no", VERDICT),
    ("question_turn", TURN),
    ("text_mimic_creaking", CREAKING),
):
    a = fx.animation(name, duration)
    a.cover(fade(INK, 0.6)).during(0, duration)
    a.show(fx.sheet, scale=(20, 2.8), colour=fade(INK, 0.7)).scale(
        {0: (1, 0), 0.25: 1}, EASE_OUT
    ).during(0, duration)

fx.animation("text_miss", MISS).cover("#40081ca0").during(0, MISS)
fx.animation("text_gemeover", 2.6).cover(fade(INK, 0.92)).fade({0: 0, 1: 1})
fx.animation("dark_loop", 1).cover(fade(INK, 0.85))

for name, duration in (
    ("mimic_clean", CLEAN),
    ("mimic_abaku", EXPOSURE),
    ("present_reaction_like", 2),
    ("present_reaction_normal", 1.6),
):
    fx.animation(name, duration).show(vignette).during(0, duration, 0.4)
