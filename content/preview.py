#!/usr/bin/python3
"""A contact sheet of what recipes draw: preview.py SHEET.png RECIPE.py... [NAME_PATTERN]"""

import io
import json
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

from pipeline import CONTENT, BuildError, recipes
from pipeline.cache import Cache

WIDTH, LARGEST, GAP, CAPTION = 1800, 590, 8, 14


def pictures(files):
    """Every stand-alone image and every atlas frame, with its name."""
    for path, data in files.items():
        if not path.endswith((".png", ".jpg")):
            continue
        picture = Image.open(io.BytesIO(data)).convert("RGBA")
        descriptor = json.loads(files.get(path[:-4] + ".module", "{}"))
        if not descriptor:
            yield Path(path).stem, picture
        for name, number in descriptor.get("frameIndex", {}).items():
            x, y, w, h = descriptor["sheet"]["frames"][number - 1].values()
            yield name, picture.crop((x, y, x + w, y + h))


def contact_sheet(named):
    largest = LARGEST if len(named) > 2 else WIDTH - 2 * GAP
    for _, picture in named:
        picture.thumbnail((largest, largest))
    cells, x, y, bottom = [], GAP, GAP, GAP
    for name, picture in sorted(named, key=lambda item: -item[1].height):
        caption = name.encode("ascii", "replace").decode()
        width = max(picture.width, 6 * len(caption))
        if x + width > WIDTH:
            x, y = GAP, bottom
        cells.append((caption, picture, x, y))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION + picture.height + GAP)
    sheet = Image.new("RGBA", (WIDTH, bottom), "#2a2c3c")
    for caption, picture, x, y in cells:
        ImageDraw.Draw(sheet).text((x, y), caption, fill="#a0a6c0")
        sheet.alpha_composite(picture, (x, y + CAPTION))
    return sheet


def main(target, arguments):
    chosen = [str(Path(a).resolve().relative_to(CONTENT)) for a in arguments if a.endswith(".py")]
    pattern = "|".join(a for a in arguments if not a.endswith(".py"))
    cache = Cache()
    files = {
        path: cache.blob_path(blob).read_bytes()
        for result in recipes.results(cache, chosen).values()
        for path, blob in result["files"].items()
    }
    contact_sheet([item for item in pictures(files) if re.search(pattern, item[0])]).save(target)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        main(sys.argv[1], sys.argv[2:])
    except BuildError as error:
        sys.exit(f"content: error: {error}")
