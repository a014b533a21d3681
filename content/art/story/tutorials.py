"""The pictures of the tutorials' pages."""

from _places import painted
from _props import *
from kit.figure import draw_bust


def page(name, place, dim=0.55):
    file = name if "." in name else f"{name}.png"
    c = image(f"image/ui/tutorial/{file}", 580, 250)
    return c.paste(painted(place), y=140, scale=0.42).fill(fade(INK, dim))


def key(c, label, x, y, colour=PINK, w=220):
    c.paste(button(Canvas(w, 58), colour).text(label, y=27, size=22, fit=w - 24), x, y)


def card(c, label, x, y, colour=CYAN, rotate=0):
    c.paste(panel(Canvas(130, 170), colour).text(label, size=21), x, y, rotate=rotate)


def finger(c, x, y):
    c.neon(circle(x, y, 22), YELLOW).emoji("👆", x + 10, y + 34, 68, shadow=3)


def flow(name, place, *steps):
    """Things that lead to one another, each a (picture, caption)."""
    c = page(name, place, 0.7)
    pitch = 540 / len(steps)
    for i, (sign, caption) in enumerate(steps):
        x = 20 + pitch * (i + 0.5)
        if sign.isascii():
            c.icon(sign, x, 105, 104, ICE, glow=(CYAN, 6))
        else:
            c.emoji(sign, x, 105, 100, glow=(fade(WHITE, 0.6), 6))
        c.text(caption, x, 196, 23, fit=pitch - 14, outline=(INK, 3))
        if i:
            c.icon("chevron_right", x - pitch / 2, 105, 54, PINK)


flow("life", "exterior", ("⏰", "時間で回復"), ("💖", "ライフ"), ("🔍", "尋問・裁判"))
flow("life_ticket", "exterior", ("🎫", "ライフチケット"), ("💖", "すぐに回復"))
flow("early_bonus.jpg", "station", ("🚩", "第2章を開始"), ("⏳", "48時間以内"), ("📖", "ファンブック"))
flow("epilogue", "halloween", ("🌄", "本編をクリア"), ("🎃", "後日譚"), ("🗝", "本当の結末"))
flow("bond", "club_room", ("🎁", "おみやげ"), ("💞", "キズナpt"), ("📖", "ストーリー"))
flow("bond_event", "halloween", ("🎁", "おみやげ"), ("💞", "イベントpt"), ("🏆", "ランキング報酬"))
flow("lottery", "club_room", ("🎟", "福引券"), ("🔔", "ふくびき"), ("👗", "衣装・背景・会話"))
flow("job", "kitchen", ("💖", "ライフ"), ("⏰", "1・2・4時間"), ("💰", "マネー"))
flow("money", "club_room", ("💰", "マネー"), ("🎁", "おみやげ・衣装Lv"))
flow("skill_card", "dome", ("link", "アカウント連携"), ("🃏", "特能カード"), ("💞", "キズナptアップ"))
flow("no_ads", "library", ("block", "広告なし"), ("📖", "物語に集中"))
flow("survey_evidence", "library", ("search", "証拠を読み返す"), ("lightbulb_outline", "ヒントを見る"), ("🔓", "謎が解ける"))

c = page("choices", "main_living")
draw_bust(c, "アカリ", 120, 110, 150, "考え")
key(c, "もちろん探す！", 400, 80, BLUE, 280)
key(c, "荷ほどきをする", 400, 160, BLUE, 280)
finger(c, 510, 84)

c = page("true_end", "dawn", 0.1)
c.paste(headline(Canvas(440, 100), "TRUE END", GOLD), y=170)

c = page("club_room", "club_room", 0.1)
draw_bust(c, "アカリ", 170, 110, 140, "笑顔")
draw_bust(c, "ソウマ", 410, 100, 140)
finger(c, 290, 150)

c = page("costume", "club_room")
for i, variant in enumerate(("basic", "casual", "festive")):
    draw_figure(c, "アカリ", 120 + 170 * i, 240, 190, variant=variant, chibi=True)

c = page("present", "kitchen")
draw_bust(c, "コハル", 410, 110, 150, "笑顔")
c.emoji("🍯", 150, 130, 110, glow=(GOLD, 10)).draw(union(heart(260, 90, 24), heart(296, 50, 14)), PINK)

c = page("survey_tap", "library", 0.1)
draw_figure(c, "シオン", 130, 235, 170, chibi=True)
with c.at(400, 140, 0.42), c.layer(glow=(ICE, 5)):
    box(c)
finger(c, 420, 165)

c = page("survey_map", "exterior", 0.75)
for x, place, label in (105, "main_living", "談話室"), (290, "kitchen", "厨房"), (475, "library", "図書室"):
    with c.clip(rect(x - 82, 50, 164, 116, 10)):
        c.paste(painted(place), x, 116, 0.19)
    c.neon(rect(x - 82, 50, 164, 116, 10), CYAN).text(label, x, 196, 24)
finger(c, 510, 120)

c = page("question_goal", "dream")
draw_bust(c, "ネムリ", 290, 100, 150, "尋問_拘束")
c.neon_text("はい", 95, 110, 46, CYAN).neon_text("いいえ", 485, 110, 46, PINK)

c = page("question_ask", "dream")
card(c, "甘いもの\nですか？", 130, 120, rotate=-6)
finger(c, 170, 170)
c.icon("chevron_right", 280, 120, 60, PINK).neon_text("はい", 430, 100, 60, CYAN).text("ターン −1", 430, 180, 24, YELLOW)

c = page("question_draw", "dream")
for i in range(3):
    card(c, "？", 110 + 10 * i, 130 - 6 * i, PURPLE)
card(c, "新しい\n質問", 430, 105, rotate=8)
c.icon("chevron_right", 280, 120, 60, PINK).text("ターン −1", 430, 218, 24, YELLOW)

for name, words, colour in ("question_sheet", "①②③④", BLUE), ("question_answer", ("きのう", "部室で", "ユズが", "食べた"), PINK):
    c = page(name, "dream", 0.75)
    for i, (prompt, word) in enumerate(zip(("いつ", "どこで", "だれが", "どうした"), words)):
        c.text(prompt, 230, 38 + 58 * i, 24, align="right")
        key(c, word, 350, 40 + 58 * i, colour, 190)
        if colour == PINK:
            c.stroke(circle(480, 38 + 58 * i, 17), GREEN, 6)

c = page("question_level", "dream")
card(c, "核心\nカード", 130, 125, GOLD, -6)
c.icon("chevron_right", 250, 120, 60, PINK).paste(headline(Canvas(280, 80), "質問Lv UP", GOLD), 420, 120)

c = page("question_turns", "dream", 0.75)
for i, (grade, turns, colour) in enumerate((("S", 15, GOLD), ("A", 10, PINK), ("B", 5, CYAN), ("C", 1, SLATE))):
    x = 86 + 136 * i
    medal(c, colour, x, 100, 50).text(grade, x, 100, 56, outline=(darken(colour, 0.7), 4)).text(f"残り{turns}以上", x, 190, 22)
