"""Shion, the keeper of legends."""

from kit.figure import *

HAIR = Hair("#453468", "blunt", length=380, sides=40, flare=10)
FIGURE = Figure(
    "shion",
    eyes="#f0324c",
    skin="#fff0ea",
    build=0.94,
    lids=-25,
    stance=(CLASPED, CLASPED),
    hair=HAIR,
    outfit=Outfit(
        "#302a44",
        top("#302a44"),
        skirt("#302a44", 540, LINEN),
        sash("#965adc"),
        collar(round=True),
        bow("#965adc", scale=0.8),
        buttons(MIST, 150, 180),
        socks="#443c5c",
    ),
    accessory=[bow("#a86af0", -92, -232, 1.3, -32)],
    casual=(
        HAIR.but(length=-20, extras=("braid",), ties=PURPLE),
        casual_wear("#8a7ca8", "#402c54", "cardigan"),
        [glasses("#8a4c6c", 34)],
    ),
    festive=(HAIR.but(tips=RED), party_dress("#e8e0f4", "#b02848"), [witch_hat("#28203c", RED)]),
)

if __name__ == "__main__":
    FIGURE.export()
