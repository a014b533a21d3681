"""Noa, the astronomer's daughter, asleep for seventy-seven years."""

from kit.figure import *

HAIR = Hair("#cfe2fa", length=400, sides=110, flare=34, wave=5, tips="#9cc0ff")
FIGURE = Figure(
    "noa",
    eyes="#50b4ff",
    skin="#fff2ec",
    height=0.86,
    build=0.92,
    eye_height=1.05,
    lids=-34,
    stance=(ON_CHEST, ON_CHEST),
    hair=HAIR,
    outfit=Outfit(
        LINEN,
        skirt(LINEN, 640, ICE),
        top(LINEN),
        collar(ICE, round=True),
        bow("#8cbcff", scale=0.75),
        cut="wide",
        cuffs=ICE,
        shoes=ICE,
    ),
    accessory=[crescent()],
    casual=(
        HAIR.but(length=-20, flare=-10, extras=("twin_tails",), ties=BLUE),
        casual_wear("#a8c8f4", "#3c4c8c", "cardigan"),
        [beret("#3c4c8c")],
    ),
    festive=(HAIR.but(tips=ROSE), party_dress("#3c4c9c", YELLOW), [witch_hat("#3c4c9c", YELLOW)]),
)

if __name__ == "__main__":
    FIGURE.export()
