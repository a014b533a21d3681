"""A picture being drawn, at one pixel per content unit."""

import contextlib
import math

import cairo
from PIL import Image, ImageFilter

from . import shapes
from .lettering import Lettering
from .paint import lighten, rgba
from .palette import WHITE


def _blurred(surface, radius):
    size = surface.get_width(), surface.get_height()
    surface.flush()
    # The pixels are premultiplied, so the four channels blur alike whatever their order.
    pixels = Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "RGBA", 0, 1)
    data = bytearray(pixels.filter(ImageFilter.GaussianBlur(radius)).tobytes())
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *size)


class Canvas:
    """Drawing calls return the canvas, so they chain, and take the effects of `layer`.

    Where x and y are optional they default to the middle. `ctx` is the cairo context.
    """

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.cx, self.cy = w / 2, h / 2
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.ctx = cairo.Context(self.surface)

    def box(self, inset=0, radius=0):
        """The shape of the canvas itself."""
        return shapes.rect(inset, inset, self.w - 2 * inset, self.h - 2 * inset, radius)

    def fill(self, paint):
        return self.draw(self.box(), paint)

    def draw(self, shape, fill=None, stroke=None, width=2, outline=None, dash=(), **effects):
        """`shape` may be a path string. `outline` is (paint, width) and lies behind the fill."""
        with self.layer(**effects):
            ctx = self.ctx
            bounds = self._trace(shape)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_dash(dash)
            if outline:
                self._stroke(outline[0], 2 * outline[1], bounds)
            if fill:
                self._use(fill, bounds)
                ctx.fill_preserve()
            if stroke:
                self._stroke(stroke, width, bounds)
            ctx.new_path()
        return self

    def stroke(self, shape, paint, width=2, **style):
        return self.draw(shape, stroke=paint, width=width, **style)

    def neon(self, shape, colour, width=3, glow=5):
        """A glowing tube along a shape."""
        self.stroke(shape, colour, width, glow=(colour, glow))
        return self.stroke(shape, lighten(colour, 0.75), width * 0.4)

    def text(
        self,
        text,
        x=None,
        y=None,
        size=32,
        fill=WHITE,
        font="bold",
        align="center",
        spacing=0,
        slant=0,
        fit=None,
        **style,
    ):
        """Centred on y; `align` says which side stands at x. It is narrowed to `fit` if wider."""
        letters = Lettering(text, size, font, spacing, align)
        x, y = self._point(x, y)
        squeeze = min(1, fit / letters.width) if fit else 1
        anchor = {"left": 0, "center": 0.5, "right": 1}[align]
        drop = 0 if font == "icon" else 0.056 * size  # Japanese letters sit low in their line.

        def shape(ctx):
            ctx.save()
            ctx.transform(cairo.Matrix(squeeze, 0, -slant, 1, x, y))
            ctx.translate(-letters.width * anchor, -letters.height / 2 - drop)
            letters.trace(ctx)
            ctx.restore()

        return self.draw(shape, fill, **style)

    def neon_text(self, text, x=None, y=None, size=48, colour=WHITE, **style):
        """White letters in a coloured rim and halo."""
        look = {"outline": (colour, max(1.5, size / 18)), "glow": (colour, max(2, size / 10))}
        return self.text(text, x, y, size, **look | style)

    def icon(self, name, x=None, y=None, size=48, fill=WHITE, **style):
        """A Material icon, such as "search" or "lock_open"."""
        return self.text(name, x, y, size, fill, font="icon", **style)

    def emoji(self, character, x=None, y=None, size=64, rotate=0, **effects):
        """A colour emoji `size` wide; it is sharp up to about 160."""
        letters = Lettering(character, 109, "emoji")  # The size of the font's bitmaps.
        glyph = Canvas(math.ceil(letters.width), math.ceil(letters.height))
        letters.show(glyph.ctx)
        return self.paste(glyph, x, y, size / glyph.h, rotate, **effects)

    def paste(self, other, x=None, y=None, scale=1, rotate=0, **effects):
        """Another canvas, centred on x, y."""
        with self.layer(**effects), self.at(*self._point(x, y), scale, rotate):
            self.ctx.set_source_surface(other.surface, -other.cx, -other.cy)
            self.ctx.paint()
        return self

    def erase(self, shape):
        self.ctx.set_operator(cairo.OPERATOR_CLEAR)
        self.draw(shape, WHITE)
        self.ctx.set_operator(cairo.OPERATOR_OVER)
        return self

    @contextlib.contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0, flip=False):
        """Moves the origin for what is drawn inside. `scale` may be an (x, y) pair."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(rotate))
        self.ctx.scale(-sx if flip else sx, sy)
        yield self
        self.ctx.restore()

    @contextlib.contextmanager
    def clip(self, shape):
        self.ctx.save()
        self._trace(shape)
        self.ctx.clip()
        yield self
        self.ctx.restore()

    @contextlib.contextmanager
    def layer(self, glow=None, shadow=None, blur=0, alpha=1, blend=None):
        """Treats what is drawn inside as one thing. Distances are in pixels.

        glow: (colour, radius). shadow: a radius, or (colour, radius, dx, dy).
        blend: a cairo operator such as "add", "screen", "multiply" or "atop".
        """
        if not (glow or shadow or blur or blend) and alpha == 1:
            yield self
            return
        if isinstance(shadow, (int, float)):
            shadow = ("#04041890", shadow, 0, shadow * 0.7)
        halos = ([shadow] if shadow else []) + ([(*glow, 0, 0)] if glow else [])
        reach = max([3 * blur] + [3 * r + abs(dx) + abs(dy) for _, r, dx, dy in halos])

        outer = self.ctx
        recording = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
        self.ctx = cairo.Context(recording)
        self.ctx.set_matrix(outer.get_matrix())
        yield self
        self.ctx = outer

        sheet, left, top = self._rasterise(recording, math.ceil(reach) + 1)
        outer.save()
        outer.identity_matrix()
        if blend:
            outer.set_operator(getattr(cairo, f"OPERATOR_{blend.upper()}"))
        for colour, radius, dx, dy in halos:
            r, g, b, a = rgba(colour)
            outer.set_source_rgba(r, g, b, a * alpha)
            outer.mask_surface(_blurred(sheet, radius), left + dx, top + dy)
        outer.set_source_surface(_blurred(sheet, blur) if blur else sheet, left, top)
        outer.paint_with_alpha(alpha)
        outer.restore()

    def to_image(self):
        """As a Pillow image with straight alpha."""
        self.surface.flush()
        data = bytes(self.surface.get_data())
        return Image.frombuffer("RGBA", (self.w, self.h), data, "raw", "BGRa", 0, 1)

    def _rasterise(self, recording, margin):
        """Only the inked region, so that an effect costs by its own size, not the picture's."""
        x, y, w, h = recording.ink_extents()
        left, top = int(max(x, 0)) - margin, int(max(y, 0)) - margin
        right, bottom = int(min(x + w, self.w)) + margin, int(min(y + h, self.h)) + margin
        sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, right - left), max(1, bottom - top))
        ctx = cairo.Context(sheet)
        ctx.set_source_surface(recording, -left, -top)
        ctx.paint()
        return sheet, left, top

    def _point(self, x, y):
        return self.cx if x is None else x, self.cy if y is None else y

    def _trace(self, shape):
        self.ctx.new_path()
        (shapes.path(shape) if isinstance(shape, str) else shape)(self.ctx)
        return self.ctx.path_extents()

    def _use(self, paint, bounds):
        if callable(paint):
            self.ctx.set_source(paint(*bounds))
        else:
            self.ctx.set_source_rgba(*rgba(paint))

    def _stroke(self, paint, width, bounds):
        self._use(paint, bounds)
        self.ctx.set_line_width(width)
        self.ctx.stroke_preserve()
