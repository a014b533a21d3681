"""Ritsu, who joined to play the violin under the stars."""

from kit.figure import *

HAIR = Hair("#b02c50", "swept", sides=-20, flare=-10, extras=("low_tail",), ties=GOLD)
FIGURE = Figure(
    "ritsu",
    eyes="#f0b428",
    height=1.07,
    build=1.1,
    charm=0.4,
    eye_height=0.78,
    lids=-30,
    stance=(ON_CHEST, SPREAD),
    hair=HAIR,
    outfit=Outfit(
        LINEN,
        trousers("#34304a"),
        top(LINEN),
        jacket("#34304a", 256, lapels=False),
        scarf("#e63c50"),
        cuffs="#34304a",
    ),
    accessory=[],
    casual=(
        HAIR.but(length=90, flare=16, extras=()),
        casual_wear("#c8a078", "#34304a", "shirt"),
        [glasses(GOLD, 24)],
    ),
    festive=(
        HAIR.but(fringe="parted", tips=GOLD),
        party_suit("#28203c"),
        [top_hat("#28203c", RED)],
    ),
)

if __name__ == "__main__":
    FIGURE.export()
