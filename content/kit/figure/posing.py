"""Figures drawn straight onto a canvas, for stills, room objects and icons.

`who` is a character's id or skeleton name; `variant` is "basic", "casual" or "festive".
"""

import dataclasses
import functools
import math
import runpy

import cairo

from ..output import CONTENT, read_json
from .figure import HEAD_SCALE, SLOTS, angles_in, shown_in

HEAD_HEIGHT = 285 * HEAD_SCALE


def cast_members():
    """The character records, without the guises that stand in for those not met yet."""
    return [chara for chara in read_json("json/characters.json")["data"] if not chara.get("isGuise")]


@functools.cache
def find_figure(who):
    names = {
        chara["charaId"]: chara["skeleton"] for chara in read_json("json/characters.json")["data"]
    }
    return runpy.run_path(str(CONTENT / f"skeletons/characters/{names.get(who, who)}.py"))["FIGURE"]


def draw_figure(
    c, who, x, y, height, pose="ノーマル", variant="basic", flip=False, rotate=0, chibi=False, **face
):
    """Stands on (x, y); `height` is that of an average figure. `face` overrides the pose's fields,
    as in `eyes="shut", mark=None`.
    """
    figure = find_figure(who)
    head = 2 if chibi else 1
    if chibi:
        off_the_floor = figure.hair.but(length=min(figure.hair.length, 170))
        figure = dataclasses.replace(figure, height=0.62, build=1.3, hair=off_the_floor)
    average = (figure.soles if chibi else 800) + HEAD_HEIGHT * head
    with c.at(x, y, height / average, rotate, flip), c.at(0, -figure.soles):
        _draw(c, figure, pose, face, variant, head)


def draw_bust(c, who, x, y, size, pose="ノーマル", variant="basic", flip=False, rotate=0, **face):
    """The head is `size` high and centred on (x, y); the body runs on below it."""
    with c.at(x, y, size / HEAD_HEIGHT, rotate, flip), c.at(0, HEAD_HEIGHT / 2):
        _draw(c, find_figure(who), pose, face, variant)


def _draw(c, figure, pose_name, face, variant, head_scale=1):
    """With the chin at (0, 0)."""
    pose = dataclasses.replace(figure.poses[pose_name], **face)
    angles, shown, skins = angles_in(pose), shown_in(pose), figure.skins()
    world = {None: cairo.Matrix(y0=-figure.chin)}
    for name, (parent, (x, y), scale) in figure.bones().items():
        if name == "head":
            y, scale = y + pose.nod, (HEAD_SCALE * head_scale,) * 2
        local = cairo.Matrix(x0=x, y0=y)
        local.rotate(math.radians(angles.get(name, 0)))
        local.scale(*scale)
        world[name] = local * world[parent]

    worn = skins["default"]
    for kind in "hair", "body", "accessory":
        worn |= skins[f"{kind}_{variant}"]
    for slot, bone in SLOTS:
        if shown[slot]:
            with c.at():
                c.ctx.transform(world[bone])
                worn[slot][shown[slot]](c)
