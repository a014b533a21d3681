"""Shapes for `Canvas.draw`. Each is a function that traces itself; angles are in degrees."""

import math
import re


def rect(x, y, w, h, radius=0):
    r = min(radius, w / 2, h / 2)

    def trace(ctx):
        if r <= 0:
            ctx.rectangle(x, y, w, h)
            return
        ctx.new_sub_path()
        centres = (x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r)
        for quarter, centre in enumerate(centres):
            ctx.arc(*centre, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        ctx.close_path()

    return trace


def ellipse(x, y, rx, ry):
    def trace(ctx):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(max(rx, 1e-3), max(ry, 1e-3))
        ctx.new_sub_path()
        ctx.arc(0, 0, 1, 0, math.tau)
        ctx.close_path()
        ctx.restore()

    return trace


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """Clockwise, with 0 pointing right."""

    def trace(ctx):
        ctx.new_sub_path()
        ctx.arc(x, y, radius, math.radians(start), math.radians(end))

    return trace


def line(*points):
    def trace(ctx):
        ctx.new_sub_path()
        for point in points:
            ctx.line_to(*point)

    return trace


def polygon(*points):
    return union(line(*points), lambda ctx: ctx.close_path())


def union(*shapes):
    def trace(ctx):
        for shape in shapes:
            shape(ctx)

    return trace


def polar(x, y, radius, angle):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def star(x, y, radius, inner=0.5, points=5):
    corners = range(2 * points)
    return polygon(
        *(polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points - 90) for i in corners)
    )


def sparkle(x, y, r):
    return path(f"M{x} {y - r} q0 {r} {r} {r} q{-r} 0 {-r} {r} q0 {-r} {-r} {-r} q{r} 0 {r} {-r}z")


def heart(x, y, r):
    return path(
        f"M{x} {y + 0.9 * r} C{x - 1.9 * r} {y - 0.3 * r} {x - 0.6 * r} {y - 1.45 * r} {x} "
        f"{y - 0.5 * r} C{x + 0.6 * r} {y - 1.45 * r} {x + 1.9 * r} {y - 0.3 * r} {x} {y + 0.9 * r}Z"
    )


def slanted(x, y, w, h, slant):
    return polygon((x + slant, y), (x + w, y), (x + w - slant, y + h), (x, y + h))


_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4}
_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")


def _segments(data):
    for letter, rest in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        numbers = [float(number) for number in _NUMBER.findall(rest)]
        if letter in "Zz":
            yield "Z", []
            continue
        arity = _ARITY.get(letter.upper())
        if not arity or len(numbers) % arity:
            raise ValueError(f"bad path segment: {letter}{rest}")
        for start in range(0, len(numbers), arity):
            yield letter, numbers[start : start + arity]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def path(data):
    """An SVG path of M, L, H, V, C, S, Q and Z; lower case is relative."""

    def trace(ctx):
        here, handle = 0j, None
        for letter, numbers in _segments(data):
            command, origin = letter.upper(), here if letter.islower() else 0j
            points = [origin + complex(*pair) for pair in zip(numbers[::2], numbers[1::2])]
            if command == "H":
                points = [complex(origin.real + numbers[0], here.imag)]
            elif command == "V":
                points = [complex(here.real, origin.imag + numbers[0])]
            elif command == "S":
                points.insert(0, here if handle is None else 2 * here - handle)
            elif command == "Q":
                points = [(here + 2 * points[0]) / 3, (points[1] + 2 * points[0]) / 3, points[1]]
            step = (ctx.close_path, ctx.line_to, None, ctx.curve_to)[len(points)]
            (ctx.move_to if command == "M" else step)(
                *(v for p in points for v in (p.real, p.imag))
            )
            handle = points[1] if len(points) == 3 else None
            here = complex(*ctx.get_current_point())

    return trace
