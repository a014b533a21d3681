"""Yuzu, the elder twin."""

from kit.figure import *

HAIR = Hair("#fce45a", "swept", length=-24, sides=-36, flare=14, extras=("side_tail",), ties=GREEN)
FIGURE = Figure(
    "yuzu",
    eyes="#32be64",
    height=0.87,
    build=0.93,
    eye_height=1.05,
    stance=(ON_HIP, ON_HIP),
    hair=HAIR,
    outfit=Outfit(
        "#ffe878",
        trousers("#3c6458", 410),
        top("#ffe878", 250),
        sailor_collar("#3c6458"),
        bow(ORANGE, y=116, scale=0.8),
        cut="short",
        socks=LINEN,
        sock_top=640,
    ),
    accessory=[leaf_clip()],
    casual=(
        HAIR.but(extras=("twin_tails",)),
        casual_wear("#ff9a4c", GREEN, "tee"),
        [leaf_clip(), star_pin(CYAN)],
    ),
    festive=(HAIR.but(tips=ORANGE), party_dress("#3c2c50", GOLD), [ears("#3c2c50", GOLD), leaf_clip()]),
)

if __name__ == "__main__":
    FIGURE.export()
