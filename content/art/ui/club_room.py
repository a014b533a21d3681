"""The club room, its shops and the bond screens.

A label ("_ja") is as large as its button, so it sits right when centred on it.
"""

from kit.art import *

atlas = Atlas("image/ui/club_room/club_room.png")
frame = atlas.frame


def caption(c, text, y, size, colour):
    return c.text(text, y=y, size=size, outline=(darken(colour, 0.7), size / 7), fit=c.w - 24)


def orb(name, emoji, colour, at, size=150):
    c = frame(name, size, size, at)
    disc = circle(c.cx, c.cy - 6, size * 0.4)
    c.draw(disc, vertical(darken(colour, 0.25), darken(colour, 0.75))).neon(disc, colour, 4, 2.5)
    return c.emoji(emoji, y=c.cy - 12, size=size * 0.54, shadow=2)


def tile(c, emoji, colour):
    return button(c, colour, 22).emoji(emoji, y=c.h * 0.38, size=c.h * 0.5, shadow=2)


# The hub. The bottom hundred units stay free for the banner ad.
JOB = 992, 425
for name, label, emoji, colour, size, at in (
    ("job", "アルバイト", "🧺", GREEN, 140, JOB),
    ("arcade", "商店街", "🏮", ORANGE, 140, (872, 510)),
    ("present", "プレゼント", "🎁", PINK, 140, (1000, 556)),
    ("club_magazine", "部誌", "📔", PURPLE, 140, (1130, 556)),
    ("main_story", "メインストーリー", "🔭", CYAN, 220, (1310, 508)),
):
    orb(f"btn_{name}_icon", emoji, colour, at, size)
    caption(
        frame(f"btn_{name}_ja", size, size, at),
        label,
        size * 0.82,
        23 if size < 200 else 26,
        colour,
    )
orb("btn_job_icon2", "⏳", SLATE, JOB, 140)
orb("btn_job_icon3", "💰", GOLD, JOB, 140).draw(sparkle(112, 26, 20), WHITE, glow=(GOLD, 2))
orb("btn_club_magazine", "📔", PURPLE, (960, 632))
button(frame("btn_job_skip", 130, 54, at=(1135, 472)), ORANGE).icon("fast_forward", 30, 25, 28).text(
    "短縮", 80, 25, 23
)
for name, icon, label, colour, at in (
    ("btn_profile", "badge", "プロフィール", CYAN, (202, 150)),
    ("btn_receive_present", "redeem", "受け取り", PINK, (202, 250)),
    ("btn_change_character", "people", "キャラ変更", CYAN, (202, 350)),
    ("btn_change_bg", "wallpaper", "背景変更", CYAN, (202, 450)),
    ("btn_profile_vip", "workspace_premium", "VIP", GOLD, (320, 150)),
    ("btn_home", "home", "ホーム", CYAN, (202, 50)),
):
    c = frame(name, 116, 96, at).paste(round_button(Canvas(84, 84), icon, colour), y=42)
    caption(c, label, 81, 17, colour)
frame("switch", 20, 20).draw(circle(10, 10, 6), SLATE)
frame("switch_choosing", 20, 20).draw(circle(10, 10, 6.5), PINK, WHITE, 1.5)

# Keys with a label of their own.
for name, label, icon, colour, w, at in (
    ("btn_change_costume", "着せ替え", "checkroom", BLUE, 250, (890, 660)),
    ("btn_exchange", "衣装交換", "swap_horiz", "#14a86c", 250, (1160, 660)),
    ("btn_ties_present_b", "プレゼントする", "redeem", BLUE, 340, (1200, 650)),
    ("btn_ties_present_p", "プレゼントする", "redeem", "#f52f8e", 340, (1200, 650)),
):
    button(frame(name, w, 88, at), colour, 22).icon(icon, 44, 42, 40)
    frame(f"{name}_ja", w, 88, at).text(label, w / 2 + 22, 42, 31, shadow=1)
for name, label, colour, at in ("reward", "報酬", PURPLE, (1320, 250)), (
    "how_to_play",
    "遊び方",
    BLUE,
    (1320, 325),
):
    button(frame(f"btn_{name}", 150, 68, at), colour)
    frame(f"btn_{name}_ja", 150, 68, at).text(label, y=32, size=26, shadow=1)
c = frame("btn_yellow", 340, 96, at=(780, 560))
panel(c, GOLD, 26)
frame("btn_connection_ja", 160, 60).text("特能カード", y=28, size=27, shadow=1)

