"""Text layout: Japanese lettering, Material icons and emoji."""

import functools

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo

FONTS = {
    "bold": "Noto Sans CJK JP Bold",
    "regular": "Noto Sans CJK JP",
    "serif": "Noto Serif CJK JP Bold",
    "icon": "Material Icons",
    "emoji": "Noto Color Emoji",
}


@functools.cache
def _context():
    context = PangoCairo.FontMap.get_default().create_context()
    context.set_language(Pango.Language.from_string("ja"))
    context.set_round_glyph_positions(False)
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    PangoCairo.context_set_font_options(context, options)
    return context


class Lettering:
    """A laid-out text. Its origin is the top left of its lines."""

    def __init__(self, text, size, font="bold", spacing=0, align="center"):
        self._layout = layout = Pango.Layout.new(_context())
        description = Pango.FontDescription.from_string(FONTS[font])
        description.set_absolute_size(size * Pango.SCALE)
        layout.set_font_description(description)
        layout.set_alignment(getattr(Pango.Alignment, align.upper()))
        if spacing:
            attributes = Pango.AttrList()
            attributes.insert(Pango.attr_letter_spacing_new(round(spacing * Pango.SCALE)))
            layout.set_attributes(attributes)
        layout.set_text(text, -1)
        self.width, self.height = (extent / Pango.SCALE for extent in layout.get_size())
        if layout.get_unknown_glyphs_count():
            raise ValueError(f"no font has every character of {text!r}")
        if font == "icon" and not 0.5 * size < self.width < 1.5 * size:
            raise ValueError(f"there is no icon named {text!r}")

    def trace(self, ctx):
        ctx.move_to(0, 0)
        PangoCairo.layout_path(ctx, self._layout)

    def show(self, ctx):
        ctx.move_to(0, 0)
        PangoCairo.show_layout(ctx, self._layout)
        ctx.new_path()
