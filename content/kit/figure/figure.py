"""A figure: its bones, its pictures by skin and slot, and the skeleton made of them."""

import dataclasses
from functools import partial

from ..paint import fade
from ..palette import CYAN, ICE
from ..rig import EASE_OUT, SMOOTH, Rig, timeline
from ..shapes import ellipse
from . import clothes, face
from .hair import Hair
from .poses import POSES, RELAXED

VARIANTS = "basic", "casual", "festive"
ARMS = "left", "right"
DENSITY = 0.75
HEAD_SCALE = 1.14
# A lap of two breaths. The profile shows the moment at 17 s, which must not fall on the blink.
LAP = 6.4
BLINK = 2.6

# Back to front: the slot and its bone.
SLOTS = [
    ("hair_back", "hair"),
    ("body", "body"),
    *((f"{arm}_upper", f"{arm}_upper") for arm in ARMS),
    *(
        (slot, "head")
        for slot in ("head", "mouth", "eyes", "hair_front", "brows", "accessory", "mark")
    ),
    *((f"{arm}_{part}", f"{arm}_{part}") for arm in ARMS for part in ("hand", "fore")),
    ("bonds", "body"),
]


def _bonds(c):
    for y, lean in (130, -7), (200, 6), (270, -4):
        with c.at(0, y, rotate=lean), c.layer(glow=(CYAN, 6)):
            for link in range(-4, 5):
                with c.at(link * 27, 20 - link * link * 1.3, rotate=-link * 5.5):
                    c.stroke(
                        ellipse(0, 0, 17, 3 if link % 2 else 10),
                        ICE,
                        5,
                        outline=(fade(CYAN, 0.9), 4),
                    )


def _draw_all(pieces, c):
    for draw in pieces:
        draw(c)


@dataclasses.dataclass
class Figure:
    """`hair`, `outfit` and `accessory` are the basic skins; `casual` and `festive` hold the same
    three for the other variants. `features` stay on the head whatever is worn.

    `height` and `build` stretch the body. `charm` from 0 to 1 gives rosier cheeks, finer brows
    and, at 1, long lashes; `lids` towards 0 makes the eyes sleepy. `stance` is the arms at rest.
    `stains` darkens the hands with that colour, whatever is worn.
    """

    name: str
    eyes: str
    hair: Hair
    outfit: clothes.Outfit
    accessory: list
    casual: tuple
    festive: tuple
    features: tuple = ()
    skin: str = "#ffe9dc"
    height: float = 1
    build: float = 1
    charm: float = 1
    eye_height: float = 1
    lids: float = -50
    uncanny: bool = False
    wrinkled: bool = False
    stance: tuple = RELAXED, RELAXED
    stains: str = None

    @property
    def poses(self):
        left, right = self.stance
        return POSES | {"ノーマル": dataclasses.replace(POSES["ノーマル"], left=left, right=right)}

    @property
    def chin(self):
        """How far below the skeleton's origin the chin is."""
        return 30 + (1 - self.height) * 330

    @property
    def soles(self):
        """How far below the chin the soles are."""
        return clothes.SOLES * self.height

    def bones(self):
        """name: (parent, position, scale), parents first."""
        bones = {
            "root": (None, (0, self.chin + self.soles), (1, 1)),
            "body": ("root", (0, -self.soles), (1, 1)),
            "head": ("body", (0, 7), (HEAD_SCALE, HEAD_SCALE)),
            "hair": ("head", (0, -162), (1, 1)),
        }
        girth, reach = self.build**0.7, self.height**0.7
        for arm, side in zip(ARMS, (-1, 1)):
            shoulder = side * 68 * self.build, 66 * self.height
            size = (girth + reach) / 2
            bones[f"{arm}_shoulder"] = "body", shoulder, (-side * size, size)
            bones[f"{arm}_upper"] = f"{arm}_shoulder", (0, 0), (1, 1)
            bones[f"{arm}_fore"] = f"{arm}_upper", (0, clothes.UPPER_ARM), (1, 1)
            bones[f"{arm}_hand"] = f"{arm}_fore", (0, clothes.FOREARM), (1, 1)
        return bones

    def skins(self):
        """skin: {slot: {attachment: draw(c)}}"""
        hands = {
            kind: partial(clothes.hand, skin=self.skin, kind=kind, stains=self.stains)
            for kind in clothes.HANDS
        }
        skins = {
            "default": {
                "head": {"worn": partial(face.head, figure=self)},
                "eyes": {kind: partial(face.eyes, figure=self, kind=kind) for kind in face.EYES},
                "brows": {kind: partial(face.brows, figure=self, kind=kind) for kind in face.BROWS},
                "mouth": {kind: partial(face.mouth, kind=kind) for kind in face.MOUTHS},
                "mark": face.MARKS,
                "bonds": {"worn": _bonds},
                **{f"{arm}_hand": hands for arm in ARMS},
            }
        }
        basic = self.hair, self.outfit, self.accessory
        for variant, (hair, outfit, accessory) in zip(VARIANTS, (basic, self.casual, self.festive)):
            limbs = {
                "upper": partial(outfit.draw_upper_arm, skin=self.skin),
                "fore": partial(outfit.draw_forearm, skin=self.skin),
            }
            worn = {
                "hair": {
                    "hair_back": partial(self._back_hair, hair),
                    "hair_front": hair.draw_front,
                },
                "body": {
                    "body": partial(self._body, outfit),
                    **{f"{arm}_{part}": draw for arm in ARMS for part, draw in limbs.items()},
                },
                "accessory": {"accessory": partial(_draw_all, [*self.features, *accessory])},
            }
            for kind, slots in worn.items():
                skins[f"{kind}_{variant}"] = {slot: {"worn": draw} for slot, draw in slots.items()}
        # A figure that nobody has dressed wears its basic skins.
        for kind in worn:
            skins["default"] |= skins[f"{kind}_basic"]
        return skins

    def export(self):
        """Writes the skeleton to spine_data/characters/."""
        rig = Rig(f"spine_data/characters/{self.name}")
        for name, (parent, position, scale) in self.bones().items():
            rig.bones.append({"name": name, "parent": parent, "position": position, "scale": scale})
        at_rest = shown_in(POSES["ノーマル"])
        rig.slots = [
            {"name": slot, "bone": bone, "attachment": at_rest[slot]} for slot, bone in SLOTS
        ]
        pictures = {}
        for skin, slots in self.skins().items():
            for slot, attachments in slots.items():
                for name, draw in attachments.items():
                    if draw not in pictures:
                        pictures[draw] = rig.picture(draw, DENSITY)
                    rig.attach(skin, slot, name, pictures[draw])
        # Each blinks at a moment of their own.
        blink = BLINK - sum(self.name.encode()) % 17 / 10
        rig.animations = {name: _animation(pose, blink) for name, pose in self.poses.items()}

    def _body(self, outfit, c):
        with c.at(scale=(self.build, self.height)):
            outfit.draw_body(c, self.skin)

    @staticmethod
    def _back_hair(hair, c):
        with c.at(0, 162):
            hair.draw_back(c)


