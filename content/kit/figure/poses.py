"""What the figures do with their faces, heads and arms."""

import dataclasses

# An arm: degrees outwards at the shoulder, then at the elbow, then at the wrist, and its hand.
RELAXED = 10, 3, 8, "open"
ON_HIP = 42, -88, 10, "fist"
ON_CHEST = 12, -146, 0, "fist"
AT_CHIN = -5, -160, 0, "point"
AT_CHEEK = 6, -168, -14, "fist"
FOLDED = 8, -98, -10, "fist"
CLASPED = 5, -40, 6, "open"
WAVING = 24, 134, 8, "open"
STARTLED = 16, 146, -22, "open"
CLENCHED = 22, -168, 0, "fist"
POINTING = 38, 84, -6, "point"
SPREAD = 24, 14, 14, "open"


@dataclasses.dataclass(frozen=True)
class Pose:
    """`tilt` is in degrees and `nod` lowers the head; `jolt` starts each lap, `tremble` fills it."""

    eyes: str
    brows: str
    mouth: str
    left: tuple = RELAXED
    right: tuple = RELAXED
    mark: str = None
    tilt: float = 0
    nod: float = 0
    jolt: float = 0
    tremble: float = 0
    bound: bool = False


POSES = {
    "ノーマル": Pose("open", "calm", "smile"),
    "笑顔": Pose("happy", "raised", "laugh", WAVING, RELAXED, "sparkles", tilt=5, jolt=8),
    "怒り": Pose("sharp", "angry", "shout", ON_HIP, CLENCHED, "temper", tilt=-2, nod=4, jolt=6),
    "悲しみ": Pose("sad", "worried", "frown", CLASPED, CLASPED, "tears", tilt=-5, nod=9),
    "驚き": Pose("wide", "raised", "gasp", STARTLED, STARTLED, "shock", nod=-3, jolt=18),
    "考え": Pose("aside", "calm", "flat", FOLDED, AT_CHIN, tilt=6, nod=3),
    "焦り": Pose("wide", "worried", "wail", STARTLED, ON_CHEST, "sweat", tilt=-3, tremble=1.2),
    "照れ": Pose("aside", "worried", "wobble", AT_CHEEK, CLASPED, "blush", tilt=-7, nod=5),
    "真剣": Pose("sharp", "angry", "flat", ON_CHEST, RELAXED, nod=3),
    "浄化": Pose("shut", "worried", "smile", SPREAD, SPREAD, "sparkles", tilt=4, nod=-3),
    "絶望": Pose("wide", "worried", "wail", AT_CHEEK, AT_CHEEK, "gloom", nod=8, tremble=2.5),
    "裁判": Pose("sharp", "calm", "frown", FOLDED, FOLDED, tilt=-2),
    "裁判ぎくっ": Pose("squeezed", "worried", "wail", STARTLED, STARTLED, "sweat", tilt=-6, tremble=3),
    "裁判にやり": Pose("half", "angry", "smirk", POINTING, ON_HIP, tilt=6),
    "尋問_拘束": Pose("half", "angry", "smirk", CLASPED, CLASPED, tilt=-7, nod=5, bound=True),
}
