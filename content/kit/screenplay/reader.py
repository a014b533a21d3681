"""Splits screenplay files into blocks: `@name field | field | key=value | +flag` and the rows below it."""

import re
from dataclasses import dataclass, field


class ScriptError(Exception):
    pass


@dataclass
class Block:
    where: str
    name: str
    fields: list = field(default_factory=list)
    options: dict = field(default_factory=dict)
    rows: list = field(default_factory=list)

    def flag(self, key):
        return key in self.options

    def names(self, key):
        return self.options[key].split(",") if key in self.options else []

    def number(self, key, default=None):
        return int(self.options[key]) if key in self.options else default

    def table(self):
        return [cells(row) for row in self.rows]


class Row(str):
    """A row of a screenplay, which knows where it is written."""

    def __new__(cls, text, where):
        row = super().__new__(cls, text)
        row.where = where
        return row


def cells(row):
    return [cell.strip() for cell in row.split("|")]


def _block(where, heading):
    name, _, rest = heading.partition(" ")
    block = Block(where, name)
    for cell in filter(None, cells(rest)):
        if option := re.fullmatch(r"([a-z]+)=(.*)", cell):
            block.options[option[1]] = option[2]
        elif cell.startswith("+"):
            block.options[cell[1:]] = ""
        else:
            block.fields.append(cell)
    return block


def read(*paths):
    blocks = []
    for path in paths:
        for number, row in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            row = row.strip()
            if row.startswith("@"):
                blocks.append(_block(f"{path.name}:{number}", row[1:]))
            elif row and not row.startswith("#"):
                blocks[-1].rows.append(Row(row, f"{path.name}:{number}"))
    return blocks


class Interpreter:
    """Hands each block to the method `on_<name>` and says where a faulty block stands."""

    def run(self, blocks):
        for block in blocks:
            try:
                getattr(self, f"on_{block.name}")(block)
            except (ScriptError, AttributeError, LookupError, ValueError) as error:
                raise ScriptError(f"{block.where}: @{block.name}: {error!r}") from error


def record(**members):
    """A JSON record without the members that are unset."""
    return {key: value for key, value in members.items() if value is not None and value is not False}
