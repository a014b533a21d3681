"""Small stand-alone pictures: tiles, masks, the touch ripple and the maker's logo."""

from kit import night
from kit.art import *

image("image/ui/black.png", 1560, 149).fill(vertical(fade(INK, 0.85), INK))

c = image("image/ui/tap_effect/tap_effect.png", 128, 128)
c.neon(circle(64, 64, 48), CYAN, 4, 4).stroke(circle(64, 64, 30), fade(PINK, 0.8), 2)
c.draw(sparkle(64, 64, 16), WHITE)

c = image("image/ui/mask/chara_icon_frame_mask.png", 80, 80)
c.draw(circle(40, 40, 35), WHITE)


def starry_tile(c, colour):
    for x, y, icon in (
        (87, 87, "star"),
        (262, 262, "nightlight"),
        (262, 87, "search"),
        (87, 262, "vpn_key"),
    ):
        with c.at(x, y, rotate=-20):
            c.icon(icon, 0, 0, 84, colour)
    for x in 0, 175, 350:
        for y in 0, 175, 350:
            c.draw(sparkle(x, y, 16), colour)


starry_tile(image("image/ui/repeat_tile/tilepattern_1.png", 350, 350), MIST)
starry_tile(image("image/ui/repeat_tile/tilepattern_2.png", 350, 350).fill("#241a5c"), "#352678")
c = image("image/ui/repeat_tile/line_wave.png", 32, 16)
c.stroke("M-16 8 q8 9 16 0 q8 -9 16 0 q8 9 16 0 q8 -9 16 0", PINK, 3)

c = image("image/ui/end_credit/vantor.jpg", 440, 130).fill(BLACK)
night.observatory(c, 84, 104, 0.36)
c.text("天文部工房", 296, 68, 46, font="serif", spacing=3)

c = Atlas("image/ui/friend_point/friend_point.png").frame("icon_chara1", 64, 64)
c.draw(heart(32, 33, 28), vertical(ROSE, PINK), WHITE, 2).icon("person", y=32, size=32)
