"""Music for the title, the club room and everyday scenes."""

from kit.sound import *

song = Song("start_edm", 128, "Am F C G Am F C G F G Em Am F G Am Am")
HOOK = "e5 - a5 - b5 c6 - b5 | - a5 - e5 f5 - a5 - | g5 - e5 g5 - c6 - e6"
song.melody(
    lead,
    f"""{HOOK} | d6 - - b5 - - g5 - | {HOOK} | d6 - e6 d6 - b5 - . |
    a5 - c6 - f6 - e6 - | d6 - - b5 - g5 a5 b5 | b5 - g5 - e6 - d6 - | c6 - - b5 - a5 - . |
    a5 - c6 - e6 - c6 - | d6 - b5 - g5 - b5 - | a5 - - - - - - - | . . . . . . c5 d5""",
    0.85,
)
song.comp(pluck, "1 3 5 3 6 3 5 3 1 3 5 3 7 6 5 3", 4, 0.25, pan=0.4)
song.comp(strings, "123", 4, 0.2, pan=-0.3)
song.comp(bass, ". 1 . 1 . 1 . 5", 2, 0.8)
song.drums("k o ks o k o ks o", 0.75)

song = Song("home", 104, "FM7 G Em7 Am7 Dm7 G7 CM7 C7 FM7 G Em7 Am7 Dm7 G7 C C", swing=0.22)
OPENING = "a5 - g5 a5 c6 - a5 - | g5 - - d5 g5 a5 b5 - | b5 - g5 e5 - g5 d6 - | c6 - - - . e5 g5 a5"
song.melody(
    music_box,
    f"{OPENING} | f5 - a5 - d6 - c6 - | b5 - a5 g5 - f5 d5 - | e5 - g5 - b5 - - - | bb5 - - - g5 - . .",
    0.8,
)
song.melody(
    flute,
    f"{OPENING} | f5 - a5 c6 - a5 f5 - | g5 - b5 - d6 - b5 - | c6 - - - - - - - | . . . . . e5 f5 g5",
    0.7,
    bar=8,
)
song.comp(piano, "234 - - 234 - - 234 -", 4, 0.2, pan=-0.3)
song.comp(bass, "1 - - 3 5 - 3 -", 2, 0.6)
song.drums("k h wh h . kh wh h", 0.4)

song = Song("daily", 116, "G D Em Bm C G Am7 D G D Em Bm C D G G")
OPENING = "b4 - d5 - g5 - f#5 g5 | a5 - f#5 - d5 - - . | e5 - g5 - b5 - a5 g5 | f#5 - - - d5 - - ."
song.melody(
    flute,
    f"""{OPENING} | e5 - e5 f#5 g5 - e5 - | d5 - b4 - d5 - g5 - | c5 - e5 - a5 - g5 - |
    f#5 - e5 - d5 - . . | {OPENING} | e5 - g5 - c6 - b5 - | a5 - - d5 f#5 - a5 - | g5 - - - - - - - | . . . . . . g4 a4""",
    0.8,
)
song.melody(music_box, OPENING, 0.25, bar=8, octave=1, pan=0.4)
song.comp(pluck, "1 3 5 6 3 5 6 3", 3, 0.4, pan=-0.35)
song.comp(bass, "1 - . 1 3 - 1 .", 2, 0.55)
song.drums("k h sh h k kh sh h", 0.3)

song = Song("comical", 138, "F F C7 C7 C7 C7 F F F F7 Bb Bdim F C7 F F", swing=0.3, room=0.15)
TUNE = """c5 . a4 . c5 b4 c5 . | f5 . e5 f5 a5 . . . | g5 . e5 . c5 . bb4 . | g4 a4 bb4 b4 c5 . . . |
    e5 . c5 . e5 eb5 e5 . | g5 . f#5 g5 bb5 . . . | a5 . g5 . f5 . d5 . | c5 - - . c4 . . . |
    c5 . a4 . c5 b4 c5 . | f5 . a5 . eb5 - - . | d5 . f5 . bb5 . f5 . | ab5 - - . f5 - - . |
    a5 . f5 . c5 d5 f5 . | g5 . e5 . c5 d5 e5 . | f5 . c5 . f5 . . . | . . c4 db4 d4 eb4 e4 ."""
song.melody(marimba, TUNE, 0.8, pan=0.2)
song.melody(reed, TUNE, 0.35, octave=-1, pan=-0.2)
song.comp(pluck, ". . 123 . . . 123 .", 4, 0.25)
song.comp(bass, "1 . . . 3 . . .", 2, 0.9)
song.drums("k . w . k . w w", 0.4)
