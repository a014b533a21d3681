"""Writes the master data that the screenplays in this folder describe."""

from kit import screenplay
from kit.output import write_json

for name, document in screenplay.master_data().items():
    write_json(f"json/{name}", document)
