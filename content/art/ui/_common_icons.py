"""The common atlas's icons: currencies, rewards, marks and stamps."""

from kit.art import *

REWARD = 200  # Currencies and rewards share one size, so a screen can scale any of them alike.


def gem_heart(c, colour):
    r = c.w * 0.42
    shape = heart(c.cx, c.cy + r * 0.04, r)
    face = vertical(lighten(colour, 0.4), colour, darken(colour, 0.25))
    c.draw(shape, face, outline=(WHITE, r / 14), shadow=r / 40)
    with c.at(c.cx - r * 0.55, c.cy - r * 0.42, rotate=-40):
        c.draw(ellipse(0, 0, r * 0.22, r * 0.11), fade(WHITE, 0.75))
    return c


def ticket(c, colour, emblem):
    paper = Canvas(176, 112)
    paper.draw(paper.box(3, 12), diagonal(lighten(colour, 0.35), darken(colour, 0.12)), WHITE, 6)
    paper.stroke(line((128, 14), (128, 100)), WHITE, 4, dash=(5, 10))
    paper.draw(emblem, WHITE, shadow=2).erase(union(circle(0, 56, 15), circle(176, 56, 15)))
    c.paste(paper, rotate=-18, shadow=2)


def stamp(c, text, colour, size):
    with c.at(c.cx, c.cy, rotate=-14):
        radius = c.cx - 6
        c.draw(circle(0, 0, radius), fade(INK, 0.55), colour, 5)
        c.stroke(circle(0, 0, radius - 8), colour, 1.5)
        c.text(text, 0, 0, size, outline=(colour, 3), fit=radius * 1.6)


def draw_rewards(atlas):
    def reward(name):
        return atlas.frame(name, REWARD, REWARD)

    gem_heart(reward("icon_life"), PINK)
    gem_heart(reward("icon_life_sp"), GOLD).draw(sparkle(156, 46, 36), WHITE, glow=(YELLOW, 3))
    ticket(reward("icon_ticket"), ORANGE, star(72, 58, 38))
    ticket(reward("icon_life_ticket"), PINK, heart(72, 58, 33))
    medal(reward("icon_money"), GOLD, radius=90).text(
        "M", size=104, fill=CREAM, outline=("#a8690a", 5)
    )
    c = medal(reward("icon_vantorcoin"), CYAN, radius=90)
    c.draw(star(100, 104, 58), WHITE, outline=(darken(CYAN, 0.45), 5))
    for name, emoji in {
        "icon_costume": "👗",
        "icon_fanbook": "📔",
        "icon_real_badge": "🏅",
        "icon_ties_serif": "💬",
        "icon_ties_story": "📖",
        "icon_treasurebox": "🎁",
    }.items():
        reward(name).emoji(emoji, size=180, shadow=2)
    atlas.frame("icon_event_halloween", 100, 100).emoji("🎃", size=88, glow=(ORANGE, 2))
    gem_heart(atlas.frame("kizuna_lv_heart", 100, 100), PINK)


def draw_products(atlas):
    """Thumbnails for the shop, heaped from the rewards' own icons."""
    for name in "life", "life_ticket", "money", "ticket":
        c, icon = atlas.frame(f"product_{name}", REWARD, REWARD), atlas.frames[f"icon_{name}"]
        for x, y, tilt in (62, 82, -14), (138, 82, 14), (100, 122, 0):
            c.paste(icon, x, y, 0.6, tilt, shadow=2)
    c = atlas.frame("product_ad_removal", REWARD, REWARD)
    c.draw(rect(42, 58, 116, 84, 14), vertical(YELLOW, ORANGE), WHITE, 4)
    c.text("AD", size=62, fill=INK)
    c.stroke(union(circle(100, 100, 82), path("M42 42 L158 158")), RED, 14, shadow=2)


def draw_ranks(atlas):
    for number, (name, colour) in enumerate(
        {"1st": GOLD, "2nd": MIST, "3rd": "#d9854a"}.items(), 1
    ):
        c = atlas.frame(f"icon_{name}", 96, 96)
        c.draw("M22 2 H42 L56 34 H38Z", BLUE).draw("M74 2 H54 L40 34 H58Z", RED)
        medal(c, colour, 48, 58, 35).text(
            str(number), 48, 58, 38, outline=(darken(colour, 0.55), 2.5)
        )
    for grade, colour in zip("SABCDE", (GOLD, PINK, CYAN, GREEN, PURPLE, SLATE)):
        c = atlas.frame(f"rank_{grade.lower()}", 120, 120, at=(480, 330))
        badge = polygon(*(polar(60, 60, 53, 60 * corner + 30) for corner in range(6)))
        c.draw(badge, vertical(darken(colour, 0.5), INK)).neon(badge, colour, 4, 2)
        c.text(grade, size=72, fill=vertical(WHITE, colour), slant=0.12, outline=(INK, 3))


