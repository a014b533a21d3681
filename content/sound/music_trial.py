"""Music for danger, the questioning and the trial."""

from kit.sound import *

song = Song("tension", 126, "Cm Cm Db Db Cm Cm Db G7 Fm Fm Cm Cm Db Db Gdim G7", room=0.45)
song.melody(
    strings,
    """g5 - - - - - - - | f#5 - - - g5 - - - | ab5 - - - - - - - | f5 - - - - - - - |
    g5 - - - - - - - | c6 - - - eb6 - - - | db6 - - - ab5 - - - | b5 - - - - - - - |
    c6 - - - - - - - | ab5 - - - f5 - - - | g5 - - - - - - - | eb5 - - - c5 - - - |
    db5 - - - f5 - - - | ab5 - - - db6 - - - | db6 - - - bb5 - - - | b5 - - - d6 - - -""",
    0.6,
)
song.comp(pluck, "1 1 3 1 1 3 1 2", 3, 0.55, pan=-0.25)
song.comp(piano, "15", 2, 0.5)
song.drums("t . . t . . w .", 0.6)

song = Song("question", 132, "Gm Gm Eb D7 Gm Gm Cm D7 Eb F Gm Gm Eb Cm Dsus D7")
OPENING = "g4 . bb4 d5 - c#5 d5 . | g5 - f5 d5 - bb4 c5 d5"
song.melody(
    reed,
    f"{OPENING} | eb5 - - bb4 - g4 bb4 - | a4 - f#4 - d4 - . . | {OPENING} | eb5 - g5 - c6 - bb5 - | a5 - - - f#5 - . .",
    0.8,
)
song.melody(
    lead,
    """g5 - - bb5 - - g5 - | a5 - - c6 - - a5 - | bb5 - a5 - g5 - d5 - | g5 - - - - - . . |
    g5 - - bb5 - - eb6 - | c6 - - g5 - - eb5 - | d5 - g5 - a5 - - - | f#5 - - - d5 - . .""",
    0.75,
    bar=8,
)
song.comp(marimba, "5 3 6 3 5 3 7 3", 4, 0.2, pan=0.4)
song.comp(bass, "1 1 . 1 5 . 1 3", 2, 0.7)
song.drums("k h sh h kh k sh h", 0.5)

song = Song("tenpoup8", 150, "Em C D Bm Em C Am B7 C D Bm Em C Am B7 B7", room=0.25)
OPENING = "e5 - b4 e5 g5 - f#5 e5 | g5 - - e5 - c5 e5 g5"
song.melody(
    lead,
    f"""{OPENING} | f#5 - d5 f#5 a5 - g5 f#5 | f#5 - - d5 - b4 - . | {OPENING} |
    a5 - e5 a5 c6 - b5 a5 | b5 - - - f#5 - . . | c6 - - b5 - - g5 - | a5 - - f#5 - - d5 - |
    b5 - - a5 - - f#5 - | g5 - f#5 - e5 - - . | e5 - g5 - c6 - e6 - | c6 - a5 - e5 - a5 - |
    b5 - - - a5 - - - | f#5 - - - d#5 - - .""",
    0.85,
)
song.comp(pluck, "123 . . 123 . . 123 .", 4, 0.22, pan=-0.4)
song.comp(bass, "1 5 1 5 1 5 1 5", 2, 0.65)
song.drums("k h sh h k kh sh o", 0.65)

song = Song("judge", 144, "Dm Dm Bb C Dm Dm Gm A7 Bb C Am Dm Gm Bb Asus A7")
OPENING = "d5 - - a4 d5 e5 f5 - | a5 - - g5 f5 - e5 f5"
song.melody(
    lead,
    f"""{OPENING} | d5 - - - f5 - bb5 - | g5 - - - e5 - c5 - | {OPENING} |
    g5 - - - bb5 - d6 - | c#6 - - - a5 - - . | d6 - - c6 - - bb5 - | c6 - - g5 - - e5 - |
    a5 - - c6 - - e6 - | d6 - - - a5 - - . | bb5 - a5 - g5 - d5 - | f5 - g5 - bb5 - d6 - |
    d6 - - - e6 - - - | c#6 - - - a5 - - .""",
    0.85,
)
song.comp(piano, "1 3 5 3 6 5 3 5 1 3 5 3 6 5 3 5", 3, 0.25, pan=0.35)
song.comp(strings, "123", 4, 0.17, pan=-0.35)
song.comp(bass, "1 1 1 5 1 1 5 1", 2, 0.65)
song.drums("k h sh k kh h sh th", 0.6)

song = Song("truth", 138, "C D Bm Em Am D G B7 C D Bm Em Am B7 Esus E", room=0.45)
OPENING = "e5 - g5 - c6 - b5 - | a5 - - f#5 - - d5 - | f#5 - a5 - d6 - b5 a5 | g5 - - - e5 - - ."
TUNE = f"""{OPENING} | c5 - e5 - a5 - g5 - | f#5 - - g5 a5 - - - | b5 - - - d6 - b5 - | a5 - f#5 - d#5 - - . |
    {OPENING} | a5 - b5 - c6 - e6 - | d#6 - - - f#6 - - - | e6 - - - - - - - | b5 - - - g#5 - - ."""
song.melody(piano, TUNE, 0.8)
song.melody(strings, TUNE, 0.5, octave=-1, pan=-0.3)
song.comp(pluck, "1 3 5 6 7 6 5 3", 4, 0.25, pan=0.4)
song.comp(bass, "1 - - 1 - - 1 -", 2, 0.7)
song.drums("k h h kh sh h kh h", 0.5)
