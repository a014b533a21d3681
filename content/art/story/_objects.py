"""What can be tapped in each room, where it stands and how it is drawn, at half its size on screen."""

from _pictures import picture
from _props import *

# thing: (x, y, size on screen[, width as a share of the size])
LAYOUT = {
    "living": dict(clock=(1010, 310, 340, 0.36), tube=(570, 250, 130), owl=(565, 420, 210, 0.8), cup=(855, 470, 64),
                   asleep=(1250, 410), standing=(370, 1230)),
    "kitchen": dict(pumpkin=(1020, 326, 100), pot=(650, 320, 110), tray=(840, 340, 120), medkit=(840, 326, 120), openmedkit=(840, 326, 120),
                    candy=(845, 446, 92), standing=(370,)),
    "library": dict(globe=(1290, 450, 190), box=(1020, 390, 120), openbox=(1020, 380, 120), cabinet=(610, 440, 200), books=(780, 262, 150),
                    arrow=(780, 340, 250, 0.76), feather=(780, 510, 100), standing=(370,)),
    "bedroom": dict(bear=(1290, 382, 106), sachet=(1366, 386, 104), standing=(820,),
                    asleep=dict(yuzu=(280, 396), mimi=(600, 396), koharu=(1050, 396))),
    "greenhouse": dict(cactus=(1310, 460, 170), flower=(800, 380, 230), latch=(330, 330, 90), timer=(1080, 210, 150),
                       stool=(1080, 490, 140), asleep=(520, 430), standing=(560,)),
    "dome": dict(chart=(330, 250, 200), logbook=(330, 424, 100), violin=(1020, 510, 170), gramophone=(1270, 390, 210),
                 asleep=dict(ritsu=(650, 440), souma=(540, 440), kurobe=(1010, 440))),
    "station": dict(gondola=(1060, 300, 280), board=(490, 420, 220), snowman=(780, 460, 180)),
    "secret": dict(portrait=(330, 240, 160), diary=(1200, 384, 104), asleep=SECRET_SLEEPER),
}
STANDING_Y = 366


def framed_portrait(c):
    solid(c, rect(-94, -94, 188, 188, 4), BRASS)
    c.paste(picture("portrait"), 0, 0, 0.33)


PIECES = PROPS | {"portrait": framed_portrait}


def piece(name, room, people):
    """The frame of the object whose image is `name`.png in the pictures of `room`: its width, height, centre on
    the room's picture, and what draws it on a canvas of that size."""
    layout, thing = LAYOUT[room], name.split("_")[-1]
    if not people:
        x, y, size, *width = layout[thing]
        w, h = round(size * (width[0] if width else 1) / 2) + 12, size // 2 + 12

        def prop(c):
            with c.at(c.cx, c.cy, size / 400), c.layer(glow=(fade(ICE, 0.8), 2)):
                PIECES[thing](c)

        return w, h, (x, y), prop
    if thing == "asleep":
        # A room with several beds, or sleepers, says whose is where: bedroom_mimi_asleep
        beds = layout[thing]
        place = beds[name.split("_")[1]] if isinstance(beds, dict) else beds
        # Those asleep in the guest room wear the gauze masks that put them to sleep.
        return 170, 104, place, lambda c: sleeper(c, people[0], masked=room == "bedroom")
    # room_skeleton_1, or room_skeleton_festive_1 for somebody in costume
    outfit = name.split("_")[2] if name.count("_") == 3 else "basic"

    def standing(c):
        c.draw(ellipse(c.cx, 196, 34, 6), fade(INK, 0.5))
        draw_figure(c, people[0], c.cx, 197, 156, variant=outfit, chibi=True)

    return 124, 204, (layout["standing"][int(thing) - 1], STANDING_Y), standing
