"""The sounds of buttons, rewards and the trial."""

from kit.sound import *

effect(
    "push",
    decayed(sweep(880, 1320, 0.07), 45),
    (0.03, phrase(marimba, "e6") * 0.25),
    level=0.55,
    room=0.05,
)
effect("notification", phrase(music_box, "e6 b6", 0.11), level=0.8)
effect("correct", phrase(music_box, "e6 c6 e6 c6", 0.11))
effect("incorrect", phrase(reed, "bb2+b2 . bb2+b2 - - -", 0.1), room=0.05)
effect(
    "kiran",
    phrase(music_box, "b6 e7 b7", 0.045),
    burst(0.5, 8000, 14000) * 0.2,
    room=0.4,
    level=0.8,
)
effect("kirakira_normal", phrase(music_box, "g6 c7 d7 g7 e7", 0.06), room=0.4, level=0.8)
effect(
    "kirakira_good",
    phrase(music_box, "c6 e6 g6 b6 d7 g6 b6 d7 e7 g7+c7", 0.06),
    phrase(strings, "c5+g5+e6", 0.6),
    room=0.4,
)
effect(
    "levelup",
    phrase(lead, "g4 c5 e5 g5 . e5 g5+c6+e5 - - - -", 0.085),
    (0.5, phrase(music_box, "c7 e7 g7") * 0.4),
)
effect("gageup", phrase(pluck, "c5 d5 e5 f5 g5 a5 b5 c6 d6 e6 f6 g6", 0.055), level=0.7)
effect("powerdown", decayed(np.tanh(3 * sweep(700, 60, 0.8)), 2.5), level=0.8)
effect(
    "don", thump(62, 0.8), thump(110, 0.3) * 0.6, burst(0.1, 150, 1400) * 0.7, room=0.3, level=1.4
)
effect("stamp", thump(105, 0.16), burst(0.07, 300, 3500))
effect(
    "paper_1",
    shaped(noise(0.12, 1800, 7000), 0.08, 0.03),
    (0.11, burst(0.08, 1200, 9000)),
    level=0.5,
)
effect("clock2", burst(0.03, 2200, 4200), (0.5, burst(0.035, 1300, 2600)), seconds=1, level=0.3)

effect(
    "shock3",
    phrase(lead, "d4+ab4+db5 -", 0.12),
    thump(70, 0.4),
    burst(0.3, 1500, 9000) * 0.7,
    room=0.3,
)
effect(
    "shock3_2",
    phrase(lead, "f4+b4+e5 . d4+ab4+db5 - - -", 0.09),
    thump(70),
    (0.18, thump(55, 0.6)),
    room=0.35,
)
effect(
    "shock_ok",
    phrase(lead, "d5+a5+d6 -", 0.12),
    thump(75),
    phrase(music_box, ". a6 d7", 0.05),
    room=0.3,
)

effect("shingi_push", thump(90, 0.2), phrase(pluck, "a4+e5 a5+e6", 0.05), room=0.25)
effect(
    "shingi_push2",
    thump(70),
    phrase(lead, "d5+a5 d6+a5 -", 0.06),
    burst(0.2, 3000, 11000) * 0.5,
    room=0.3,
)
effect(
    "shingi_attack",
    shaped(noise(0.2, 900, 7000), 0.18, 0.01),
    (0.18, layered(thump(55, 0.7) * 1.3, burst(0.5, 400, 9000), phrase(bell, "d6") * 0.25)),
    room=0.35,
    level=1.3,
)
effect(
    "shingi_choice_good",
    phrase(lead, "a4+d5 d5+f#5 f#5+a5 a5+d6+f#6 - - - -"),
    (0.24, phrase(music_box, "d7 a7")),
    room=0.35,
)
effect(
    "shingi_choice_bad",
    phrase(reed, "e4+bb4 eb4+a4 d4+ab4 - - -", 0.13),
    (0.26, thump(50, 0.6)),
    room=0.25,
)
