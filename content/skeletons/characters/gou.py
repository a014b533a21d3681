"""Gou, who carries two telescopes up the mountain."""

from kit.figure import *

HAIR = Hair("#8a5632", "raised", length=-60, sides=-84, flare=-20, extras=("spikes",))
FIGURE = Figure(
    "gou",
    eyes="#b06a2c",
    skin="#f4c8a0",
    height=1.1,
    build=1.42,
    charm=0,
    eye_height=0.74,
    stance=(ON_HIP, ON_HIP),
    hair=HAIR,
    outfit=Outfit(
        "#ff8c32",
        trousers("#3a3e5c"),
        top("#ff8c32", 290),
        roll_neck("#ff8c32"),
        zipper(LINEN, 290),
        shoes=LINEN,
    ),
    accessory=[headband()],
    casual=(
        HAIR.but(fringe="messy", extras=()),
        casual_wear("#3c9a6e", ORANGE, "tee"),
        [cap(BLUE, NAVY, peak=True)],
    ),
    festive=(HAIR.but(tips=RED), party_suit("#5a3c2c", ORANGE), [ears("#6e4428", CREAM)]),
)

if __name__ == "__main__":
    FIGURE.export()
