"""Nemuri, the living shadow."""

from kit.figure import *

HAIR = Hair("#2c2448", "messy", length=340, sides=70, flare=84, wave=18, tips="#8232c8")
FIGURE = Figure(
    "nemuri",
    eyes="#ff46b4",
    skin="#c0aadc",
    height=1.02,
    build=0.95,
    eye_height=0.92,
    uncanny=True,
    features=[horns("#e6d2b4")],
    stance=(SPREAD, AT_CHEEK),
    hair=HAIR,
    outfit=Outfit(
        "#382858",
        skirt("#7832b4", 740, ragged=True),
        skirt("#382858", 620, ragged=True),
        top("#382858"),
        sash(PINK),
        feathers("#241c3c", 24),
        cut="wide",
        cuffs="#7832b4",
        socks="#241c3c",
        sock_top=300,
        shoes="#241c3c",
    ),
    accessory=[],
    casual=(
        HAIR.but(length=0, flare=20, extras=("ponytail",)),
        casual_wear("#54407c", PINK, "hoodie"),
        [star_pin(PINK)],
    ),
    festive=(HAIR.but(tips=ORANGE), party_suit("#241c3c", PINK), [pumpkin(0, -296, 1.6)]),
)

if __name__ == "__main__":
    FIGURE.export()
