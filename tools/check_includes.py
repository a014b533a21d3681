#!/usr/bin/python3
"""Fails when an include points the wrong way. The rules are those of docs/architecture.md."""

import functools
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
LAYERS = "core platform config extension util model view scene devtools app".split()
NATIVE = re.compile(r"SDL|curl/|box2d/|ft2build|png\.h")
DISPLAY = re.compile(r"platform/(display|widget|scene)/")
INCLUDE = re.compile(r'^#include ([<"])(.+)[>"]', re.MULTILINE)
SCENE_CLASS = re.compile(r"^class \w+ (final )?: public ContainerScene<", re.MULTILINE)


@functools.cache
def source(name):
    path = SRC / name
    return path.read_text(encoding="utf-8") if path.is_file() else ""


@functools.cache
def own_includes(name):
    return [target for quote, target in INCLUDE.findall(source(name)) if quote == '"']


@functools.cache
def reaches_display(name):
    return bool(DISPLAY.match(name)) or any(map(reaches_display, own_includes(name)))


def faults(name):
    layer = name.split("/")[0]
    for quote, target in INCLUDE.findall(source(name)):
        if quote == "<":
            if NATIVE.match(target) and layer != "platform":
                yield f"only platform/ may include <{target}>"
            continue
        target_layer = "app" if target.startswith("server/") else target.split("/")[0]
        if target_layer not in LAYERS:
            yield f'"{target}" does not start at src/'
        elif LAYERS.index(target_layer) > LAYERS.index(layer):
            yield f'"{target}" lies above {layer}/'
        elif layer == "model" and reaches_display(target):
            yield f'"{target}" brings display code into a model'
        elif layer == "scene" and SCENE_CLASS.search(source(target)):
            if Path(target).stem != Path(name).stem and not name.startswith(target[:-4]):
                yield f'"{target}" is another scene: reach it by its id'


def main():
    names = sorted(str(path.relative_to(SRC)) for path in SRC.rglob("*.[ch]pp"))
    found = [f"src/{name}: error: {fault}" for name in names for fault in faults(name)]
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
