"""The backgrounds of the dialogue, the investigations and the club room."""

from _places import PLACES, painted
from kit.art import *

for name in PLACES:
    image(f"image/bg/{name}.jpg", 1560, 720).paste(painted(name))

# A club-room background without a picture of its own is drawn on this one when a present is given.
image("image/bg/main_bar.jpg", 1560, 720).paste(painted("club_room"))
