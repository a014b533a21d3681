"""The icon of each kind of costume."""

from kit.art import *

icons = Atlas("image/costume_icon/costume_icon.png")
KINDS = ("acce", "🎀", PURPLE), ("costume", "👗", PINK), ("hair", "💇", BLUE)
for kind, emoji, colour in KINDS:
    c = icons.frame(f"{kind}_basic", 90, 90)
    c.draw(
        c.box(4, 20), vertical(darken(colour, 0.2), darken(colour, 0.6)), lighten(colour, 0.6), 3
    )
    c.emoji(emoji, size=66, shadow=1.5)
