"""The game's own announcements, the bond events' banners and their skill cards."""

from _places import painted
from kit.art import *
from kit.figure import cast_members, draw_bust


def banner(path, size, place, who, variant, title, caption, colour):
    c = image(path, *size)
    c.paste(painted(place), scale=max(c.w / 1400, c.h / 640))
    c.fill(horizontal(fade(INK, 0.8), fade(INK, 0.1)))
    draw_bust(c, who, c.w - c.h * 0.34, c.h * 0.42, c.h * 0.52, "笑顔", variant)
    width = round(c.w - c.h * 0.56)
    c.paste(headline(Canvas(width, 84), title, colour), width / 2, c.h * 0.4)
    c.text(caption, width / 2, c.h * 0.4 + 66, 22, fit=width - 30, outline=(INK, 3)).stroke(c.box(2), colour, 4)


ANNOUNCEMENTS = {
    "club_room": ("club_room", "レイカ", "basic", "部員募集中", "天文部の部室へようこそ", CYAN),
    "main_story": ("exterior", "アカリ", "basic", "本編へ", "彗星の夜の謎を解こう", BLUE),
    "epilogue": ("secret", "ホロ", "festive", "後日譚", "消える金平糖の謎", PURPLE),
    "halloween": ("halloween", "ミミ", "festive", "ハロウィン", "仮装がふくびきに登場！", ORANGE),
    "bond": ("club_room", "コハル", "casual", "キズナ", "おみやげで仲良くなろう", PINK),
    "point_campaign": ("dome", "ユズ", "casual", "ポイント", "ふくびきでためて報酬GET", GOLD),
    "present_campaign": ("main_living", "クロベ", "basic", "プレゼント", "キャンペーンのお知らせ", GREEN),
}
for name, look in ANNOUNCEMENTS.items():
    banner(f"image/self_ad/{name}.png", (480, 300), *look)
for name in "halloween", "main_story", "point_campaign", "present_campaign", "bond":
    banner(f"image/self_ad/{name}_slide.png", (468, 184), *ANNOUNCEMENTS[name])
# The monthly masquerade bond event: its ad and its group's picture.
MASQUERADE = ("halloween", "シオン", "festive", "仮装の夜", "今月の絆イベント開催中！", ROSE)
banner("image/self_ad/masquerade_slide.png", (468, 184), *MASQUERADE)

# A wide window hides the left 85 units of a group's picture, and a narrower one more of it.
for name, look in ("bond", ANNOUNCEMENTS["bond"]), ("halloween", MASQUERADE):
    place, who, variant, title, _, colour = look
    c = image(f"image/ui/event_group/{name}.png", 640, 620).paste(painted(place), scale=0.9)
    for friend, x, y, size in ("ソウマ", 210, 220, 180), ("アカリ", 530, 220, 180), (who, 370, 270, 230):
        draw_bust(c, friend, x, y, size, "笑顔" if friend == who else "ノーマル", variant)
    c.draw(rect(0, 420, 640, 200), vertical(CLEAR, INK))
    c.paste(headline(Canvas(520, 130), title, colour), 370, 535).stroke(c.box(2), colour, 4)

cards = Atlas("image/skill_card/skill_card.jpg")
for member in cast_members():
    colour = tuple(channel / 255 for channel in member["color"])
    c = cards.frame(member["skeleton"], 120, 120).fill(radial(lighten(colour, 0.6), darken(colour, 0.5)))
    draw_bust(c, member["charaId"], 60, 62, 84, variant="festive")
    c.stroke(c.box(2), GOLD, 4)

    # The permanent bond's banner, and the masquerade's in costume.
    for suffix, variant, y in ("", "basic", 84), ("_festive", "festive", 100):
        c = image(f"image/ui/event/{member['skeleton']}{suffix}.png", 114, 328)
        c.fill(vertical(lighten(colour, 0.5), darken(colour)))
        draw_bust(c, member["charaId"], 57, y, 100 if y > 84 else 104, variant=variant)
        c.draw(rect(0, 250, 114, 78), vertical(CLEAR, INK)).text(member["charaId"], y=300, size=26, outline=(INK, 3))
