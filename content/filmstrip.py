#!/usr/bin/python3
"""Draws moments of every animation of built skeletons, a row each. Curves are taken as straight.

usage: filmstrip.py OUT.png SKELETON.json...
"""

import json
import math
import sys
from pathlib import Path

import numpy
from PIL import Image, ImageChops, ImageDraw

CELL = 312, 144
ZOOM = CELL[0] / 1560
MOMENTS = 0.12, 0.3, 0.5, 0.7, 0.92


def value_at(keys, time, default):
    if not keys:
        return numpy.array(default)
    values = numpy.array([key["value"] for key in keys], float).reshape(len(keys), -1)
    return numpy.array([numpy.interp(time, [key["time"] for key in keys], v) for v in values.T])


def matrix(position, degrees=0, scale=(1, 1)):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    turn = numpy.array([[cos, -sin, position[0]], [sin, cos, position[1]], [0, 0, 1]])
    return turn @ numpy.diag([*scale, 1])


def read_regions(path):
    regions = {}
    for kind, *fields in map(str.split, path.with_suffix(".atlas").read_text().splitlines()):
        if kind == "page":
            page = Image.open(path.with_name(fields[2]))
        else:
            x, y, w, h = map(int, fields[:4])
            regions[fields[4]] = page.crop((x, y, x + w, y + h))
    return regions


def draw_moment(skeleton, regions, animation, time):
    world = {None: matrix((CELL[0] / 2, CELL[1] / 2), 0, (ZOOM, ZOOM))}
    for bone in skeleton["bones"]:
        keys = animation["bones"].get(bone["name"], {})
        world[bone["name"]] = world[bone.get("parent")] @ matrix(
            bone["position"] + value_at(keys.get("translate"), time, [0, 0]),
            bone.get("rotation", 0) + value_at(keys.get("rotate"), time, [0])[0],
            bone["scale"] * value_at(keys.get("scale"), time, [1, 1]),
        )
    cell = Image.new("RGB", CELL, "#4a5080")
    for slot in skeleton["slots"]:
        keys, name = animation["slots"].get(slot["name"], {}), slot.get("attachment")
        for key in keys.get("attachment", []):
            name = key.get("value") if key["time"] <= time else name
        if not name or abs(numpy.linalg.det(world[slot["bone"]])) < 1e-9:
            continue
        shown = skeleton["skins"]["default"][slot["name"]][name]
        region = regions[shown["region"]]
        place = matrix(shown["position"], 0, numpy.divide(shown["size"], region.size))
        place = world[slot["bone"]] @ place @ matrix(numpy.divide(region.size, -2))
        layer = region.transform(
            CELL, Image.AFFINE, numpy.linalg.inv(place).flat[:6], Image.BILINEAR
        )
        tinted = numpy.asarray(layer) * value_at(keys.get("color"), time, [1, 1, 1, 1])
        layer = Image.fromarray(tinted.clip(0, 255).astype(numpy.uint8))
        colours = layer.convert("RGB")
        cell.paste(ImageChops.add(cell, colours) if slot.get("additive") else colours, mask=layer)
    return cell


def main(out, *paths):
    rows = []
    for path in map(Path, paths):
        skeleton, regions = json.loads(path.read_bytes()), read_regions(path)
        for name, animation in skeleton["animations"].items():
            times = (share * animation["duration"] for share in MOMENTS)
            rows.append([draw_moment(skeleton, regions, animation, time) for time in times])
            ImageDraw.Draw(rows[-1][0]).text((4, 2), ascii(f"{path.stem}: {name}"))
    sheet = Image.new("RGB", ((CELL[0] + 2) * len(MOMENTS), (CELL[1] + 2) * len(rows)))
    for y, row in enumerate(rows):
        for x, cell in enumerate(row):
            sheet.paste(cell, (x * (CELL[0] + 2), y * (CELL[1] + 2)))
    sheet.save(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
