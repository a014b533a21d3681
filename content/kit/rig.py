"""Writes a skeleton's three files: the JSON, the atlas text and its page (docs/skeletons.md)."""

import cairo

from . import output
from .atlas import save_sheet
from .canvas import Canvas

# The curves from one key to the next.
LINEAR = None
STEPPED = "stepped"
SMOOTH = [0.4, 0, 0.6, 1]
EASE_IN = [0.5, 0, 0.9, 0.6]
EASE_OUT = [0.1, 0.7, 0.4, 1]
OVERSHOOT = [0.3, 1.6, 0.6, 1]


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items() if item is not None}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    return round(value, 3) if isinstance(value, float) else value


def timeline(keys, curve=LINEAR):
    """From {time: value}."""
    return [{"time": time, "value": keys[time], "curve": curve} for time in sorted(keys)]


class Sketch(Canvas):
    """A canvas without edges, its origin in the middle, at `density` pixels to the unit."""

    REACH = 2048

    def __init__(self, density=1):
        self.w = self.h = 2 * self.REACH
        self.cx = self.cy = 0
        self.density = density
        self.surface = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
        self.ctx = cairo.Context(self.surface)
        self.ctx.translate(self.REACH, self.REACH)
        self.ctx.scale(density, density)

    def cut_out(self):
        """A canvas just large enough for what was drawn, and where its middle lies."""
        sheet, left, top = self._rasterise(self.surface, 1)
        canvas = Canvas(sheet.get_width(), sheet.get_height())
        canvas.ctx.set_source_surface(sheet)
        canvas.ctx.paint()
        middle = left + canvas.cx, top + canvas.cy
        return canvas, [(value - self.REACH) / self.density for value in middle]


class Rig:
    """`path` has no extension. The files are written when the recipe ends."""

    def __init__(self, path):
        self.path = path
        self.bones, self.slots, self.skins, self.animations = [], [], {}, {}
        self._regions = {}
        output.at_end(self._write)

    def picture(self, draw, density=1):
        """What `draw(c)` draws around (0, 0), as an attachment. Soft things need less `density`."""
        sketch = Sketch(density)
        draw(sketch)
        canvas, position = sketch.cut_out()
        region = str(len(self._regions))
        self._regions[region] = canvas
        size = canvas.w / density, canvas.h / density
        return {"region": region, "position": position, "size": size}

    def attach(self, skin, slot, name, picture):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = picture

    def _write(self):
        corners, width, height = save_sheet(f"{self.path}.png", self._regions)
        lines = [f"page {width} {height} {self.path.rpartition('/')[2]}.png"]
        for name, canvas in self._regions.items():
            x, y = corners[name]
            lines.append(f"region {x} {y} {canvas.w} {canvas.h} {name}")
        output.write(f"{self.path}.atlas", "\n".join(lines) + "\n")
        parts = "bones", "slots", "skins", "animations"
        output.write_json(f"{self.path}.json", _rounded({p: getattr(self, p) for p in parts}))
