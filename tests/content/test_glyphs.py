"""Every character that the game can write on screen has a glyph in the fonts it writes with.

Run with the built resource folder: test_glyphs.py build/dev/resource
"""

import ctypes
import ctypes.util
import json
import re
import sys
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
RESOURCE = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/dev/resource")
FONTS = "font/Makinas-4-Square.otf", "font/system.ttc"  # The game opens the first face of each.
UNDRAWN = set("\n\r\t")


def texts(value):
    """Every text in a JSON value, its keys included: the dictionary's keys are shown as well."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from texts(item)


def literals(code):
    """The string literals of C++ code: the words that the screens write without the dictionary."""
    return re.findall(r'"((?:[^"\\\n]|\\.)*)"', code)


class Font:
    """The character map of one face, as FreeType reads it."""

    library = None

    def __init__(self, path):
        freetype = ctypes.CDLL(ctypes.util.find_library("freetype") or "libfreetype.so.6")
        freetype.FT_Get_Char_Index.argtypes = ctypes.c_void_p, ctypes.c_ulong
        if Font.library is None:
            Font.library = ctypes.c_void_p()
            assert freetype.FT_Init_FreeType(ctypes.byref(Font.library)) == 0
        self.face = ctypes.c_void_p()
        opened = freetype.FT_New_Face(Font.library, str(path).encode(), 0, ctypes.byref(self.face))
        assert opened == 0, f"FreeType cannot open {path}"
        self.freetype = freetype

    def has(self, char):
        return self.freetype.FT_Get_Char_Index(self.face, ord(char)) != 0


class Glyphs(unittest.TestCase):
    def test_every_shown_character_has_a_glyph_in_both_weights(self):
        files = sorted((RESOURCE / "json").rglob("*.json")) + sorted((RESOURCE / "server").rglob("*.json"))
        self.assertGreater(len(files), 50, f"no master data under {RESOURCE}")
        where = {}
        for path in files:
            for text in texts(json.loads(path.read_text(encoding="utf-8"))):
                for char in set(text) - UNDRAWN:
                    where.setdefault(char, (path.relative_to(RESOURCE), text))
        for path in sorted(SOURCES.rglob("*.[ch]pp")):
            for text in literals(path.read_text(encoding="utf-8")):
                for char in set(text) - UNDRAWN:
                    where.setdefault(char, (path.relative_to(SOURCES.parent), text))
        for font in FONTS:
            face = Font(RESOURCE / font)
            missing = {char: found for char, found in where.items() if not face.has(char)}
            self.assertEqual(
                [f"U+{ord(char):04X} {char!r} in {path}: {text[:40]!r}" for char, (path, text) in sorted(missing.items())],
                [],
                font,
            )


if __name__ == "__main__":
    unittest.main()
