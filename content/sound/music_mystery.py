"""Music for wondering and searching."""

from kit.sound import *

song = Song("mystery", 84, "Dm Dm BbM7 A7 Dm Gm Edim A7 Gm Dm Edim A7", room=0.6)
song.melody(
    music_box,
    """a5 - - - d6 - e6 f6 | e6 - d6 - g#5 - a5 - | f5 - - - a5 - d6 - | c#6 - - - - - . . |
    a5 - - - d6 - e6 f6 | g6 - f6 - d6 - bb5 - | bb5 - g5 - e5 - g5 - | a5 - - - - - . . |
    bb5 - d6 - g6 - - - | f6 - e6 - d6 - a5 - | g5 - bb5 - c#6 - e6 - | c#6 - - - a5 - - -""",
    0.6,
)
song.comp(piano, "1 3 5 6 . 5 3 .", 3, 0.35, pan=-0.3)
song.comp(strings, "13", 2, 0.25, pan=0.2)

song = Song("tantei_prologue4", 96, "Cm Cm Fm G7 Cm Ab Ddim G7 Fm Cm Ab G7", swing=0.3)
song.melody(
    reed,
    """g4 - . c5 eb5 - d5 c5 | f#4 g4 - - - - . . | ab4 - . c5 f5 - eb5 c5 | d5 - b4 g4 - - . . |
    g4 - . c5 eb5 - f5 f#5 | g5 - eb5 c5 - - . . | f5 - d5 - b4 - ab4 - | g4 - - - - - . . |
    f5 - ab5 - g5 f5 c5 - | eb5 - g5 - f5 eb5 c5 - | c5 - eb5 - ab4 - c5 - | b4 - d5 - g4 - . .""",
    0.7,
)
song.comp(piano, ". . . 234 - - . .", 4, 0.22, pan=0.3)
song.comp(bass, "1 2 3 2", 2, 0.75)
song.drums("h . wh h h . wh h", 0.5)

song = Song("survey", 112, "Em Em CM7 B7 Em Em Am B7 Am Em CM7 G Am Em C B7")
OPENING = "e5 . g5 . b5 . a#5 b5 | . g5 . e5 f#5 g5 . ."
song.melody(
    marimba,
    f"{OPENING} | e5 . g5 . c6 . b5 g5 | f#5 . d#5 . b4 . . . | {OPENING} | a5 . c6 . e6 . c6 a5 | b5 . a5 . f#5 . . .",
)
song.melody(
    flute,
    """a5 - - - c6 - b5 a5 | g5 - - - e5 - - - | g5 - - - b5 - a5 g5 | d5 - - - - - . . |
    c5 - e5 - a5 - c6 - | b5 - g5 - e5 - - - | e5 - g5 - e5 - c5 - | d#5 - f#5 - b4 - . .""",
    0.6,
    bar=8,
)
song.comp(pluck, ". 3 5 . 6 . 5 3", 3, 0.35, pan=-0.4)
song.comp(bass, "1 . . 1 . . 3 .", 2, 0.8)
song.drums("k h wh h . kh wh h", 0.4)

song = Song("tansaku1", 100, "Am7 D7 Am7 D7 FM7 Em7 Dm7 E7 FM7 Em7 Dm7 E7", swing=0.15)
song.melody(
    music_box,
    """e5 - g5 a5 - - c6 - | a5 - f#5 - d5 - - - | e5 - g5 a5 - - e6 - | d6 - c6 - a5 - - - |
    c6 - - a5 e5 - a5 - | b5 - - g5 d5 - g5 - | a5 - f5 - d5 - f5 - | e5 - g#5 - b5 - - - |
    e6 - c6 - a5 - c6 - | d6 - b5 - g5 - b5 - | c6 - a5 - f5 - a5 - | g#5 - - - - - . .""",
    0.7,
)
song.comp(piano, "234 - - 234 - - . .", 3, 0.28, pan=0.3)
song.comp(bass, "1 - . 1 . 3 5 .", 2, 0.65)
song.drums("kh h sh h h kh sh o", 0.3)

song = Song("tansaku5", 120, "Bm Bm G F#7 Bm Bm Em F#7 G A Bm Bm G Em F#sus F#7")
OPENING = "b4 . d5 f#5 . e5 d5 . | c#5 d5 b4 - - - . ."
song.melody(
    piano,
    f"""{OPENING} | b4 . d5 g5 . f#5 e5 . | f#5 - c#5 - a#4 - . . | {OPENING} |
    e5 . g5 b5 . a5 g5 . | f#5 - - - - - . . | g5 - - a5 b5 - g5 - | a5 - - e5 c#5 - e5 - |
    f#5 - d5 - b5 - - - | . . f#5 e5 d5 - c#5 - | d5 - g5 - b5 - - - | g5 - e5 - b4 - - - |
    c#5 - f#5 - b5 - - - | a#5 - - - f#5 - . .""",
)
song.comp(marimba, "1 3 5 3 6 3 5 3", 4, 0.22, pan=0.4)
song.comp(strings, "123", 3, 0.14, pan=-0.3)
song.comp(bass, "1 . 1 . . 1 . 3", 2, 0.7)
song.drums("k h h kh sh h h h", 0.4)
