"""The atlas that nearly every screen draws from: buttons, plates, balloons and lettering."""

import random

import _common_icons
from kit.art import *
from kit.figure import draw_figure

atlas = Atlas("image/ui/common/common.png")
frame = atlas.frame
_common_icons.draw(atlas)

# Buttons.
round_button(frame("btn_close", 96, 96, at=(1260, 90)), "close", PINK)
round_button(frame("btn_help", 58, 58, at=(1280, 36)), "question_mark")
panel(frame("btn_judge_bonus", 84, 72), GOLD, 26).icon("emoji_events", y=27, size=30).text(
    "報酬", y=52, size=15
)
round_button(frame("btn_explanation", 58, 58, at=(1220, 36)), "menu_book", GOLD)
round_button(frame("btn_info", 58, 58, at=(1200, 360)), "priority_high")
round_button(frame("btn_menu", 78, 78, at=(1384, 38)), "menu")
round_button(frame("btn_small_minus", 58, 58, at=(724, 360)), "remove")
round_button(frame("btn_small_plus", 58, 58, at=(836, 360)), "add", PINK)
c = frame("btn_plus", 150, 150, at=(780, 36))
c.draw(circle(75, 75, 68), vertical(lighten(GREEN), darken(GREEN, 0.2)), WHITE, 8)
c.stroke("M42 75 H108 M75 42 V108", WHITE, 20)
panel(frame("btn_back", 124, 92, at=(202, 46)), CYAN, 38).icon("reply", size=60)
panel(frame("btn_log", 92, 72, at=(300, 48)), CYAN, 28).text("LOG", size=23)
c = panel(frame("btn_skip", 144, 68, at=(1346, 120)), PINK, 26)
c.text("SKIP", 56, size=24).icon("fast_forward", 107, size=32)

button(frame("btn_item", 160, 72, at=(1330, 590)), BLUE).icon("search", 30, 34, 30)
frame("item_ja", 150, 40).text("証拠品", 91, 18, 26, shadow=1)
button(frame("btn_suspect", 160, 72, at=(1160, 590)), PURPLE).icon("people", 30, 34, 30)
frame("suspect_ja", 150, 40).text("容疑者", 91, 18, 26, shadow=1)
button(frame("next_day", 280, 90, at=(1240, 570)), PINK, 22).icon("chevron_right", 246, 43, 44)
frame("next_day_ja", 200, 50, at=(1240, 570)).text("次の日へ", 92, 23, 36, shadow=1.5)

# Plates. A title stands a little above the middle of its plate.
c = frame("bg_title", 440, 84, at=(490, 95))
band = slanted(10, 8, 420, 54, 16)
c.draw(band, horizontal("#57186b", INDIGO, NAVY), shadow=3).neon(band, PINK, 2.5, 2.5)
c = frame("bg_title2", 520, 64, at=(170, 570))
c.draw("M0 6 H510 L490 52 H0Z", horizontal(fade(INK, 0.4), fade(NAVY, 0.95)))
c.neon("M0 52 H490 L510 6", CYAN, 2.5, 2)
ribbon(frame("name", 290, 56, at=(430, 535)), "#d62a84")
frame("black", 1560, 240, at=(780, 600)).fill(vertical(CLEAR, (0.3, fade(INK, 0.8)), INK))
c = frame("bg_ad_banner", 1560, 100, at=(780, 670)).fill(vertical(NIGHT, INK))
c.draw(rect(0, 0, 1560, 2), horizontal(PINK, CYAN, PINK))
panel(frame("bg_middle", 900, 480, at=(780, 360)))
c = frame("bg_pink", 780, 520, at=(1020, 345))
c.draw(c.box(4, 20), vertical("#5c1a5ee8", "#1d1242e8"), fade(ROSE, 0.9), 2.5)
c = frame("bg_rainbow", 520, 44)
hues = [fade(hue, 0.55) for hue in (PINK, ORANGE, YELLOW, GREEN, CYAN, PURPLE)]
c.draw(c.box(1, 8), horizontal(fade(PINK, 0), *hues, fade(PURPLE, 0)))
c = frame("line_thick", 800, 6)
c.fill(horizontal(fade(MIST, 0), (0.06, fade(MIST, 0.7)), (0.94, fade(MIST, 0.7)), fade(MIST, 0)))

# Balloons. The pale ones are tinted by their screens.
SPEECH = (
    "M26 6 H114 Q134 6 134 26 V64 Q134 84 114 84 H104 L110 98 L82 84 H26 Q6 84 6 64 V26 Q6 6 26 6Z"
)
with frame("balloon_mini", 140, 112, at=(1290, 300)).at(0, 11) as c:
    c.draw(SPEECH, vertical("#c22579", "#7c1668"), WHITE, 2.5, shadow=1)
c = frame("balloon_mini_plain", 220, 64, at=(1240, 300))
c.draw(union(rect(4, 12, 212, 40, 16), path("M104 52 L120 52 L106 61Z")), RED, outline=(WHITE, 2))
c = frame("balloon_special", 660, 110, at=(724, 365))
c.draw(c.box(5, 26), vertical("#d0d0d0", "#a8a8a8"), WHITE, 4, shadow=1.5)
c = frame("balloon_special_tail", 44, 32, at=(724, 429))
c.draw("M2 0 L22 28 L42 0", "#a8a8a8", WHITE, 4)
frame("balloon_plain_tail", 32, 24).draw("M2 0 L16 21 L30 0", "#e4e4e4", WHITE, 3)
frame("balloon_tail", 40, 30).draw("M2 0 L20 27 L38 0", INK, fade(MIST, 0.8), 2)

# Decoration.
c = frame("deco_kira", 64, 64)
c.draw(union(sparkle(26, 36, 22), sparkle(49, 15, 11)), WHITE, glow=(WHITE, 1.5))
rays(frame("effect_light2", 400, 400))
c = frame("frame_metal", 150, 150)
c.stroke(c.box(9, 12), diagonal(WHITE, SLATE, MIST, darken(SLATE)), 10, outline=(INK, 6.5))
for x, y in (11, 11), (139, 11), (11, 139), (139, 139):
    medal(c, MIST, x, y, 6)
c = frame("deco_frame_blood", 150, 150)
chance = random.Random(3)
c.draw(c.box(9, 12), fade(RED, 0.3), RED, 11)
for x in range(22, 135, 15):
    c.stroke(line((x, 10), (x, chance.uniform(20, 62))), RED, chance.uniform(5, 10))

# Lettering.
ribbon(frame("after_ad_removal_ja", 260, 48), GREEN).text("広告撤去ずみ", size=24, shadow=1)
frame("text_normal", 210, 80).neon_text("NORMAL", size=50, colour=BLUE, font="serif", fit=186)
frame("text_true", 130, 80).neon_text("TRUE", size=50, colour=PINK, font="serif", fit=108)
frame("text_end", 124, 80).neon_text("END", size=50, colour=PURPLE, font="serif", fit=100)
frame("title_icon_bonus", 64, 64, at=(560, 104)).emoji("🏆", size=56, glow=(GOLD, 1.5))
headline(frame("title_bonus_ja", 116, 64, at=(650, 104)), "報酬")
headline(frame("title_suspect_ja", 156, 64, at=(630, 104)), "容疑者")
headline(frame("title_list_ja", 116, 64, at=(745, 104)), "一覧")

draw_figure(frame("guide", 240, 300), "ホロ", 120, 296, 262, "笑顔", chibi=True, eyes="open")
atlas.add("neko", atlas.frames["guide"], at=(345, 460))  # The questionnaire's name for the guide.
