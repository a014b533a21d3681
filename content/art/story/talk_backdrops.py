"""A room's picture with the sleepers and things lying in it, drawn where and as the room's investigations show
them: behind a talk in an investigation, without the people standing there, and behind a story page that names
what lies there."""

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
