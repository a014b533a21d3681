"""Evidence, story images and the pieces of the puzzles."""

from _pictures import PICTURES, picture
from _props import *

SIZE = 370
ROOM_ONLY = "clock tube owl globe chart box cabinet books arrow board pumpkin bear cactus snowman gondola".split()

for name, draw in PROPS.items():
    if name not in ROOM_ONLY:
        c = image(f"image/item/{name}.png", SIZE, SIZE)
        c.draw(c.box(2, 24), radial("#4a58b0", NAVY), fade(CYAN, 0.5), 3)
        with c.at(c.cx, c.cy, 1.6), c.layer(shadow=6):
            draw(c)

for name, (_, spot) in PICTURES.items():
    whole = picture(name)
    c = image(f"image/item/{name}.png", SIZE, SIZE)
    with c.clip(c.box(2, 24)):
        c.paste(whole, scale=SIZE / 500)
    if spot:
        image(f"image/puzzle/{name}.png", 500, 500).paste(whole)
        # The spot lies over the picture, so it shows the same pixels and gives nothing away.
        c = image(f"image/puzzle/{name}_spot.png", 500, 500)
        with c.clip(spot):
            c.paste(whole)

c = image("image/ui/image_match/dials.png", 720, 250)
solid(c, c.box(4, 20), DARK_WOOD).stroke(c.box(12, 14), BRASS, 3)
for place, x in enumerate((-238, -78, 78, 238), 1):
    c.text(str(place), c.cx + x, 52, 34, BRASS, font="serif")
for x in -158, 0, 158:
    c.icon("chevron_right", c.cx + x, 52, 36, BRASS)

presents = Atlas("image/present_icon/present_icon.png")
for name, character in dict(puzzle="🧩", tea="🫖", dumpling="🥟", cake="🍰", book="📕", wrench="🔧", honey="🍯", yoyo="🪀",
                            telescope="🔭", paints="🎨", score="🎼", coffee="☕", bouquet="💐", sheep="🐑").items():
    presents.frame(name, 124, 124).emoji(character, size=104, glow=(fade(WHITE, 0.8), 2.5))
with presents.frame("candy", 124, 124).at(62, 61, 0.6) as c:
    candy(c)
