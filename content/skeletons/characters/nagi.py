"""Nagi, who paints nothing but night skies."""

from kit.figure import *

HAIR = Hair("#50ccc4", "messy", length=70, sides=10, flare=40, wave=14)
FIGURE = Figure(
    "nagi",
    eyes="#8c96b4",
    lids=-17,
    hair=HAIR,
    outfit=Outfit(
        "#e8ecf8",
        trousers("#4a5a8c"),
        skirt("#e8ecf8", 420),
        top("#e8ecf8"),
        collar("#46a0b4", round=True),
        stains(PINK, GOLD, BLUE),
        cut="wide",
        cuffs="#46a0b4",
    ),
    accessory=[beret("#d8584c")],
    casual=(
        HAIR.but(length=-30, flare=0, extras=("bun",)),
        casual_wear("#4c6cb4", GOLD, "hoodie"),
        [flower(YELLOW)],
    ),
    festive=(HAIR.but(tips=PINK), party_dress("#28486c", CYAN), [witch_hat("#28486c", CYAN)]),
)

if __name__ == "__main__":
    FIGURE.export()
