#!/usr/bin/python3
"""Turns content/ into the game's resource folder: build.py OUT_DIR."""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import CONTENT, BuildError, data, recipes
from pipeline.cache import Cache
from pipeline.folder import ResourceFolder

FONTS = Path("/usr/share/fonts/opentype/noto")


def add_recipe_outputs(folder, cache):
    positions = {}
    for recipe, result in recipes.results(cache).items():
        for path, blob in result["files"].items():
            folder.add_blob(path, cache.blob_path(blob), source=recipe)
        for directory, places in result["positions"].items():
            known = positions.setdefault(directory, {})
            for name, place in places.items():
                if known.setdefault(name, place) != place:
                    raise BuildError(f"{recipe}: {directory}/{name} already has another position")
    for directory, places in positions.items():
        text = json.dumps(places, ensure_ascii=False, sort_keys=True)
        folder.add(f"{directory}/positions.json", text.encode(), source="the recipes' positions")


def build(out):
    folder = ResourceFolder(out)
    data.add_copies(folder, CONTENT)
    data.add_dictionary(folder, CONTENT)
    data.add_tutorials(folder, CONTENT)
    # Stands in for the display font that the settings name by default.
    folder.add_link("font/Makinas-4-Square.otf", FONTS / "NotoSansCJK-Bold.ttc")
    folder.add_link("font/system.ttc", FONTS / "NotoSansCJK-Regular.ttc")
    add_recipe_outputs(folder, Cache())
    folder.commit()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        build(Path(sys.argv[1]))
    except BuildError as error:
        sys.exit(f"content: error: {error}")
