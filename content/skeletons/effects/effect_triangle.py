"""Neon triangles afloat."""

from _shared import *

fx = Effect("effect_triangle")
triangle = fx.picture(lambda c: c.stroke(star(0, 0, 30, 0.5, 3), WHITE, 4, glow=(WHITE, 3)))

fx.animation("endroll_loop", 7).drift(
    triangle, (0, -260), 18, (-780, -200, 1560, 640), FESTIVE, spin=240
)
fx.animation("present_reaction_normal", 1.6).burst(triangle, 0.05, 14, 360, 1.5, FESTIVE)
