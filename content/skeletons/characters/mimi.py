"""Mimi, who streams the night sky."""

from kit.figure import *

HAIR = Hair("#ffa8dc", sides=-20, flare=-20, extras=("twin_tails",), ties=CYAN)
FIGURE = Figure(
    "mimi",
    eyes="#f02ca0",
    height=0.9,
    build=0.95,
    eye_height=1.06,
    stance=(AT_CHEEK, SPREAD),
    hair=HAIR,
    outfit=Outfit(
        LINEN,
        skirt("#ff78be", 410, LINEN),
        top(LINEN, 296),
        hood(LINEN, PINK),
        cuffs=ROSE,
        socks="#d8f4ff",
        sock_top=490,
        shoes=PINK,
    ),
    accessory=[ears(LINEN, kind="rabbit"), headphones()],
    casual=(
        HAIR.but(extras=("twin_buns",), length=0),
        casual_wear("#8adcf0", PINK, "tee"),
        [bow(CYAN, 0, -272, 1.3, tails=False)],
    ),
    festive=(HAIR.but(tips="#9a78ff"), party_dress("#34284c", PINK), [ears("#34284c")]),
)

if __name__ == "__main__":
    FIGURE.export()
