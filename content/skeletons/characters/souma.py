"""Souma, who writes everything down."""

from kit.figure import *

HAIR = Hair("#3c4f9a", "swept", length=-34, sides=-70, flare=-24)
FIGURE = Figure(
    "souma",
    eyes="#3c96ff",
    height=1.04,
    build=1.1,
    charm=0.4,
    eye_height=0.82,
    features=[glasses("#2c3458")],
    stance=(RELAXED, ON_HIP),
    hair=HAIR,
    outfit=Outfit(
        "#323e7c",
        trousers("#565c7c"),
        top(LINEN),
        tie("#4696ff"),
        collar(),
        jacket("#323e7c", trim=ICE),
    ),
    accessory=[],
    casual=(
        HAIR.but(fringe="messy", flare=10),
        casual_wear("#8ea6c8", LINEN, "hoodie"),
        [headphones("#3a4060")],
    ),
    festive=(
        HAIR.but(fringe="parted", tips=CYAN),
        party_suit("#2c2c54", BLUE),
        [top_hat(band=BLUE)],
    ),
)

if __name__ == "__main__":
    FIGURE.export()
