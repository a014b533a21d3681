"""Compiles the screenplays under content/story into the game's master data (see docs/content.md)."""

import json
from pathlib import Path

from .club_room import ClubRoom
from .episode import Episode
from .reader import read

CONTENT = Path(__file__).resolve().parents[2]
STORY = CONTENT / "story"


def _records(name):
    return json.loads((CONTENT / "json" / name).read_text(encoding="utf-8"))["data"]


def cast():
    """The character records by id."""
    return {record["charaId"]: record for record in _records("characters.json")}


def outfits():
    """The costume, such as "festive", that each skin combination puts together."""
    return {record["combinationId"]: record["skins"][0].split("_")[-1] for record in _records("skin_combinations.json")}


def episodes():
    """Every episode, compiled, by id."""
    compiled = {}
    for record in _records("episodes.json"):
        episode = compiled[record["episodeId"]] = Episode(cast(), outfits())
        episode.run(read(STORY / "places.txt", *sorted((STORY / record["episodeId"]).glob("*.txt"))))
    return compiled


def master_data():
    """Every generated document by its path under json/."""
    compiled = episodes()
    club_room = ClubRoom(compiled["main"])
    club_room.run(read(*sorted((STORY / "club_room").glob("*.txt"))))
    documents = club_room.documents()
    for episode_id, episode in compiled.items():
        documents.update({f"{episode_id}/{name}": document for name, document in episode.documents().items()})
    return documents
