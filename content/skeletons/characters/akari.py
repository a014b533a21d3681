"""Akari, who cannot sleep until she has found out."""

from kit.figure import *

HAIR = Hair("#ff7d92", length=10, sides=-14, flare=-22, extras=("ahoge",))
FIGURE = Figure(
    "akari",
    eyes="#ffa41e",
    height=0.97,
    stance=(RELAXED, ON_CHEST),
    hair=HAIR,
    outfit=Outfit(
        "#323e7c",
        top(LINEN),
        skirt("#d8507c"),
        collar(),
        jacket("#323e7c", 280, trim=ICE),
        bow(PINK),
        socks="#2a2c50",
    ),
    accessory=[star_pin()],
    casual=(
        HAIR.but(length=-40, extras=("ahoge", "side_tail"), ties=GOLD),
        casual_wear("#ffd66e", PINK, "tee"),
        [flower()],
    ),
    festive=(HAIR.but(tips=GOLD, flare=26), party_dress("#4a3484"), [witch_hat()]),
)

if __name__ == "__main__":
    FIGURE.export()
