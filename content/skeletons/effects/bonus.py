"""The pay for a part-time job, with or without a lottery ticket."""

from _shared import *

fx = Effect("bonus")
beams = sunburst(fx)
title = fx.picture(lambda c: headline(c, "おつかれさま！", GOLD, 100, fit=900))
purse = fx.picture(lambda c: c.emoji("💰", size=190, shadow=5))
ticket = fx.picture(lambda c: c.emoji("🎟", size=190, rotate=-12, shadow=5))
coin = fx.picture(lambda c: c.paste(medal(Canvas(56, 56), GOLD)))

for name, prizes in ("bonus1", [(purse, 0)]), ("bonus2", [(purse, -130), (ticket, 130)]):
    a = fx.animation(name, 2.2)
    light = a.show(beams, y=60, scale=2.2, colour=fade(GOLD, 0.6), additive=True)
    light.rotate({0: 0, 2.2: 40}, LINEAR).fade({0: 0, 0.4: 1})
    a.burst(coin, 0.35, 16, 460, 1.4, y=60)
    for i, (picture, x) in enumerate(prizes):
        a.show(picture, x, 60).scale({0.2 + 0.5 * i: 0, 0.6 + 0.5 * i: 1}, OVERSHOOT)
    a.slam(title, y=-150)
