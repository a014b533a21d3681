"""Kurobe, the caretaker, who has waited for the comet since he was seven."""

from kit.figure import *

HAIR = Hair("#e4e6f0", "raised", length=-44, sides=-84, flare=-8)
FIGURE = Figure(
    "kurobe",
    eyes="#8490a8",
    skin="#f6dcc8",
    height=1.05,
    build=1.1,
    charm=0,
    eye_height=0.62,
    lids=-27,
    wrinkled=True,
    features=[moustache("#e4e6f0"), glasses(GOLD, 36, sides=[1])],
    stance=(FOLDED, RELAXED),
    hair=HAIR,
    outfit=Outfit(
        "#2e2e44",
        trousers("#4a4a60"),
        top(LINEN),
        jacket("#8c90a8", 250, lapels=False),
        collar(),
        jacket("#2e2e44", 460, 26),
        bow("#2e2e44", y=56, scale=0.62, tails=False),
    ),
    accessory=[],
    casual=(
        HAIR.but(fringe="parted"),
        casual_wear("#7c6c54", "#485c48", "shirt"),
        [cap("#7c6c54", "#64543c", peak=True)],
    ),
    festive=(
        HAIR.but(tips=PURPLE, extras=("low_tail",), ties=PURPLE),
        party_suit("#24203c", PURPLE),
        [top_hat("#24203c", PURPLE)],
    ),
)

if __name__ == "__main__":
    FIGURE.export()
