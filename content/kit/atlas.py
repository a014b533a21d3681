"""Pictures that become files: stand-alone images and packed atlases."""

import io
import math
import posixpath
import re

import numpy
from PIL import Image, ImageFilter

from . import output
from .canvas import Canvas

PADDING = 2


def _straight_pixels(canvas):
    """Clear pixels take their neighbours' colour, or filtering would leave a dark fringe."""
    picture = canvas.to_image()
    pixels = numpy.array(picture)
    clear = pixels[..., 3] == 0
    if clear.any():
        spread = picture.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
        pixels[clear, :3] = numpy.asarray(spread)[clear, :3]
    return pixels


def _save(path, pixels):
    picture, encoded = Image.fromarray(pixels, "RGBA"), io.BytesIO()
    if path.endswith(".jpg"):
        picture.convert("RGB").save(encoded, "JPEG", quality=92, subsampling=0)
    else:
        picture.save(encoded, "PNG", compress_level=2)
    output.write(path, encoded.getvalue())


def image(path, w, h, at=None):
    """A canvas saved as `path` (.png or .jpg). `at` enters it in its folder's positions."""
    canvas = Canvas(w, h)
    if at:
        output.place(*posixpath.split(path), *at, w, h)
    output.at_end(lambda: _save(path, _straight_pixels(canvas)))
    return canvas


def _natural_order(name):
    return [int(run) if i % 2 else run for i, run in enumerate(re.split(r"(\d+)", name))]


def _pack(sizes):
    """Shelves, tallest first. Returns each name's corner, and the size of the sheet."""
    area = sum(w * h for w, h in sizes.values())
    limit = max(math.isqrt(area) * 1.15, *(w for w, _ in sizes.values()))
    corners, x, y, width, height = {}, 0, 0, 0, 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + w > limit:
            x, y = 0, height
        corners[name] = x, y
        x += w
        width, height = max(width, x), max(height, y + h)
    return corners, width, height


def save_sheet(path, canvases):
    """Packs named canvases into one image. Returns each one's corner, and the image's size."""
    sizes = {name: (c.w + 2 * PADDING, c.h + 2 * PADDING) for name, c in canvases.items()}
    corners, width, height = _pack(sizes)
    sheet = numpy.zeros((height, width, 4), numpy.uint8)
    margins = (PADDING, PADDING), (PADDING, PADDING), (0, 0)
    for name, canvas in canvases.items():
        (x, y), (w, h) = corners[name], sizes[name]
        sheet[y : y + h, x : x + w] = numpy.pad(_straight_pixels(canvas), margins, "edge")
    _save(path, sheet)
    return {name: (x + PADDING, y + PADDING) for name, (x, y) in corners.items()}, width, height


class Atlas:
    """Frames packed into the image `path`, with a descriptor beside it.

    A room atlas (image/object/ROOM/ROOM.png) is shown at scale 2, and its frames are placed in
    the positions of image/object as "ROOM/frame.png".
    """

    def __init__(self, path):
        self.path = path
        self.frames = {}
        output.at_end(self._write)

    def frame(self, name, w, h, at=None):
        """A new frame to draw on. `at` is its centre on the 1560 by 720 canvas."""
        return self.add(name, Canvas(w, h), at)

    def add(self, name, canvas, at=None):
        if name in self.frames:
            raise ValueError(f"{self.path} has two frames named {name}")
        self.frames[name] = canvas
        if at:
            folder = posixpath.dirname(self.path)
            parent, room = posixpath.split(folder)
            if parent == "image/object":
                output.place(parent, f"{room}/{name}.png", *at, 2 * canvas.w, 2 * canvas.h)
            else:
                output.place(folder, f"{name}.png", *at, canvas.w, canvas.h)
        return canvas

    def _write(self):
        corners, width, height = save_sheet(self.path, self.frames)
        frames, index = [], {}
        for name in sorted(self.frames, key=_natural_order):
            canvas, (x, y) = self.frames[name], corners[name]
            frames.append(dict(x=x, y=y, width=canvas.w, height=canvas.h))
            index[name] = len(frames)
        layout = {"frames": frames, "sheetContentWidth": width, "sheetContentHeight": height}
        descriptor = posixpath.splitext(self.path)[0] + ".module"
        output.write_json(descriptor, {"sheet": layout, "frameIndex": index})
