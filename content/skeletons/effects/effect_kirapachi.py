"""Sparkles."""

from _shared import *

fx = Effect("effect_kirapachi")
love = fx.picture(lambda c: c.draw(heart(0, 0, 30), WHITE))
STARLIGHT = GOLD, WHITE, ICE

for name, count, area, size in [
    ("special_get_loop", 22, (-420, -280, 840, 500), 1),
    ("critical_card_loop", 9, (-60, -90, 120, 200), 0.7),
    ("text_q_lv_up_special_loop", 12, (-270, -40, 540, 100), 0.6),
]:
    fx.animation(name, 1.6).drift(fx.spark, (0, -30), count, area, STARLIGHT, size, spin=90)

fx.animation("question_turn", TURN).burst(fx.spark, 0.05, 14, 560, colours=(ICE, CYAN), size=0.8)
fx.animation("friend_pt_up", 1.4).burst(fx.spark, 0.2, 20, 460, 1.2, (ROSE, GOLD))

a = fx.animation("bonus", 2.2)
a.burst(fx.spark, 0.2, 26, 640, 1.3, FESTIVE, 1.3)
a.burst(fx.spark, 0.8, 18, 520, 1.3, STARLIGHT)

a = fx.animation("present_reaction_like", 2)
a.burst(love, 0.05, 14, 380, 1.8, (PINK, ROSE))
a.burst(fx.spark, 0.2, 16, 440, 1.6, STARLIGHT)
