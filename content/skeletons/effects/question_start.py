"""The lantern is lit and the questioning begins."""

from _shared import *

fx = Effect("question_start", "spine_data/ui")
title = fx.picture(lambda c: headline(c, "尋問開始", PINK, 180, fit=1300, font="serif"))
link = fx.picture(lambda c: c.neon(union(ellipse(0, 0, 46, 24), line((34, 0), (86, 0))), CYAN, 9))

a = fx.animation("animation", 2.4)
a.cover(fade(INK, 0.8)).during(0, 2.4, 0.25)
for side in -1, 1:
    chain = a.show(None, rotate=16 * side).move({0.1: (side * 2000, 573), 0.6: (0, 0)}, EASE_OUT)
    for place in range(-8, 8):
        a.show(link, 120 * place, parent=chain).during(0, 2.4, 0.25)
shock_wave(a, ring(fx), 0.75, PINK)
a.slam(title, 0.6, end=2.4)
a.burst(fx.spark, 0.8, 22, 720, 1.2, (PINK, ICE))
a.event(0.7, "se_impact.mp3")