def draw_marks(atlas):
    frame = atlas.frame
    c = frame("attention", 130, 116, at=(780, 205))
    c.draw("M65 14 L118 104 H12Z", vertical(YELLOW, GOLD), outline=(GOLD, 6), glow=(ORANGE, 2))
    c.text("!", y=70, size=72, fill=INK)
    # The answer sheet's stamps, drawn at the size they land at on a blank.
    frame("correct", 84, 84).neon(circle(42, 42, 30), GREEN, 9, 2.5)
    frame("incorrect", 84, 84).neon("M16 16 L68 68 M68 16 L16 68", RED, 9, 2.5)
    c = frame("icon_ad", 56, 56)
    c.draw(rect(3, 9, 50, 38, 9), vertical(YELLOW, ORANGE), WHITE, 2.5).draw(
        "M22 18 L39 28 L22 38Z", INK
    )
    frame("icon_check", 56, 56).stroke("M10 30 L23 43 L46 13", GREEN, 8, outline=(WHITE, 6.5))
    c = frame("icon_check_list", 52, 52)
    c.draw(c.box(5, 8), fade(INK, 0.8), MIST, 3)
    frame("icon_clear", 64, 64).stroke(
        "M11 34 L26 50 L54 13", PINK, 9, outline=(WHITE, 7.5), shadow=1
    )
    c = frame("icon_fire_green", 90, 100)
    flame = "M48 8 C50 28 78 36 78 62 C78 82 63 92 45 92 S12 82 12 62 C12 48 20 40 24 30 L32 40 C32 26 38 16 48 8Z"
    c.draw(flame, vertical(CYAN, GREEN, darken(GREEN)), lighten(GREEN, 0.7), 2, glow=(GREEN, 2.5))
    frame("icon_info", 40, 40).text("i", size=38, font="serif", outline=(darken(GREEN, 0.6), 2))
    stamp(frame("icon_get", 110, 110), "GET", PINK, 36)
    frame("icon_lock", 64, 64).icon("lock", size=58, fill=vertical(WHITE, MIST), outline=(INK, 2.5))
    round_button(frame("icon_lock_map", 96, 96), "lock", SLATE)
    ribbon(frame("icon_new", 96, 42), RED).text("NEW", size=24, fill=YELLOW, slant=0.18)
    c = frame("icon_next", 84, 58)
    c.draw("M42 4 L58 24 H26Z", YELLOW, outline=(INK, 2)).text(
        "NEXT", y=40, size=24, fill=YELLOW, outline=(INK, 2.5)
    )
    c = frame("notification_mini", 40, 40)
    c.draw(circle(20, 20, 17), RED, WHITE, 2.5).text("!", size=26)


def draw_arrows(atlas):
    frame = atlas.frame
    frame("arrow_switching", 60, 80).neon("M42 14 L16 40 L42 66", CYAN, 8, 3)
    c = frame("arrows_yellow", 70, 70, at=(1290, 170))
    c.stroke("M16 34 L35 15 L54 34 M16 56 L35 37 L54 56", YELLOW, 8, glow=(ORANGE, 3))
    with frame("arrow_finger_green", 130, 130).at(65, 65, rotate=-90) as c:
        c.icon(
            "pan_tool_alt",
            0,
            0,
            124,
            vertical(lighten(GREEN, 0.5), GREEN),
            outline=(WHITE, 4),
            shadow=2,
        )
    c = frame("btn_pink_big", 130, 130, at=(780, 360))
    c.draw(
        "M12 45 H62 V16 L118 65 L62 114 V85 H12Z", vertical(ROSE, PINK), WHITE, 4, glow=(PINK, 3)
    )
    frame("next", 44, 40, at=(1245, 672)).draw("M9 10 H35 L22 30Z", ICE, CYAN, 3, glow=(CYAN, 2.5))


def draw(atlas):
    draw_rewards(atlas)
    draw_products(atlas)
    draw_ranks(atlas)
    draw_marks(atlas)
    draw_arrows(atlas)
