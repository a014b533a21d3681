"""The resource folder: collects what it should hold, then changes only what differs."""

import json

from . import BuildError, digest, write_atomically


class ResourceFolder:
    def __init__(self, root):
        self.root = root
        self._ledger = root / ".built"
        self._sources = {}
        self._stamps = {}
        self._writers = {}

    def add(self, path, data, source):
        self._plan(path, source, digest(data), lambda to: write_atomically(to, data))

    def add_blob(self, path, blob, source):
        self._plan(path, source, blob.name, lambda to: write_atomically(to, blob.read_bytes()))

    def add_link(self, path, target):
        if not target.exists():
            raise BuildError(f"{target} is missing: install the packages of packages.txt")

        def link(to):
            to.parent.mkdir(parents=True, exist_ok=True)
            to.unlink(missing_ok=True)
            to.symlink_to(target)

        self._plan(path, target, str(target), link)

    def commit(self):
        """Writes what is new and removes what an earlier build made from a source now gone."""
        before = json.loads(self._ledger.read_bytes()) if self._ledger.exists() else {}
        for path in before.keys() - self._stamps.keys():
            (self.root / path).unlink(missing_ok=True)
        for path, stamp in self._stamps.items():
            if before.get(path) != stamp or not (self.root / path).exists():
                self._writers[path](self.root / path)
        if before != self._stamps:
            write_atomically(self._ledger, json.dumps(self._stamps).encode())

    def _plan(self, path, source, stamp, writer):
        if path in self._sources:
            raise BuildError(f"{path} is made by both {self._sources[path]} and {source}")
        self._sources[path] = source
        self._stamps[path] = stamp
        self._writers[path] = writer
