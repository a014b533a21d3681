"""Voices and effects. A sound is a mono numpy array; an instrument is f(hertz, seconds)."""

import numpy as np

RATE = 44100


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(wave, attack=0.003, release=0.03):
    """Eases both ends so that nothing clicks."""
    t = np.arange(len(wave)) / RATE
    return wave * np.minimum(1, np.minimum(t / attack, t[::-1] / release))


def decayed(wave, rate):
    return shaped(wave * np.exp(-rate * np.arange(len(wave)) / RATE), 0.001, 0.01)


def sweep(start, end, seconds):
    """A sine that glides between two pitches."""
    hertz = np.geomspace(start, end, len(clock(seconds)))
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def noise(seconds, low=20, high=16000, seed=0):
    count = len(clock(seconds))
    hertz = np.fft.rfftfreq(count, 1 / RATE) + 1e-3
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(count))
    wave = np.fft.irfft(spectrum / (1 + (hertz / high) ** 4) / (1 + (low / hertz) ** 4), count)
    return wave / np.abs(wave).max()


def layered(*sounds):
    """Sounds, or (start in seconds, sound) pairs, played together."""
    placed = [sound if isinstance(sound, tuple) else (0, sound) for sound in sounds]
    total = np.zeros(max(round(start * RATE) + len(wave) for start, wave in placed))
    for start, wave in placed:
        total[round(start * RATE) :][: len(wave)] += wave
    return total


def partials(hertz, seconds, recipe, vibrato=0):
    """`recipe` lists (multiple of the pitch, level, decay per second)."""
    t = clock(seconds).astype(np.float32)
    phase = 2 * np.pi * hertz * (t + vibrato * np.minimum(1, t * 3) * np.sin(34 * t) / 34)
    audible = [partial for partial in recipe if partial[0] * hertz < 14000]
    return sum(level * np.exp(-decay * t) * np.sin(n * phase) for n, level, decay in audible)


def piano(hertz, seconds):
    recipe = [(n + 0.0004 * n * n, n**-1.6, 1.2 + 0.9 * n) for n in range(1, 8)]
    return shaped(partials(hertz, seconds + 0.3, recipe), 0.004, 0.3)


def music_box(hertz, seconds):
    recipe = (1, 1, 3.2), (2, 0.2, 6), (4.02, 0.22, 11), (6.8, 0.05, 24)
    return shaped(partials(hertz, max(seconds, 1.1), recipe), 0.002, 0.3)


def bell(hertz, seconds):
    recipe = (
        (0.5, 0.4, 0.9),
        (1, 1, 1.3),
        (1.19, 0.4, 2),
        (2, 0.5, 2.4),
        (2.76, 0.3, 3.5),
        (5.4, 0.12, 6),
    )
    return shaped(partials(hertz, seconds + 1.6, recipe), 0.002, 0.8) * 0.7


def marimba(hertz, _seconds):
    return shaped(partials(hertz, 0.5, ((1, 1.2, 8), (4, 0.4, 28), (9.2, 0.1, 60))), 0.002)


def pluck(hertz, seconds):
    recipe = [(n, 1 / n, 4 + 3 * n) for n in range(1, 10)]
    return shaped(partials(hertz, seconds + 0.1, recipe), 0.002, 0.1)


def flute(hertz, seconds):
    recipe = (1, 0.8, 0.3), (2, 0.2, 0.5), (3, 0.1, 1)
    return shaped(partials(hertz, seconds + 0.04, recipe, 0.005), 0.035, 0.09)


def reed(hertz, seconds):
    recipe = [(n, 0.7 / n, 0.8 + 0.3 * n) for n in (1, 3, 5, 7, 9)]
    return shaped(partials(hertz, seconds, recipe, 0.003), 0.01, 0.05)


def _chorus(hertz, seconds, recipe):
    return (
        sum(partials(hertz * detune, seconds, recipe, 0.002) for detune in (0.996, 1, 1.0045)) / 3
    )


def lead(hertz, seconds):
    recipe = [(n, 0.9 / n, 0.5 + 0.35 * n) for n in range(1, 12)]
    return shaped(_chorus(hertz, seconds + 0.04, recipe), 0.006, 0.07)


def strings(hertz, seconds):
    return shaped(
        _chorus(hertz, seconds + 0.35, [(n, n**-1.4, 0.1) for n in range(1, 7)]), 0.22, 0.45
    )


def bass(hertz, seconds):
    recipe = (1, 1, 1.5), (2, 0.55, 3), (3, 0.3, 5), (4, 0.15, 8), (5, 0.08, 12)
    return shaped(partials(hertz, seconds, recipe), 0.005, 0.04)


def thump(hertz=55, seconds=0.3):
    """A drum-like fall onto a low pitch."""
    t = clock(seconds)
    return decayed(np.sin(2 * np.pi * hertz * (t + 0.07 * (1 - np.exp(-38 * t)))), 4.5 / seconds)


def burst(seconds, low, high, seed=0):
    return decayed(noise(seconds, low, high, seed), 5 / seconds)


def reverberated(wave, amount, seconds=1.6, seed=1):
    """In a room: longer by the tail. Two seeds make the two sides of a stereo pair."""
    response = decayed(noise(seconds, 250, 5500, seed), 6.5 / seconds)
    response *= amount / np.sqrt(np.sum(response**2))
    response[0] += 1
    length = len(wave) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(wave, size) * np.fft.rfft(response, size), size)[:length]
