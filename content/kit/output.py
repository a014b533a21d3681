"""How a recipe hands its files to the build. Paths are relative to the resource folder."""

import json
from pathlib import Path, PurePosixPath

CONTENT = Path(__file__).resolve().parent.parent

_files = {}
_positions = {}
_last_steps = []


def read_json(path):
    """A JSON file under content/. The recipe runs again whenever it changes."""
    return json.loads((CONTENT / path).read_bytes())


def write(path, data):
    if path.startswith("/") or ".." in PurePosixPath(path).parts:
        raise ValueError(f"{path} is outside the resource folder")
    if path in _files:
        raise ValueError(f"{path} is written twice")
    _files[path] = data.encode() if isinstance(data, str) else data


def write_json(path, value):
    write(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def place(folder, name, x, y, w, h):
    """Enters `name` in the folder's positions.json: its centre and size on the canvas."""
    _positions.setdefault(folder, {})[name] = {"x": x, "y": y, "w": w, "h": h}


def at_end(step):
    """Calls `step` once the recipe has run, which is when pictures are saved."""
    _last_steps.append(step)


def finish():
    for step in _last_steps:
        step()
    return _files, _positions
