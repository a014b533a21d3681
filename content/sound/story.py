"""The sounds that story pages call for."""

from kit.sound import *


def step(seed):
    return layered(thump(85 + 9 * (seed % 2), 0.11), burst(0.06, 350, 2200, seed) * 0.7)


def clink(hertz, seconds=0.3):
    return shaped(partials(hertz, seconds, ((1, 1, 16), (1.53, 0.7, 22), (2.31, 0.5, 30))), 0.0005)


def latch(seed=0):
    return layered(burst(0.025, 1500, 6000, seed), thump(260, 0.04) * 0.5)


creak = shaped(sweep(48, 85, 0.5) ** 15 * sweep(620, 900, 0.5), 0.1, 0.15) * 0.35
effect("door", latch(), (0.08, creak), (0.66, thump(70, 0.3)), (0.67, latch(1)), room=0.3)
effect(
    "footsteps", *((0.36 * i, step(i) * (0.6 + 0.1 * i)) for i in range(5)), room=0.35, level=0.7
)
effect(
    "shock",
    phrase(piano, "c2+c3+f#3+c5+db5+g5", 0.9),
    thump(50, 0.7) * 2,
    burst(0.5, 2000, 9000),
    room=0.45,
    level=1.2,
)
effect(
    "heartbeat",
    *((t, thump(hertz, 0.24)) for t, hertz in ((0, 60), (0.22, 50), (0.9, 60), (1.12, 50))),
    level=1.4
)
effect("chime", phrase(music_box, "e5 c5 d5 g4 . g4 d5 e5 c5", 0.36), room=0.5, level=0.8)
effect("bell", phrase(bell, "g3 -", 1), room=0.4)

chance = np.random.default_rng(4)
shards = [
    (t * t * 0.7, clink(chance.uniform(2200, 5600)) * (1 - t) * 0.4) for t in chance.random(30)
]
effect("glass", burst(0.22, 1800, 12000), *shards, room=0.25, level=0.8)

rumble = decayed(noise(3, 35, 260) * (1 + 0.7 * noise(3, 2, 9, 2)), 1.3)
effect(
    "thunder",
    burst(0.45, 200, 5000) * 0.7,
    (0.06, rumble),
    (0.3, burst(0.8, 90, 900, 3) * 0.6),
    room=0.4,
    level=1.2,
)
gusts = (shaped(noise(2, low, low * 1.4, low), 0.9, 1.1) for low in (300, 520, 380))
effect("wind", *zip((0, 0.7, 1.4), gusts), level=0.6)

effect(
    "idea",
    decayed(sweep(600, 1800, 0.08), 10) * 0.5,
    (0.07, phrase(music_box, "a6+e7")),
    room=0.3,
    level=0.9,
)
effect("sparkle", phrase(music_box, "e7 b6 g#7 e7 b7 f#7 g#7", 0.07), room=0.5, level=0.65)
effect(
    "paper",
    *((0.1 * i, shaped(noise(0.14, 1200 + 500 * i, 8000, i), 0.07, 0.06)) for i in range(3)),
    level=0.45
)
effect(
    "key",
    clink(3100) * 0.4,
    (0.08, clink(3900) * 0.3),
    (0.36, latch()),
    (0.45, latch(2) * 1.4),
    level=0.6,
)
effect("switch", latch(), (0.045, latch(3) * 0.6), room=0.08, level=0.5)
effect("impact", thump(52, 0.55), burst(0.25, 100, 2500), room=0.3, level=1.4)

ring = phrase(lambda hertz, _: clink(hertz), "c6 e6 " * 9, 0.04)
effect("phone", ring, (1.1, ring), level=0.7)