for name, label, colour, y in ("multiple", "10回ひく", "#f52f8e", 270), ("single", "1回ひく", BLUE, 395):
    c = button(frame(f"btn_gacha_{name}", 440, 112, at=(1070, y)), colour, 26)
    c.draw(rect(254, 24, 164, 60, 30), fade(INK, 0.5)).emoji("🎟", 294, 54, 52)
    frame(f"btn_gacha_{name}_ja", 440, 112, at=(1070, y)).text(
        label, 134, 54, 44, slant=0.1, outline=(darken(colour, 0.6), 3)
    )

for hours, emoji, colour in (1, "🥐", GREEN), (2, "📚", BLUE), (4, "🚡", PURPLE):
    c = panel(frame(f"btn_job_{hours}h", 330, 420, at=(780, 400)), colour, 24)
    c.draw(circle(165, 100, 88), radial(fade(colour, 0.7), fade(colour, 0))).emoji(
        emoji, y=96, size=124, shadow=3
    )
    headline(frame(f"btn_job_{hours}h_ja", 290, 64, at=(780, 385)), f"{hours}時間コース", colour)

c = frame("bg_how_to_get_present", 380, 210, at=(760, 560))
c.draw(c.box(4, 18), fade(INK, 0.7), fade(YELLOW, 0.8), 2, dash=(8, 7))
for name, label, emoji, colour, x in ("gacha", "ふくびき", "🎟", ORANGE, 675), (
    "exchange",
    "衣装交換",
    "👗",
    "#14a86c",
    845,
):
    caption(
        tile(frame(f"btn_{name}_square_ja", 150, 136, at=(x, 585)), emoji, colour),
        label,
        106,
        24,
        colour,
    )

# Plates. The profile card ends above the footer banner, 100 units high.
c = panel(frame("bg_chara_profile", 1260, 576, at=(780, 328)), PINK, 24)
c.draw(ellipse(190, 300, 170, 270), radial(fade(PURPLE, 0.6), fade(PURPLE, 0)))
for y in 94, 164:
    c.draw(rect(376, y, 820, 2), horizontal(CYAN, fade(CYAN, 0.1)))
c = frame("bg_purple", 1100, 120, at=(780, 540))
c.fill(
    horizontal(
        fade(PURPLE, 0), (0.15, darken(PURPLE, 0.5)), (0.85, darken(PURPLE, 0.5)), fade(PURPLE, 0)
    )
)
c.draw(
    union(rect(0, 0, 1100, 2), rect(0, 118, 1100, 2)),
    horizontal(fade(ROSE, 0), ROSE, fade(ROSE, 0)),
)
c = frame("thumbnail_cover", 238, 110)
c.draw(c.box(0, 6), diagonal(INDIGO, NIGHT))
for x, y in (30, 26), (60, 84), (184, 30), (210, 80):
    c.draw(sparkle(x, y, 11), SLATE)
c = frame("frame_vip", 104, 104)
c.stroke(c.box(6, 12), diagonal(CREAM, GOLD, ORANGE, GOLD), 6, glow=(GOLD, 1.5))
c.draw(rect(26, 81, 52, 21, 8), GOLD).text("VIP", y=91, size=17, fill=INK)

c = frame("explanation", 1560, 720, at=(780, 360)).fill(fade(INK, 0.8))
for window in (
    rect(140, 100, 124, 402, 20),
    rect(160, 552, 880, 160, 30),
    rect(1156, 472, 248, 240, 30),
):
    c.erase(window).stroke(window, YELLOW, 2.5)

# Icons.
c = frame("icon_ad", 56, 56)
c.draw(rect(3, 9, 50, 38, 9), GOLD, WHITE, 2.5).icon("play_arrow", size=38, fill=INK)
for name, colour in ("icon_kizuna_pt", CYAN), ("icon_kizuna_pt_event", PINK):
    frame(name, 64, 64).draw(
        heart(32, 33, 28), vertical(lighten(colour), darken(colour, 0.2)), WHITE, 2
    ).text("Pt", y=31, size=22)
for name, icon in {
    "icon_ranking": "leaderboard",
    "icon_tab_costume": "checkroom",
    "icon_tab_still": "photo",
    "icon_tab_story": "auto_stories",
}.items():
    frame(name, 48, 48).icon(icon, size=42)
for name, colour in ("icon_vip_inside", GOLD), ("icon_vip_outside", SLATE):
    medal(frame(name, 52, 52), colour).text("VIP", size=17, outline=(darken(colour, 0.6), 2))
