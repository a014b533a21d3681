"""The shadow: shown up behind its host, and drawn out of them."""

from _shared import *

fx = Effect("mimic_abaku")


def draw_shadow(c):
    with c.layer(glow=(PURPLE, 10)):
        c.draw(
            "M0 -130 C150 -130 150 40 110 110 Q90 70 64 150 Q36 100 6 190 Q-30 100 -60 156 Q-84 76 -112 116 C-150 40 -150 -130 0 -130Z",
            vertical("#1c1038", "#3a1668"),
        )
        for flip in False, True:
            with c.at(flip=flip):
                c.stroke(
                    "M70 -104 C150 -170 200 -50 146 -34 C120 -30 118 -66 140 -70", "#e6d2b4", 24
                )
    for flip in False, True:
        with c.at(flip=flip):
            c.draw("M20 -14 L84 -46 C88 6 36 14 20 -14Z", ROSE, glow=(PINK, 8))
    c.draw("M-56 34 Q0 64 56 34 Q0 104 -56 34Z", PINK, glow=(PINK, 5))


shadow, wave = fx.picture(draw_shadow), ring(fx)
SMOKE = "#2a1050", "#5a22a0"

a = fx.animation("mimic_abaku", EXPOSURE)
a.cover(INK).fade({0: 0, 0.3: 0.9, HOST_APPEARS: 0.9, HOST_APPEARS + 0.3: 0})
a.drift(fx.glow, (0, -200), 22, (-700, 280, 1400, 200), SMOKE, 4.4)
looming = a.show(shadow).during(0.1, EXPOSURE, 0.3)
looming.scale({0: 0.6, HOST_APPEARS: 1.7, HOST_APPEARS + 0.4: 1}).rotate({1.4: 8, 2.2: 16, 3: 8})
looming.move(
    {HOST_APPEARS: (0, 0), HOST_APPEARS + 0.4: (390, -130), 2.4: (390, -150), EXPOSURE: (390, -130)}
)
shock_wave(a, wave, HOST_APPEARS, PINK)
a.flash(HOST_APPEARS, ROSE)
a.event(0.1, "se_heartbeat.mp3")
a.event(HOST_APPEARS, "enter_character")
a.event(HOST_APPEARS, "se_impact.mp3")

a = fx.animation("mimic_clean", CLEAN)
a.cover(INK).fade({SHADOW_LEAVES: 0, SHADOW_LEAVES + 0.2: 0.7, CLEAN: 1})
fleeing = a.show(shadow).fade({0.5: 0, 1.2: 0.95, SHADOW_LEAVES: 0.95, SHADOW_LEAVES + 0.15: 0})
fleeing.move({0.5: (0, 120), 1.6: (380, -130)}).scale(
    {0.5: 0.3, 1.6: 1, SHADOW_LEAVES: (0.8, 1.25)}
)
fleeing.rotate({1.4 + step * 0.06: 10 + 7 * (-1) ** step for step in range(17)})
a.burst(fx.glow, SHADOW_LEAVES, 20, 520, 1.4, SMOKE, 2, x=380, y=-130)
a.event(0.5, "se_sparkle.mp3")
a.event(SHADOW_LEAVES, "leave_character")
a.event(SHADOW_LEAVES, "se_kirakira_good.mp3")
