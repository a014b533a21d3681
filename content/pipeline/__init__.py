"""The steps of the content build. Nothing here draws: that is the kit's job."""

import hashlib
import os
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent


class BuildError(Exception):
    """A fault in the content, worded for its author."""


def digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


def write_atomically(path, data):
    """A concurrent reader sees the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)
