"""Horo, the owl automaton who guides the guests."""

from kit.figure import *

HAIR = Hair("#fff0cc", length=-30, sides=-44, flare=-20)
FIGURE = Figure(
    "horo",
    eyes="#ffbe1e",
    height=0.72,
    build=1.08,
    eye_height=1.14,
    stance=(SPREAD, SPREAD),
    hair=HAIR,
    outfit=Outfit(
        "#a8744c",
        trousers("#6c4a38", 450),
        top(CREAM, 300),
        feathers("#a8744c", 30, 96, 162, 228),
        lantern(),
        cut="wide",
        cuffs=CREAM,
        socks=CREAM,
        shoes=GOLD,
        behind=[cape("#7c5238", 480)],
    ),
    accessory=[owl_hood("#a8744c")],
    casual=(
        HAIR.but(fringe="messy", flare=24, extras=("ahoge",)),
        casual_wear("#5ac8e6", GOLD, "hoodie"),
        [owl_hood("#e4e8f8")],
    ),
    festive=(
        HAIR.but(tips=ORANGE),
        party_suit("#54388c", ORANGE),
        [owl_hood("#54388c"), pumpkin(0, -316, 1.2)],
    ),
)

if __name__ == "__main__":
    FIGURE.export()
