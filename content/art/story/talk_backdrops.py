"""What stands behind a talk in an investigation: the room's picture with the things lying in it, drawn where and
as the room shows them, but without the people standing there."""

from _objects import piece
from _places import painted
from kit import screenplay
from kit.art import *

backdrops = {name: made for episode in screenplay.episodes().values() for name, made in episode.backdrops.items()}
for name, (picture, room, things) in backdrops.items():
    c = image(f"image/bg/{name}", 1560, 720).paste(painted(picture.removesuffix(".jpg")))
    for thing, people in things:
        w, h, (x, y), draw = piece(thing.removesuffix(".png"), room, people)
        drawn = Canvas(w, h)
        draw(drawn)
        c.paste(drawn, x, y, scale=2)
