"""The cut-in of a judgement."""

from _shared import *

fx = Effect("confirm")
verdict = fx.picture(lambda c: headline(c, "審判", RED, 170, font="serif"))

a = fx.animation("confirm", CONFIRM)
for y, side in (-290, -1), (290, 1):
    band = a.show(fx.sheet, 0, y, (20, 0.14), -8, PINK)
    band.move({0: (side * 2000, side * -281), 0.4: (0, 0)}, EASE_OUT).during(0, CONFIRM)
a.slam(verdict, 0.8, end=CONFIRM, x=420, y=110, rotate=-8)
a.flash(0.5)
a.event(0.5, "enter_character")