def shown_in(pose):
    """slot: attachment"""
    return {slot: "worn" for slot, _ in SLOTS} | {
        "eyes": pose.eyes,
        "brows": pose.brows,
        "mouth": pose.mouth,
        "mark": pose.mark,
        "left_hand": pose.left[3],
        "right_hand": pose.right[3],
        "bonds": "worn" if pose.bound else None,
    }


def angles_in(pose):
    """bone: degrees. Long hair keeps hanging when the head tilts."""
    angles = {"head": pose.tilt, "hair": -0.6 * pose.tilt}
    for arm in ARMS:
        angles |= zip((f"{arm}_upper", f"{arm}_fore", f"{arm}_hand"), getattr(pose, arm))
    return angles


def _breathing(out, full):
    return timeline({LAP * i / 4: full if i % 2 else out for i in range(5)}, SMOOTH)


def _animation(pose, blink):
    sway = {"head": 0.9, "hair": -1.8}
    bones = {
        bone: {"rotate": _breathing(angle, angle + sway.get(bone, 1.4))}
        for bone, angle in angles_in(pose).items()
    }
    bones["head"]["translate"] = _breathing((0, pose.nod + 1), (0, pose.nod - 1))
    bones["root"] = {"scale": _breathing((1, 1), (1.004, 1.006))}
    if pose.jolt:
        hop = {0: (0, 0), 0.14: (0, -pose.jolt), 0.36: (0, 0)}
        bones["root"]["translate"] = timeline(hop, EASE_OUT)
    if pose.tremble:
        shiver = {LAP * i / 80: (pose.tremble * (-1) ** i, 0) for i in range(81)}
        bones["root"]["translate"] = timeline(shiver)

    keys = {slot: {0: name} for slot, name in shown_in(pose).items()}
    if pose.eyes in face.OPEN_EYES:
        keys["eyes"] |= {
            blink: "half",
            blink + 0.04: "shut",
            blink + 0.12: "half",
            blink + 0.17: pose.eyes,
        }
    at_rest = shown_in(POSES["ノーマル"])
    slots = {
        slot: {"attachment": timeline(k)} for slot, k in keys.items() if k != {0: at_rest[slot]}
    }
    return {"duration": LAP, "bones": bones, "slots": slots}
