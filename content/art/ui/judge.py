"""The trial screen, and the cards that are drawn for a suspect."""

import random

from kit import night
from kit.art import *

atlas = Atlas("image/ui/judge/judge.png")
frame = atlas.frame

for name, label, icon, colour, at in (
    ("btn_evidence_ja", "証拠品", "search", BLUE, (1330, 216)),
    ("btn_judge_bonus_ja", "報酬", "emoji_events", PURPLE, (350, 46)),
):
    button(frame(name, 160, 72, at), colour).icon(icon, 34, 34, 32).text(
        label, 98, 34, 26, shadow=1
    )
headline(frame("suspicion_ja", 150, 56, at=(560, 46)), "疑惑度", RED)
frame("icon_owl", 76, 76, at=(1240, 46)).emoji("🦉", size=66, glow=(CYAN, 2))
round_button(frame("icon_item", 72, 72, at=(300, 470)), "search")
frame("line", 1100, 24, at=(780, 430)).neon(line((12, 12), (1088, 12)), PINK)
c = frame("blur_black", 900, 220, at=(780, 360))
c.draw(c.box(40, 60), fade(INK, 0.85), blur=13)

c = frame("clock", 150, 150, at=(780, 106))
c.draw(circle(75, 75, 64), radial(NAVY, INK)).neon(circle(75, 75, 64), PINK, 4, 3)
for hour in range(12):
    inner = 51 if hour % 3 else 45
    c.stroke(
        line(polar(75, 75, inner, 30 * hour), polar(75, 75, 56, 30 * hour)),
        ICE,
        2 if hour % 3 else 4,
    )
c = frame("clock_hand", 20, 62, at=(780, 106))
c.draw("M9.8 3 L14 55 H5.6Z", YELLOW).draw(circle(9.8, 55, 6), YELLOW, INK, 1.5)

for seed, at in (1, (330, 220)), (2, (1240, 470)):
    c, chance = frame(f"blood{seed}", 320, 320, at), random.Random(seed)
    with c.layer(alpha=0.85):
        c.draw(circle(160, 160, 58), RED)
        for _ in range(26):
            angle, reach = chance.uniform(0, 360), chance.uniform(50, 140)
            size = (155 - reach) / 5
            c.draw(circle(*polar(160, 160, reach, angle), size), RED)
            if reach < 105:
                c.stroke(line((160, 160), polar(160, 160, reach, angle)), RED, size)

# A prompt is a stressed word, a particle and a command, side by side.
for kind, subject in ("evidence", "証拠"), ("image", "場所"):
    headline(frame(f"thrust_{kind}1_ja", 230, 130, at=(540, 250)), subject, GOLD)
    headline(frame(f"thrust_{kind}2_ja", 90, 80, at=(675, 264)), "を", RED)
    headline(frame(f"thrust_{kind}3_ja", 430, 110, at=(915, 256)), "つきつけろ！", RED)
headline(frame("thrust_three_choices1_ja", 300, 130, at=(650, 170)), "答えを", GOLD)
headline(frame("thrust_three_choices2_ja", 260, 110, at=(910, 176)), "選べ！", RED)

c = image("image/ui/judge/card_back.png", 240, 360)
c.draw(c.box(5, 18), diagonal("#5a2396", NAVY, INK), GOLD, 6)
with c.clip(c.box(18, 8)):
    night.stars(c, 50)
c.stroke(c.box(18, 8), GOLD, 2).stroke(circle(120, 180, 72), GOLD, 2)
c.draw(star(120, 180, 92, 0.22, 8), vertical(CREAM, GOLD), glow=(PINK, 8)).draw(
    circle(120, 180, 30), INK, GOLD, 3
)
c.icon("visibility", size=42, fill=PINK)

draw = Atlas("image/ui/draw_card/draw_card.png")
headline(
    draw.frame("cardselection_text_ja", 620, 110, at=(780, 90)), "運命のカード", PURPLE, font="serif"
)
c = draw.frame("cardselection_text2_ja", 620, 50, at=(780, 176))
c.text("カードを1枚えらんでください", size=30, outline=(INK, 3))
