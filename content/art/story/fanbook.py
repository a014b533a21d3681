"""The pages of the early-clear fanbook: the club's guide to its own trip."""

from _places import painted
from _props import *
from kit.figure import cast_members
from kit.output import read_json
from kit.rows import Window, fitted

# The book is given before the end, so it keeps quiet about those whom a guise still hides.
HIDDEN = {chara["skeleton"] for chara in read_json("json/characters.json")["data"] if chara.get("isGuise")}
CAST = [member for member in cast_members() if member["skeleton"] not in HIDDEN]
PROFILE = Window("the fanbook's cast page", 430, 18, 3, typed=False)
TOUR = dict(main_living="談話室", kitchen="厨房", library="図書室", bedroom="客室", greenhouse="温室", dome="観測ドーム")


def page(name, place, title, dim=0.6):
    c = image(f"image/fanbook/early_bonus/{name}.jpg", 1560, 720).paste(painted(place)).fill(fade(INK, dim))
    return c.paste(headline(Canvas(900, 100), title), y=70)


def group_photo(c, variant):
    for row, members in enumerate((CAST[8:], CAST[:8])):
        for i, member in enumerate(members):
            x = 780 + 136 * (i - (len(members) - 1) / 2)
            draw_figure(c, member["charaId"], x, 440 + 240 * row, 260, "ノーマル" if i % 2 else "笑顔", variant, chibi=True)


group_photo(page("cover", "exterior", "天文部 合宿のしおり", 0.1), "basic")
group_photo(page("costumes", "halloween", "ハロウィン衣装", 0.2), "festive")

for number, first in enumerate(range(0, len(CAST), 6), 1):
    c = page(f"cast_{number}", "club_room", f"登場人物 {number}")
    for i, member in enumerate(CAST[first : first + 6]):
        x, y, colour = 470 + 620 * (i % 2), 220 + 190 * (i // 2), tuple(channel / 255 for channel in member["color"])
        c.paste(panel(Canvas(610, 184), colour), x, y)
        draw_figure(c, member["charaId"], x - 225, y + 76, 140, chibi=True)
        c.text(member["name"], x - 145, y - 52, 28, lighten(colour), align="left")
        c.text(f"{member['age']}　{member['birthday']}", x + 280, y - 50, 18, MIST, align="right")
        c.text(fitted(member["profile"], (PROFILE,), f"characters.json, {member['charaId']}"), x - 145, y + 22, 18, font="regular", align="left", fit=430)

c = page("places", "exterior", "館の案内")
for i, (place, name) in enumerate(TOUR.items()):
    x, y = 370 + 410 * (i % 3), 250 + 270 * (i // 3)
    c.draw(rect(x - 196, y - 96, 392, 236, 4), CREAM, shadow=6).paste(painted(place), x, y, 0.24).text(name, x, y + 113, 26, PEN)
