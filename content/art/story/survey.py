"""The investigation's floor maps and controls."""

from _places import painted
from kit import screenplay
from kit.art import *

FLOORS = "1階", "2階", "3階", "外"
MAP_Y = 350
atlas = Atlas("image/ui/survey/survey.png")
tables = screenplay.episodes()["main"].tables
rooms = {room["roomId"]: room for room in tables["rooms"]}


def add_place(base, x):
    room = rooms[base["baseRoomId"]]
    c = atlas.frame(base["roomIcon"], 290, 200, at=(x, MAP_Y - 20))
    with c.clip(c.box(8, 14)):
        c.paste(painted(room["pageImage"].removesuffix(".jpg")), y=118, scale=0.33)
    c.neon(c.box(8, 14), CYAN, 3, 2.6)
    ribbon(atlas.frame(base["roomTitle"], 220, 52, at=(x, MAP_Y + 84))).text(room["name"], size=26, shadow=1)


for floor, label in enumerate(FLOORS, 1):
    atlas.frame(f"{floor}f_ja", 100, 40).text(label, size=28, outline=(INK, 3))
    bases = [base for base in tables["base_rooms"] if base["floor"] == floor]
    offsets = [330 * (i - (len(bases) - 1) / 2) for i in range(len(bases))]

    c = panel(atlas.frame(f"map{floor}_bg", 1100, 400, at=(780, MAP_Y)), BLUE, alpha=0.9)
    with c.clip(c.box(12, 12)):
        c.stroke(union(*(rect(x, y, 40, 40) for x in range(-10, 1100, 40) for y in range(0, 400, 40))), fade(CYAN, 0.06), 1)
    plan = {
        3: "M290 350 V230 C290 -30 810 -30 810 230 V350Z",
        4: "M40 350 L230 150 L300 210 L440 44 H660 L800 220 L880 160 L1060 350Z",
    }.get(floor, rect(c.cx + offsets[0] - 168, 56, 336 - 2 * offsets[0], 300, 6))
    c.draw(plan, fade(INDIGO, 0.45), fade(ICE, 0.7), 4)
    c.stroke(line((c.cx + offsets[0] - 130, 334), (c.cx + offsets[-1] + 130, 334)), fade(CYAN, 0.6), 3, dash=(10, 10))
    c.text(f"ザルメノア館　{label}", 36, 34, 20, ICE, align="left")
    for base, offset in zip(bases, offsets):
        add_place(base, 780 + offset)

# White, so that the screen can tint them.
for name in "tab_a", "tab_b":
    c = atlas.frame(name, 220, 56)
    c.draw(slanted(3, 3, 214, 50, 14), vertical(fade(WHITE, 0.4), fade(WHITE, 0.15)), WHITE, 3)
c = atlas.frame("chara_icon_frame", 80, 80)
c.stroke(circle(40, 40, 36), WHITE, 5, outline=(INK, 3.8))
atlas.frame("chara_icon_frame_mask", 80, 80).draw(circle(40, 40, 36), WHITE)

for name, icon, label, colour, x in ("btn_evidence_ja", "search", "証拠", CYAN, 420), ("btn_hint_ja", "lightbulb_outline", "ヒント", GOLD, 320):
    c = panel(atlas.frame(name, 96, 96, at=(x, 54)), colour, inset=6)
    c.icon(icon, y=38, size=44).text(label, y=72, size=19)

headline(atlas.frame("get", 220, 90), "GET!", GOLD)
headline(atlas.frame("item", 240, 80), "証拠品", CYAN)
c = atlas.frame("progress_ja", 460, 320)
c.paste(rays(Canvas(300, 300), CYAN), y=150).icon("search", y=120, size=170, glow=(CYAN, 8))
c.paste(headline(Canvas(460, 110), "調査進展！"), y=250)
