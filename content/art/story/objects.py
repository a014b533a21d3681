"""What can be tapped in each room: every object that a screenplay names, at half its size on screen."""

from _objects import LAYOUT, piece
from kit import screenplay
from kit.art import *

atlases = {room: Atlas(f"image/object/{room}/{room}.png") for room in LAYOUT}
episodes = screenplay.episodes().values()
folders = {room["roomId"]: room["imageDir"] for episode in episodes for room in episode.tables["rooms"]}
# One frame a picture: a room by the morning light shows the same things as by night.
objects = {found["image"].removesuffix(".png"): found for episode in episodes for found in episode.tables["objects"]}
for name, found in objects.items():
    room = folders[found["roomId"]]
    w, h, place, draw = piece(name, room, found["charaIds"])
    draw(atlases[room].frame(name, w, h, at=place))
