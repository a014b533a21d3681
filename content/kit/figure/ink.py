"""The pen of the figures: cel-shaded shapes, mirrored outlines and tapering strokes."""

import functools
import math

import cairo

from ..paint import darken, mix, rgba
from ..shapes import path, polygon

LINE = 3
SIDES = -1, 1


def piece(draw):
    """Makes `draw(c, ...)` a thing that recipes name without a canvas: `bow(PINK)`."""
    return functools.wraps(draw)(lambda *args, **style: lambda c: draw(c, *args, **style))


def shade(colour):
    r, g, b, a = rgba(colour)
    return r * 0.82, g * 0.78, b * 0.9, a


def line_colour(colour):
    return darken(mix(shade(shade(colour)), "#40142c", 0.35), 0.4)


def cel(c, shape, colour, depth=(9, 5), dark=None, width=LINE, outline_in=None):
    """An outlined shape, lit from the upper left. `outline_in` leaves a joint without a line."""
    c.draw(shape, dark or shade(colour))
    with c.clip(shape), c.at(-depth[0], -depth[1]):
        c.draw(shape, colour)
    with c.clip(outline_in) if outline_in else c.at():
        c.stroke(shape, line_colour(dark or colour), width)


def both_sides(c):
    """`for side in both_sides(c):` draws the right-hand side and its mirror image."""
    for side in SIDES:
        with c.at(flip=side < 0):
            yield side


@functools.cache
def mirrored(right_half):
    """A closed shape from the path of its right half, top to bottom."""
    ctx = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    path(right_half)(ctx)
    points = [point for _, point in ctx.copy_path_flat()]
    return polygon(*points, *((-x, y) for x, y in reversed(points)))


def spline(points, steps=8):
    """A smooth run of points, as complex numbers, through the given ones."""
    knots = [complex(*point) for point in points]
    knots = [2 * knots[0] - knots[1], *knots, 2 * knots[-1] - knots[-2]]
    run = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (i / steps for i in range(steps)):
            cubic = (2 * a - 5 * b + 4 * c - d) * t * t + (3 * (b - c) + d - a) * t**3
            run.append(b + ((c - a) * t + cubic) / 2)
    return run + [knots[-2]]


def taper(points, width, root=0.2, peak=0.55, tip=0):
    """A brush stroke through points, widest at `peak`; `root` and `tip` are shares of the width."""
    run, left, right = spline(points), [], []
    for i, point in enumerate(run):
        t = i / (len(run) - 1)
        if t < peak:
            share = root + (1 - root) * math.sin(math.pi / 2 * t / peak)
        else:
            share = 1 - (1 - tip) * ((t - peak) / (1 - peak)) ** 2.2
        along = run[min(i + 1, len(run) - 1)] - run[max(i - 1, 0)]
        across = 1j * along / abs(along) * width * share / 2
        left.append(point + across)
        right.append(point - across)
    return polygon(*((point.real, point.imag) for point in left + right[::-1]))
