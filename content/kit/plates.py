"""The surfaces that the interface is made of. Each draws on a canvas and returns it."""

from .paint import darken, fade, lighten, radial, vertical
from .palette import CYAN, GOLD, INK, NAVY, NIGHT, PINK, WHITE, YELLOW
from .shapes import circle, polar, polygon, rect, slanted


def panel(c, colour=CYAN, radius=16, inset=8, alpha=0.96):
    """Dark glass in a neon tube."""
    shape = c.box(inset, radius)
    c.draw(shape, fade(NIGHT, alpha))
    with c.clip(shape):
        c.stroke(shape, fade(colour, 0.3), 8, blur=4)
    return c.neon(shape, colour, 3, inset / 3)


def button(c, colour=PINK, radius=16, inset=4):
    """A glossy key, dark enough to carry a white label."""
    w, h = c.w - 2 * inset, c.h - 2 * inset - 4
    c.draw(rect(inset, inset + 4, w, h, radius), darken(colour, 0.55), shadow=inset / 3)
    face = vertical(lighten(colour, 0.18), (0.35, colour), darken(colour, 0.22))
    rim = vertical(lighten(colour, 0.75), lighten(colour, 0.15))
    return c.draw(rect(inset, inset, w, h, radius), face, rim, 2)


def round_button(c, icon, colour=CYAN):
    """An icon on a dark disc in a neon ring."""
    radius = min(c.cx, c.cy) - 8
    disc = circle(c.cx, c.cy, radius)
    c.draw(disc, vertical(fade(NAVY, 0.95), fade(INK, 0.95))).neon(disc, colour, 3, 2.6)
    return c.icon(icon, size=radius * 1.25)


def ribbon(c, colour=PINK, inset=4):
    """A slanted band for a heading or a tag."""
    shape = slanted(inset, inset, c.w - 2 * inset, c.h - 2 * inset, c.h * 0.22)
    return c.draw(shape, vertical(colour, darken(colour, 0.3)), lighten(colour, 0.6), 2, shadow=1.5)


def medal(c, colour=GOLD, x=None, y=None, radius=None):
    """A struck metal disc."""
    x, y, radius = x or c.cx, y or c.cy, radius or min(c.cx, c.cy) - 4
    rim = vertical(lighten(colour, 0.65), colour, darken(colour, 0.3))
    c.draw(circle(x, y, radius), rim, outline=(darken(colour, 0.6), 1.5))
    face = vertical(darken(colour, 0.2), lighten(colour, 0.15))
    return c.draw(circle(x, y, radius * 0.78), face, lighten(colour, 0.55), 1.2)


def rays(c, colour=YELLOW, count=14):
    """A sunburst that fades towards its edge."""
    radius, step = min(c.cx, c.cy), 360 / count
    for i in range(count):
        tips = (polar(c.cx, c.cy, 2 * radius, (i + side) * step) for side in (0, 0.5))
        with c.clip(polygon((c.cx, c.cy), *tips)):
            c.draw(circle(c.cx, c.cy, radius), radial(colour, fade(colour, 0.5), fade(colour, 0)))
    return c.draw(circle(c.cx, c.cy, radius * 0.6), radial(WHITE, fade(colour, 0)))


def headline(c, text, colour=PINK, size=None, **style):
    """Slanted display lettering that fills the canvas."""
    size = size or c.h * 0.62
    look = {"slant": 0.14, "fit": c.w - size * 0.8} | style
    c.text(text, size=size, outline=(colour, size / 9), glow=(colour, size / 16), **look)
    face = vertical(WHITE, WHITE, lighten(colour, 0.55))
    return c.text(text, size=size, fill=face, outline=(darken(colour, 0.75), size / 18), **look)
