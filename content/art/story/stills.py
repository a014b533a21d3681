"""The pictures that bond stories leave in the journal, and the one shared after a questioning."""

from _places import painted
from _props import *
from kit.figure import draw_bust

# who: (place, pose, keepsake)
STILLS = {
    "akari": ("dome", "笑顔", "🌟"), "souma": ("library", "照れ", "📘"), "reika": ("club_room", "笑顔", "🫖"),
    "gou": ("station", "笑顔", "🪐"), "mimi": ("bedroom", "笑顔", "📱"), "shion": ("library", "照れ", "📖"),
    "tetsu": ("club_room", "照れ", "🔧"), "koharu": ("kitchen", "笑顔", "🍙"), "yuzu": ("greenhouse", "笑顔", "🍃"),
    "sudachi": ("dome", "照れ", "🌠"), "nagi": ("dawn", "笑顔", "🎨"), "ritsu": ("dome", "浄化", "🎻"),
    "chizuru": ("club_room", "照れ", "📓"), "kurobe": ("main_living", "浄化", "🕰"), "horo": ("main_living", "笑顔", "🏮"),
    "nemuri": ("dawn", "照れ", "🐑"), "noa": ("dome", "笑顔", "💌"),
}

for index, (who, (place, pose, keepsake)) in enumerate(STILLS.items()):
    c, side, chance = image(f"image/still/{who}_1.jpg", 1560, 720), (-1) ** index, random.Random(who)
    c.paste(painted(place), 780 - 100 * side, 420, 1.3)
    night.haze(c, 780 + 170 * side, 320, 560, 480, CREAM, 0.6)
    for _ in range(26):
        c.draw(circle(chance.uniform(0, 1560), chance.uniform(0, 720), chance.uniform(8, 44)), fade(chance.choice((ROSE, ICE, CREAM)), 0.2))
    variant = "basic" if who == "yuzu" else "casual"  # Her story is about her everyday hairclip.
    draw_bust(c, who, 780 + 170 * side, 270, 370, pose, variant, rotate=5 * side)
    c.emoji(keepsake, 780 - 250 * side, 390, 170, rotate=-10 * side, glow=(CREAM, 22))
    glitter(c, 780 - 250 * side, 390, 150, 140)

c = image("image/share/questioning.jpg", 1200, 630).paste(painted("dream"), scale=0.9)
draw_bust(c, "ネムリ", 880, 250, 320, "尋問_拘束")
c.paste(headline(Canvas(680, 170), "影をあばいた！"), 360, 270).neon_text("ザルメノア", 360, 400, 56, CYAN, font="serif")
