"""The lottery drum turns, and a ball rolls out in the colour of the prize's rarity."""

from _shared import *

fx = Effect("fukubiki")
WOOD = "#b8683c"


def draw_drum(c):
    corners = [polar(0, 0, 190, 45 * i + 22.5) for i in range(8)]
    for i, corner in enumerate(corners):
        c.draw(polygon((0, 0), corner, corners[i - 1]), (PINK, darken(PINK, 0.25))[i % 2], GOLD, 3)
        c.draw(star(*polar(0, 0, 128, 45 * i), 20), CREAM)
    c.stroke(polygon(*corners), vertical(CREAM, GOLD, ORANGE), 14)


def draw_crank(c):
    c.stroke(line((0, 0), (110, 0)), MIST, 16, outline=(NIGHT, 11))
    c.draw(circle(0, 0, 28), vertical(CREAM, GOLD), NIGHT, 3)
    c.draw(circle(110, 0, 24), vertical(ICE, CYAN), NIGHT, 3)


def draw_stand(c):
    c.stroke("M-120 270 L0 0 L120 270", WOOD, 26, outline=(darken(WOOD, 0.6), 17))
    c.draw(rect(-230, 262, 700, 36, 12), vertical(lighten(WOOD), WOOD), darken(WOOD, 0.6), 4)
    c.draw("M230 232 H450 L432 262 H248Z", vertical(INDIGO, NAVY), CYAN, 3)


def draw_ball(c, colours):
    c.draw(circle(0, 0, 30), diagonal(*colours), WHITE, 2)
    c.draw(ellipse(-10, -12, 10, 7), fade(WHITE, 0.85))


drum, crank, stand = map(fx.picture, (draw_drum, draw_crank, draw_stand))
beams, wave = sunburst(fx), ring(fx)
AXLE = -90, -50
BALLS = (WHITE, CYAN, BLUE), (CREAM, GOLD, ORANGE), (PINK, YELLOW, CYAN, PURPLE)

for rarity, colours in enumerate(BALLS, 1):
    a = fx.animation(f"rarity{rarity}", 4)
    for part in drum, stand, crank:
        sprite = a.show(part, *AXLE)
        if part is not stand:
            sprite.rotate({0.2: 0, 2.2: 900})
    light = a.show(beams, colour=colours[1], scale=1.5 + rarity, additive=True)
    light.scale({3.1: 0, 3.5: 1}, EASE_OUT).rotate({3.1: 0, 4: 25}, LINEAR)
    ball = a.show(fx.picture(lambda c: draw_ball(c, colours), 3)).fade({2.1: 0, 2.2: 1})
    ball.move(
        {
            2.1: (60, 50),
            2.4: (190, 154),
            2.55: (230, 120),
            2.7: (260, 154),
            2.9: (260, 154),
            3.3: (0, 0),
        }
    )
    ball.scale({2.9: 1, 3.3: 4})
    shock_wave(a, wave, 3.25, colours[1])
    a.burst(fx.spark, 3.25, 10 * rarity, 640, 0.75, colours)
    a.event(2.4, "se_don.mp3")
    a.event(3.25, "se_kiran.mp3")
