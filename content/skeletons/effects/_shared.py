"""The timing and the pictures that skeletons playing together have in common."""

from kit.skeleton import *

CLEAN = 4.2  # The purification...
SHADOW_LEAVES = 2.4  # ...and when its host is freed.
EXPOSURE = 3.6
HOST_APPEARS = 1.0
CARD_TURN = 2.0
CARD_SHOWS = 1.0
VERDICT = 1.3
MISS = 1.2
TURN = 1.2
START = 2.0
CREAKING = 2.0
CONFIRM = 2.4
GIFT_LANDS = 0.75

CARDS = {"sheep": PINK, "owl": CYAN}
FESTIVE = PINK, CYAN, GOLD, WHITE, PURPLE


def sunburst(fx):
    """White rays, 400 across."""
    return fx.picture(lambda c: c.paste(rays(Canvas(400, 400), WHITE, 16)))


def ring(fx):
    """200 across."""
    return fx.picture(lambda c: c.stroke(circle(0, 0, 100), WHITE, 4, glow=(WHITE, 6)), 1.5)


def shock_wave(a, picture, time, colour, reach=7, **place):
    wave = a.show(picture, colour=colour, additive=True, **place)
    wave.scale({time: 0.2, time + 0.7: reach}, EASE_OUT).fade(
        {time: 0, time + 0.03: 1, time + 0.7: 0}
    )


def speed_lines(fx):
    """White lines that rush towards the middle of the screen."""

    def draw(c):
        between = random.Random(3).uniform
        for angle in range(0, 360, 3):
            angle += between(-1, 1)
            spread = between(0.2, 0.9)
            edge = polar(0, 0, 900, angle - spread), polar(0, 0, 900, angle + spread)
            c.draw(polygon(polar(0, 0, between(400, 660), angle), *edge), WHITE)

    return fx.picture(draw, 0.4)


def flicker(sprite, duration):
    """Jumps to another angle every few frames."""
    return sprite.rotate({step * 0.07: step * 67 for step in range(int(duration / 0.07))}, STEPPED)


def splash(fx):
    """A white blot of ink, about 300 across."""

    def draw(c):
        between = random.Random(5).uniform
        c.draw(circle(0, 0, 70), WHITE)
        for angle in range(0, 360, 19):
            reach, size = between(70, 150), between(5, 14)
            c.draw(
                polygon(
                    polar(0, 0, 62, angle - 14),
                    polar(0, 0, reach, angle),
                    polar(0, 0, 62, angle + 14),
                ),
                WHITE,
            )
            c.draw(circle(*polar(0, 0, reach - 4, angle), size), WHITE)
            c.draw(circle(*polar(0, 0, reach + between(20, 50), angle + 6), size / 2), WHITE)

    return fx.picture(draw)
