"""Turns rows of speech and cues into pages, deciding who stands in which slot."""

import re

from ..rows import HUB, LOG, STORY, broken
from .reader import ScriptError

POSES = {"ノーマル", "笑顔", "怒り", "悲しみ", "驚き", "考え", "焦り", "照れ", "真剣"}
SPEECH = re.compile(r"(?:\((?P<name>[^)]*)\))?(?P<who>[^ :]*)(?: (?P<pose>[^:]+))?:(?P<text>.*)")
# A part's pages show in the dialogue window and again in its log.
PART_WINDOWS = (STORY, LOG)


def _layers(argument):
    """`fg=snow:first,loop` plays those animations of spine_data/story/snow on the layer fg."""
    if argument == "end":
        return "おわり"
    keys = {}
    for layer, skeleton, names in re.findall(r"(\w+)=(\w+):(\S+)", argument):
        keys |= {f"{layer}Dir": "spine_data/story", f"{layer}Skeleton": skeleton, f"{layer}Animations": names.split(",")}
    return keys


def _background(argument):
    """`main_living with ゴウ cup`: a room's picture with the sleepers and things that lie in it, which the
    episode draws as its investigations draw them."""
    name, _, lying = argument.partition(" with ")
    return {"bg": (f"{name}.jpg", tuple(lying.split())) if lying else f"{name}.jpg"}


CUES = {
    "bg": _background,
    "bgm": lambda name: {"bgm": "なし" if name == "off" else f"{name}.mp3"},
    "se": lambda name: {"se": f"{name}.mp3"},
    "show": lambda names: {"popups": [f"{name}.png" for name in names.split()]},
    "meet": lambda who: {"pci": who},
    "fade": lambda _: {"isBlackFade": True},
    "shake": lambda _: {"isShake": True},
    "blink": lambda _: {"isMabataki": True},
    "layers": lambda layers: {"animations": _layers(layers)},
}

# These take a page of their own, without text.
INTERLUDES = {
    "view": lambda _: {"isHideTextArea": True},
    "film": lambda layers: {"fullScreenAnimations": _layers(layers)},
    "purify": lambda who: {"jokaCharaId": who},
    "judge": lambda who: {"judgmentCharaId": who},
    "draw": lambda draw: {"drawCardParam": {"cardNum": int(draw.split()[0]), "result": draw.split()[1]}},
}


def _parse(rows, cast, windows):
    """The rows as scenes, each a list of (page, speaker, pose); `!clear` and a new background start a scene."""
    scenes, page = [[]], {}
    for row in rows:
        if row.startswith("!"):
            for cue in row[1:].split(";"):
                name, _, argument = cue.strip().partition(" ")
                if name in ("clear", "bg"):
                    scenes.append([])
                if name in INTERLUDES:
                    scenes += [[(page | INTERLUDES[name](argument), None, None)], []]
                    page = {}
                elif name != "clear":
                    page |= CUES[name](argument)
            continue
        speech = SPEECH.fullmatch(row)
        if not speech or speech["who"] not in ("", *cast) or speech["pose"] not in (None, *POSES):
            raise ScriptError(f"unknown speaker or pose: {row}")
        page["text"] = broken(speech["text"], windows, getattr(row, "where", "?"))
        if speech["name"] is not None:
            page["name"] = speech["name"]
        if speech["who"]:
            page["talkCharaId"] = speech["who"]
        scenes[-1].append((page, speech["who"], speech["pose"] or "ノーマル"))
        page = {}
    if page:
        raise ScriptError(f"cues without a page: {page}")
    return scenes


def _stage(scene, skin, undressed):
    """Fills the slots: a speaker takes a free one, or that of whoever has been silent longest. All but the
    undressed wear the skin."""
    speakers = {who for _, who, _ in scene if who}
    free = ["center"] if len(speakers) == 1 else ["left", "right", "center"]
    standing = {}
    for page, speaker, pose in scene:
        if speaker:
            if speaker in standing:
                slot, _ = standing.pop(speaker)
            elif free:
                slot = free.pop(0)
            else:
                slot, _ = standing.pop(next(iter(standing)))
            standing[speaker] = slot, pose
            if "name" in page:
                page[f"isTalker{slot.title()}"] = True
        for who, (slot, held_pose) in standing.items():
            page |= {f"{slot}CharaId": who, f"{slot}Animation": held_pose}
            if skin and who not in undressed:
                page[f"{slot}Skin"] = skin
        yield page


def staged_pages(rows, cast, skin=None, windows=PART_WINDOWS, undressed=()):
    return [page for scene in _parse(rows, cast, windows) for page in _stage(scene, skin, undressed)]


def club_room_pages(rows, cast):
    """The player decides who stands on which side of the club room, so both sides share the speaker's mood."""
    scenes = _parse(rows, cast, (HUB,))
    if any(isinstance(page.get("bg"), tuple) for scene in scenes for page, _, _ in scene):
        raise ScriptError("the club room has no rooms to furnish")
    return [page | {"leftAnimation": pose, "rightAnimation": pose} for scene in scenes for page, _, pose in scene]
