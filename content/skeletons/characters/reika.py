"""Reika, the club's president."""

from kit.figure import *

HAIR = Hair("#f8e6b4", "parted", length=300, sides=90, flare=44, wave=13)
FIGURE = Figure(
    "reika",
    eyes="#a064f0",
    height=1.03,
    eye_height=0.92,
    stance=(ON_HIP, ON_CHEST),
    hair=HAIR,
    outfit=Outfit(
        LINEN,
        top(LINEN),
        skirt("#c4a4f8", 600, LINEN),
        skirt(LINEN, 430),
        sash("#9a6ee6"),
        collar("#c4a4f8", round=True),
        bow("#9a6ee6"),
        cut="wide",
        cuffs="#c4a4f8",
        socks=LINEN,
    ),
    accessory=[tiara()],
    casual=(
        HAIR.but(length=-30, flare=-20, extras=("ponytail",), ties=PURPLE),
        casual_wear("#d8c4f8", "#5a5a98", "cardigan"),
        [beret(LINEN)],
    ),
    festive=(HAIR.but(tips="#c890ff"), party_dress("#7a2452", GOLD), [witch_hat("#5a1c44", GOLD)]),
)

if __name__ == "__main__":
    FIGURE.export()
