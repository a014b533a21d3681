"""What recipes have made, addressed by content, so that presets and checkouts share the work."""

import functools
import json
import os
from pathlib import Path

from . import CONTENT, digest, write_atomically


@functools.cache
def fingerprint(name):
    """Stands for the present state of a file or a folder listing under content/."""
    path = CONTENT / name
    if path.is_dir():
        return digest("\n".join(sorted(set(os.listdir(path)) - {"__pycache__"})).encode())
    return digest(path.read_bytes()) if path.exists() else "absent"


class Cache:
    """A result holds a run's `inputs` (name: fingerprint), `files` (path: blob) and `positions`."""

    def __init__(self):
        home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
        self.root = Path(os.environ.get("ZQ_CONTENT_CACHE") or home / "zq-content")

    def blob_path(self, blob):
        return self.root / "blobs" / blob

    def find(self, recipe):
        """The result of an earlier run whose inputs were what they are now, or None."""
        for entry in self._results_of(recipe).glob("*.json"):
            result = json.loads(entry.read_bytes())
            fresh = all(fingerprint(name) == seen for name, seen in result["inputs"].items())
            if fresh and all(self.blob_path(blob).exists() for blob in result["files"].values()):
                return result
        return None

    def store(self, recipe, inputs, files, positions):
        result = {"inputs": inputs, "files": {}, "positions": positions}
        for path, data in files.items():
            result["files"][path] = blob = digest(data)
            if not self.blob_path(blob).exists():
                write_atomically(self.blob_path(blob), data)
        key = digest(json.dumps(inputs, sort_keys=True).encode())
        write_atomically(self._results_of(recipe) / f"{key}.json", json.dumps(result).encode())
        return result

    def _results_of(self, recipe):
        return self.root / "results" / digest(f"{recipe} {fingerprint(recipe)}".encode())
