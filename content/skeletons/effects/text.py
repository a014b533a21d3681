"""The big words."""

from _shared import *

fx = Effect("text")


def word(text, colour, size=150, **style):
    return fx.picture(lambda c: headline(c, text, colour, size, fit=1300, **style), 0.8)


def announce(name, duration, picture, time=0.05, **place):
    a = fx.animation(name, duration)
    a.slam(picture, time, end=duration, **place)
    return a


announce("text_start", START, word("調査開始", CYAN, 170), 0.2)
announce("text_yes", VERDICT, word("YES", CYAN, 230))
announce("text_no", VERDICT, word("NO", PINK, 230))
announce("text_miss", MISS, word("MISS", RED, 210))
announce("text_mimic_creaking", CREAKING, word("核心にせまった！", GOLD, 130), 0.25)
announce("text_mimic_abaku", EXPOSURE, word("影を暴いた！", PINK, 120, font="serif"), 1.6, y=160)
announce("text_mimic_clean", CLEAN, word("浄化", CYAN, 200, font="serif"), SHADOW_LEAVES + 0.2)

a = fx.animation("text_gameover", 2.6)
a.show(word("GAME OVER", PURPLE, font="serif")).move({0: (0, -90), 1.6: (0, 0)}, EASE_OUT).fade(
    {0: 0, 0.9: 1}
)

clear = word("CLEAR!", GOLD, 200)
a = fx.animation("text_part_clear_first", 1.2)
a.burst(fx.spark, 0.3, 30, 720, colours=FESTIVE, size=1.4)
a.slam(clear, 0.1)
a = fx.animation("text_part_clear_loop", 2.4)
a.show(clear).scale({0: 1, 1.2: 1.05, 2.4: 1})
a.drift(fx.spark, (0, -70), 16, (-480, -130, 960, 320), (GOLD, WHITE), spin=90)

a = fx.animation("text_q_lv_up_special_loop", 1.6)
a.show(word("質問レベルアップ！", GOLD, 54)).scale({0: 1, 0.8: 1.06, 1.6: 1})
