"""Nine-slice frames, meters and the slider. Whatever a screen tints is drawn in white."""

from kit.art import *


def frame(name):
    return image(f"image/ui/frames/{name}.png", 90, 90)


def plate(name, fill, rim=None, inset=4, radius=14, width=2, **effects):
    c = frame(name)
    return c.draw(c.box(inset, radius), fill, rim, width, **effects)


panel(frame("3x3_bg_with_line_neon"), CYAN)
panel(frame("3x3_bg_with_line_neon_red"), PINK)
panel(frame("3x3_btn_neon"), PURPLE, radius=12)

plate("3x3_story_popup", vertical(fade(NAVY, 0.93), fade(INK, 0.93)), fade(MIST, 0.8))
plate("3x3_story_popup2", fade(INDIGO, 0.45), fade(MIST, 0.3), radius=10, width=1.5)
plate("3x3_bg1", vertical("#2b336e", "#1a2050"), MIST, inset=8, shadow=2)
plate("3x3_bg_simple", fade(NIGHT, 0.96), SLATE)
plate("3x3_bg_price", fade(INK, 0.85), fade(PURPLE, 0.9), inset=12, radius=12)
plate("3x3_bg_blur", fade(INK, 0.78), inset=13, blur=5)
plate("3x3_bg_blur_sharp", fade(INK, 0.78), inset=5, radius=8, blur=1.5)
plate("3x3_white_edge", fade(NIGHT, 0.9), WHITE, radius=10, width=4, shadow=1.2)
plate("3x3_frame_white", None, WHITE, inset=8, width=4, glow=(WHITE, 2.5))
plate("3x3_balloon_plain", "#e4e4e4", WHITE, inset=6, radius=20, width=3, shadow=1.8)

for name, colour in {"blue": CYAN, "red": PINK}.items():
    c = frame(f"3x3_selecting_frame_{name}")
    c.neon(c.box(8, 12), colour, 6, 2.5)

BUTTONS = {
    "ok_pink": "#f52f8e",
    "ok_blue": "#2b9bf4",
    "cancel": SLATE,
    "plain": "#858cad",
    "plain_blue": BLUE,
    "plain_green": "#14a86c",
    "plain_pink": "#ee4f9f",
    "plain_purple": PURPLE,
    "plain_red": RED,
    "plain_yellow": "#dd9406",
}
for name, colour in BUTTONS.items():
    button(frame(f"3x3_btn_{name}"), colour)

for name, colour in {"blue": CYAN, "pink": PINK, "yellow": YELLOW}.items():
    frame(f"line_neon_{name}").neon(line((14, 45), (76, 45)), colour, 4, 4)

# A meter is the left end, middle and right end of its track, then the same three of its fill.
for name, colour in {"judge": RED, "ties": PINK, "ties_blue": CYAN}.items():
    c = image(f"image/ui/meter/meter_{name}.png", 300, 50)
    c.draw(rect(2, 10, 146, 30, 15), fade(INK, 0.9), MIST, 2)
    c.draw(rect(156, 14, 138, 22, 11), vertical(lighten(colour, 0.6), colour, darken(colour, 0.25)))

# The slider: left end, middle, right end, fill, handle.
c = image("image/ui/slider/slider.png", 250, 50)
c.draw(rect(18, 18, 114, 14, 7), SLATE)
with c.clip(rect(0, 0, 50, 50)):
    c.draw(rect(18, 18, 114, 14, 7), vertical(ICE, CYAN))
c.draw(rect(150, 18, 50, 14), vertical(ICE, CYAN))
c.draw(circle(225, 25, 16), WHITE, PINK, 4, shadow=2)
