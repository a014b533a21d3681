"""The questioning screen."""

from kit.art import *

atlas = Atlas("image/ui/question/question.png")
frame = atlas.frame

# Answering.
c = button(frame("btn_answer", 220, 120, at=(290, 560)), RED, 28)
c.icon("gavel", 172, 56, 76, fade(WHITE, 0.16))
for name, label in (
    ("answer_check_ja", "回答文を\n見る"),
    ("answer_confirm_ja", "これで\n決定！"),
    ("answer_ja", "回答する"),
):
    c = frame(name, 200, 110)
    rows = label.split("\n")
    for row, text in enumerate(rows):
        c.text(
            text,
            y=53 + 40 * row - 20 * (len(rows) - 1),
            size=35,
            outline=(darken(RED, 0.6), 3),
            slant=0.1,
        )
c = frame("balloon_answer_encourage", 290, 84, at=(320, 290))
c.draw(c.box(5, 26), darken(GREEN, 0.35), WHITE, 3, shadow=1.5)
frame("balloon_answer_encourage_ja", 270, 60, at=(320, 290)).text("わかったら回答しよう！", size=23)
c = frame("arrow_question", 120, 70, at=(690, 560))
c.stroke(
    "M16 14 L38 35 L16 56 M48 14 L70 35 L48 56 M80 14 L102 35 L80 56", YELLOW, 8, glow=(ORANGE, 3)
)
frame("arrow_question_ja", 330, 50, at=(460, 560)).text(
    "答えがわかったら", size=32, fill=YELLOW, outline=(INK, 3)
)
frame("title_icon_answer", 60, 60, at=(490, 136)).icon("gavel", size=50, glow=(PINK, 3))
headline(frame("title_answer", 220, 68, at=(630, 136)), "回答文")
headline(frame("title_question_ja", 720, 140, at=(780, 220)), "解き明かす謎", RED, font="serif")

# The hand. A card is tinted with its level's colour.
c = frame("questioncard", 150, 210)
c.draw(c.box(5, 14), vertical("#c4c4c4", "#6c6c6c"), WHITE, 6, shadow=1.5)
c.stroke(c.box(17, 6), fade(WHITE, 0.7), 2).text("?", size=150, font="serif", fill=fade(BLACK, 0.2))
c = frame("icon_critical_card", 150, 190)
c.draw(c.box(12, 14), diagonal(YELLOW, ORANGE, PINK), WHITE, 5, glow=(GOLD, 4))
c.text("核", y=66, size=56, font="serif", outline=(darken(RED), 3)).text(
    "心", y=126, size=56, font="serif", outline=(darken(RED), 3)
)
c.draw(sparkle(128, 24, 21), WHITE)
ribbon(frame("icon_new_card", 84, 38), RED).text("NEW", size=21, fill=YELLOW, slant=0.18)
headline(frame("chance_ja", 130, 44), "チャンス", ORANGE)
headline(frame("questioncard_title_ja", 220, 56, at=(565, 550)), "質問カード", CYAN)
frame("question_description_line", 430, 16, at=(675, 580)).neon(line((8, 8), (422, 8)), CYAN, 2, 2)
frame("question_description_ja", 430, 36, at=(675, 600)).text("カードをタップして質問しよう", size=23, fill=ICE)
button(frame("btn_draw_card", 150, 104, at=(990, 580)), "#14a86c", 22).icon("style", y=33, size=44)
frame("btn_draw_card_ja", 150, 104, at=(990, 580)).text("カードを引く", y=74, size=21, shadow=1)

panel(frame("history_bg", 356, 460, at=(1245, 320)), CYAN, alpha=0.85)
c = frame("history_title", 240, 50, at=(1245, 124))
c.icon("history", 44, size=32, fill=CYAN).text("質問履歴", 134, size=28, spacing=3)
c = frame("deco_display_battery", 64, 32, at=(1375, 124))
c.stroke(rect(4, 5, 48, 22, 4), CYAN).draw(
    union(rect(54, 12, 5, 8), *(rect(x, 9, 11, 14) for x in (9, 22, 35))), CYAN
)

# The help page: a veil with a window on each control, and a lead to where its label stands.
c = frame("explanation", 1560, 720, at=(780, 360)).fill(fade(INK, 0.8))
CONTROLS = (
    (rect(148, 8, 108, 76, 20), "M210 84 V102"),
    (rect(264, 8, 92, 76, 20), "M310 84 V124 H366"),
    (rect(364, 4, 106, 86, 16), "M470 60 H476"),
    (rect(1212, 2, 68, 68, 34), "M1212 42 H1200"),
    (rect(1288, 2, 68, 68, 34), "M1322 70 V82"),
    (rect(1072, 112, 346, 270, 16), "M1072 200 H1010 V186"),
    (rect(176, 496, 228, 128, 28), "M283 496 V390"),
    (rect(466, 380, 516, 146, 16), "M724 380 V266"),
    (rect(926, 540, 128, 82, 20), "M990 540 V538"),
    (rect(1076, 550, 338, 80, 18), "M1242 550 V458"),
)
for window, lead in CONTROLS:
    c.erase(window).stroke(window, YELLOW, 2.5).stroke(lead, YELLOW, 2, dash=(2, 6))
