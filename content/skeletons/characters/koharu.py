"""Koharu, who sees that nobody stargazes hungry."""

from kit.figure import *

HAIR = Hair("#b0704a", "parted", length=-10, sides=-40, flare=-16, extras=("braid",), ties=ORANGE)
FIGURE = Figure(
    "koharu",
    eyes="#b4963c",
    height=0.95,
    build=1.05,
    lids=-33,
    stance=(CLASPED, CLASPED),
    hair=HAIR,
    outfit=Outfit(
        CREAM,
        top(CREAM),
        skirt("#a8644c", 520),
        bib("#ffb48c", LINEN, 470),
        collar(round=True),
        cut="short",
        cuffs="#ffb48c",
        socks=LINEN,
        sock_top=680,
    ),
    accessory=[flower()],
    casual=(
        HAIR.but(length=150, sides=30, wave=10, flare=20, extras=()),
        casual_wear("#f4cc78", "#6ea078", "cardigan"),
        [beret("#c85a48")],
    ),
    festive=(
        HAIR.but(tips=ORANGE, extras=("twin_buns",)),
        party_dress("#e8782c", "#4c8a4c"),
        [pumpkin(0, -296, 2.2)],
    ),
)

if __name__ == "__main__":
    FIGURE.export()
