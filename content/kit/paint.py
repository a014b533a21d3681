"""Colours ("#rrggbb", "#rrggbbaa" or a tuple of 0..1) and gradients.

A gradient's stops are colours, spread evenly, or (offset, colour) pairs.
"""

import cairo


def rgba(colour):
    if not isinstance(colour, str):
        return (*colour, 1.0)[:4]
    digits = colour.lstrip("#")
    if len(digits) <= 4:
        digits = "".join(2 * digit for digit in digits)
    return tuple(byte / 255 for byte in bytes.fromhex(digits + "ff")[:4])


def fade(colour, alpha):
    r, g, b, a = rgba(colour)
    return (r, g, b, a * alpha)


def mix(one, other, amount=0.5):
    return tuple(a + (b - a) * amount for a, b in zip(rgba(one), rgba(other)))


def lighten(colour, amount=0.3):
    return mix(colour, (1, 1, 1, rgba(colour)[3]), amount)


def darken(colour, amount=0.3):
    """Towards the night's blue rather than black, which keeps shadows alive."""
    return mix(colour, (0.03, 0.03, 0.13, rgba(colour)[3]), amount)


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        placed = not isinstance(stop, str) and len(stop) == 2
        offset, colour = stop if placed else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(offset, *rgba(colour))
    return gradient


def linear(x1, y1, x2, y2, *stops):
    """A gradient between two points of the canvas."""
    return lambda *_: _with_stops(cairo.LinearGradient(x1, y1, x2, y2), stops)


def vertical(*stops):
    """From the top of whatever it fills to the bottom."""
    return lambda x1, y1, x2, y2: linear(0, y1, 0, y2, *stops)()


def horizontal(*stops):
    return lambda x1, y1, x2, y2: linear(x1, 0, x2, 0, *stops)()


def diagonal(*stops):
    return lambda x1, y1, x2, y2: linear(x1, y1, x2, y2, *stops)()


def radial(*stops):
    """From the middle of whatever it fills to its edge."""

    def pattern(x1, y1, x2, y2):
        rx, ry = max(x2 - x1, 1e-3) / 2, max(y2 - y1, 1e-3) / 2
        gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        gradient.set_matrix(cairo.Matrix(1 / rx, 0, 0, 1 / ry, -x1 / rx - 1, -y1 / ry - 1))
        return _with_stops(gradient, stops)

    return pattern
