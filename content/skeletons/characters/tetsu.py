"""Tetsu, who mends things and then improves them."""

from kit.figure import *

HAIR = Hair("#dcae3c", "messy", length=-36, sides=-66, flare=26, extras=("ahoge",))
FIGURE = Figure(
    "tetsu",
    eyes="#32b45a",
    skin="#ffdcc0",
    height=1.01,
    build=1.14,
    charm=0.3,
    eye_height=0.86,
    stance=(ON_HIP, RELAXED),
    # Black with the generator's oil, which is what gives him away.
    stains="#2c2a34",
    hair=HAIR,
    outfit=Outfit(
        "#54586e", top("#54586e"), trousers("#a89c60"), bib("#a89c60"), cut="short", cuffs=ORANGE
    ),
    accessory=[goggles()],
    casual=(
        HAIR.but(fringe="raised", extras=("spikes",)),
        casual_wear("#d8583c", YELLOW, "hoodie"),
        [headband("#3c6ec8")],
    ),
    festive=(HAIR.but(tips=GREEN), party_suit("#4c4438", GREEN), [top_hat("#6a4630", GREEN)]),
)

if __name__ == "__main__":
    FIGURE.export()
