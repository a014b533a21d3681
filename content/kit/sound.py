"""Everything a sound recipe needs: notation, songs, levelling and MP3.

Notes are written one word a step: "c5 . e5 - | g5+c6 - - ." where "." rests, "-" holds the note
before, "+" joins notes and "|" is only for the eye.
"""

import functools
import re
import subprocess
import tempfile

import numpy as np

from . import output
from .synth import *

_LETTERS = dict(zip("cdefgab", (0, 2, 4, 5, 7, 9, 11)))
_CHORDS = {
    "": (0, 4, 7, 12),
    "m": (0, 3, 7, 12),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "M7": (0, 4, 7, 11),
    "dim": (0, 3, 6, 9),
    "sus": (0, 5, 7, 12),
}
MUSIC_LEVEL, EFFECT_LEVEL = 0.09, 0.17  # Root mean square; effects speak over the music.


def _semitone(name):
    """Splits "f#m7" into the semitone of f sharp and "m7"."""
    letter, accidental, rest = re.fullmatch(r"([a-gA-G])([#b]?)(.*)", name).groups()
    return _LETTERS[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental], rest


def _key(note):
    semitone, octave = _semitone(note)
    return semitone + 12 * (int(octave) + 1)


def _events(notes):
    """[step, length in steps, word] for each sounded word."""
    events = []
    for step, word in enumerate(notes.replace("|", " ").split()):
        if word == "-":
            events[-1][1] += 1
        elif word != ".":
            events.append([step, 1, word])
    return events


@functools.cache
def _voice(instrument, key, seconds):
    return instrument(440 * 2 ** ((key - 69) / 12), seconds)


def phrase(instrument, notes, step=0.08):
    """A few notes for an effect; `step` is in seconds."""
    return layered(
        *(
            (start * step, _voice(instrument, _key(note), length * step))
            for start, length, word in _events(notes)
            for note in word.split("+")
        )
    )


def _encode(path, channels, quality):
    samples = (np.stack(channels, axis=1) * 32767).astype("<i2").tobytes()
    mode = "m" if len(channels) == 1 else "j"
    # Only into a file does lame write the header that lets a decoder loop without a gap.
    with tempfile.NamedTemporaryFile(suffix=".mp3") as encoded:
        command = [
            "lame",
            "--quiet",
            "-r",
            "-s",
            "44.1",
            "--resample",
            "44.1",
            "-m",
            mode,
            "-V",
            quality,
        ]
        run = subprocess.run(
            [*command, "-q", "7", "-", encoded.name], input=samples, capture_output=True
        )
        if run.returncode:
            raise RuntimeError(f"lame could not encode {path}: {run.stderr.decode()}")
        output.write(path, encoded.read())


def effect(name, *sounds, room=0.15, level=1, seconds=None):
    """Layers sounds into audio/se/NAME.mp3. `seconds` fixes the length, for one that loops."""
    wave = reverberated(layered(*sounds), room, 0.9)
    power = np.concatenate(([0], np.cumsum(wave**2)))
    window = RATE // 8
    loudest = np.sqrt((power[window:] - power[:-window]).max() / window)
    wave = 0.9 * np.tanh(wave * EFFECT_LEVEL * level / loudest / 0.9)
    end = round(seconds * RATE) if seconds else np.flatnonzero(np.abs(wave) > 0.001)[-1]
    _encode(f"audio/se/{name}.mp3", [shaped(wave[:end], 0.0005, 0.01)], "4")


class Song:
    """A loop saved as audio/bgm/NAME.mp3: one chord a bar, and `steps` eighth notes to the bar."""

    def __init__(self, name, tempo, chords, steps=8, swing=0, room=0.35):
        self._chords = [_semitone(chord) for chord in chords.split()]
        self._steps, self._swing, self._room = steps, swing, room
        self._step = 30 / tempo
        self._length = round(len(self._chords) * steps * self._step * RATE)
        self._wet = np.zeros((2, self._length))
        self._dry = np.zeros(self._length)
        output.at_end(lambda: self._save(f"audio/bgm/{name}.mp3"))

    def melody(self, instrument, notes, level=1, bar=0, octave=0, pan=0):
        """`notes` from the given bar on, with "|" between the bars."""
        for measure in notes.split("|"):
            if len(measure.split()) != self._steps:
                raise ValueError(f"this bar is not {self._steps} steps long: {measure}")
        for step, length, word in _events(notes):
            keys = [_key(note) + 12 * octave for note in word.split("+")]
            self._play(instrument, keys, bar * self._steps + step, length, level, pan)

    def comp(self, instrument, pattern, octave, level=0.4, pan=0):
        """A figure in every bar. Digits 1 to 4 are the chord's notes, 5 to 8 an octave higher."""
        stride = self._steps / len(pattern.split())
        for bar, (root, kind) in enumerate(self._chords):
            base = 12 * (octave + 1) + (root - 12 if root > 7 else root)
            tones = [base + lift + tone for lift in (0, 12) for tone in _CHORDS[kind]]
            for step, length, word in _events(pattern):
                keys = [tones[int(digit) - 1] for digit in word]
                self._play(
                    instrument, keys, bar * self._steps + step * stride, length * stride, level, pan
                )

    def drums(self, pattern, level=0.6):
        """A bar of k(ick), s(nare), h(at), o(pen hat), t(om) and w(ood block)."""
        kit = {
            "k": thump(52, 0.25) * 1.3,
            "s": layered(burst(0.18, 900, 8000), thump(170, 0.1) * 0.4),
            "h": burst(0.04, 7000, 14000) * 0.35,
            "o": burst(0.16, 6000, 13000) * 0.35,
            "t": thump(82, 0.45),
            "w": decayed(sweep(1100, 1000, 0.06), 70) * 0.5,
        }
        stride = self._steps / len(pattern.split())
        for bar in range(len(self._chords)):
            for step, _, word in _events(pattern):
                for drum in word:
                    _add_looped(
                        self._dry,
                        self._sample(bar * self._steps + step * stride),
                        kit[drum] * level,
                    )

    def _sample(self, step):
        return round((step + (self._swing if step % 2 == 1 else 0)) * self._step * RATE)

    def _play(self, instrument, keys, step, length, level, pan):
        wave = sum(_voice(instrument, key, length * self._step) for key in keys) * level
        for side, gain in zip(self._wet, (1 - pan, 1 + pan)):
            _add_looped(side, self._sample(step), wave * gain)

    def _save(self, path):
        sides = np.stack([self._dry, self._dry])
        for seed, (side, wet) in enumerate(zip(sides, self._wet)):
            _add_looped(side, 0, reverberated(wet, self._room, seed=seed))
        _encode(path, np.tanh(sides * MUSIC_LEVEL / np.sqrt(np.mean(sides**2))), "5")


def _add_looped(track, start, wave):
    """What rings past the end comes round to the start, which hides the seam."""
    while len(wave):
        start %= len(track)
        head, wave = wave[: len(track) - start], wave[len(track) - start :]
        track[start : start + len(head)] += head
        start = 0
