"""Chizuru, the club's adviser and the school nurse."""

from kit.figure import *

HAIR = Hair("#346c58", "swept", length=-44, sides=-6, flare=-24, extras=("bun",))
FIGURE = Figure(
    "chizuru",
    eyes="#a8683c",
    height=1.06,
    build=1.03,
    eye_height=0.8,
    lids=-31,
    features=[glasses("#b4586c", 36)],
    stance=(FOLDED, FOLDED),
    hair=HAIR,
    outfit=Outfit(
        LINEN,
        skirt("#44485e", 470),
        top("#96e6c0", 250),
        roll_neck("#96e6c0"),
        jacket(LINEN, 520, 28),
        socks="#6c5460",
        sock_top=400,
    ),
    accessory=[],
    casual=(
        HAIR.but(length=170, flare=10, extras=()),
        casual_wear("#b48c6c", CREAM, "shirt"),
        [flower(ROSE)],
    ),
    festive=(
        HAIR.but(tips="#a0f0c8", extras=("ponytail",)),
        party_dress("#24443c", PURPLE),
        [witch_hat("#24443c", PURPLE)],
    ),
)

if __name__ == "__main__":
    FIGURE.export()
