"""Digits for counters: a neon set and a plain one."""

from kit.art import *

digits = Atlas("image/ui/number/number.png")
for digit in "0123456789":
    c = digits.frame(digit, 58, 80)
    c.text(digit, size=78, outline=(PINK, 5), glow=(PINK, 1.5))
    c.text(digit, size=78, fill=vertical(WHITE, WHITE, ROSE), outline=(INK, 2))
    digits.frame(f"simple_{digit}", 48, 72).text(digit, size=78, outline=(fade(INK, 0.7), 2.5))
