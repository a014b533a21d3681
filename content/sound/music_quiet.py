"""Music for sorrow and farewells."""

from kit.sound import *

song = Song("sad", 72, "Am Em F C Dm Am Dm E7 F G Am Am", room=0.55)
song.melody(
    piano,
    """e5 - - - a5 - b5 c6 | b5 - - - g5 - e5 - | a5 - - - g5 - f5 - | e5 - - - - - . . |
    f5 - - - a5 - d6 - | c6 - - b5 a5 - e5 - | f5 - e5 - d5 - a5 - | g#5 - - - - - . . |
    a5 - - - c6 - a5 - | b5 - - - g5 - d5 - | e5 - - - c5 - b4 - | a4 - - - - - . .""",
)
song.comp(piano, "1 3 5 6 7 6 5 3", 3, 0.3, pan=-0.3)
song.comp(strings, "13", 3, 0.13, pan=0.3)

song = Song("namida6", 88, "Bb C Am Dm Gm C F F7 Bb C Am Dm Gm C F F", steps=6, room=0.6)
OPENING = "d6 - - c6 bb5 - | c6 - - - g5 - | a5 - c6 - e6 - | d6 - - - - -"
song.melody(
    music_box,
    f"""{OPENING} | bb5 - - a5 g5 - | e5 - g5 - c6 - | a5 - - - - - | . . f5 - a5 c6 |
    {OPENING} | d6 - bb5 - g5 - | e5 - - f5 g5 - | f5 - - - - - | . . . . a5 c6""",
    0.8,
)
song.comp(piano, "1 3 5 6 5 3", 3, 0.3, pan=-0.3)
song.comp(strings, "123", 3, 0.12, pan=0.3)

# The title's tune, slowed and brought home to the major.
song = Song("ending", 88, "Am F C G Am F C G F G Em Am Dm7 G7 C C", room=0.5)
HOOK = "e5 - a5 - b5 c6 - b5 | - a5 - e5 f5 - a5 - | g5 - e5 g5 - c6 - e6"
CLOSE = """a5 - c6 - f6 - e6 - | d6 - - b5 - g5 a5 b5 | b5 - g5 - e6 - d6 - | c6 - - b5 - a5 - . |
    a5 - c6 - f6 - e6 - | d6 - - - b5 - d6 - | c6 - - - - - - - | . . . . . . c5 d5"""
song.melody(piano, f"{HOOK} | d6 - - b5 - - g5 - | {HOOK} | d6 - e6 d6 - b5 - . | {CLOSE}", 0.9)
song.melody(flute, CLOSE, 0.45, bar=8, octave=-1, pan=0.3)
song.comp(pluck, "1 3 5 6 7 6 5 3", 3, 0.3, pan=-0.35)
song.comp(strings, "123", 4, 0.13)
song.comp(bass, "1 - - - - - 3 -", 2, 0.5)
song.drums("k . h . w . h k", 0.25)
