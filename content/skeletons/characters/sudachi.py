"""Sudachi, the younger twin."""

from kit.figure import *

HAIR = Hair("#9cdc5c", "blunt", length=-40, sides=-66, flare=-26)
FIGURE = Figure(
    "sudachi",
    eyes="#28a864",
    height=0.87,
    build=0.97,
    charm=0.8,
    eye_height=1.02,
    stance=(ON_CHEST, RELAXED),
    hair=HAIR,
    outfit=Outfit(
        "#a8e488",
        trousers("#3c6458", 450),
        top("#a8e488", 250),
        sailor_collar("#3c6458"),
        bow(YELLOW, y=116, scale=0.8),
        cut="short",
        socks=LINEN,
        sock_top=640,
    ),
    accessory=[cap(LINEN, "#3c6458")],
    casual=(
        HAIR.but(fringe="soft", extras=("ahoge",)),
        casual_wear("#6cc0a8", YELLOW, "hoodie"),
        [leaf_clip()],
    ),
    festive=(HAIR.but(tips=CYAN), party_suit("#3c2c50", GREEN), [ears("#3c2c50", GREEN)]),
)

if __name__ == "__main__":
    FIGURE.export()
