#!/usr/bin/env python3
"""Synthesises the game's three sound samples as 16-bit mono PCM at 22050 Hz.

Usage: sounds.py OUTDIR
Writes OUTDIR/spinStart.wav, reelSpin.wav and lineWon.wav at their exact final
lengths; tools/make-assets.sh stores them in their final encodings. Only the
standard library is used, and the noise is seeded, so every run gives the
same sound.
"""

import math
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# Exact lengths in sample frames.
SPIN_START_FRAMES = 13920
REELS_FRAMES = 52416
JINGLE_FRAMES = 33984


def frames(count):
    return [0.0] * count


def add(into, sound, at):
    """Mixes sound into into, starting at `at` seconds."""
    start = int(at * RATE)
    for i, v in enumerate(sound):
        if start + i < len(into):
            into[start + i] += v


def note_hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def decaying_tone(freq, seconds, decay, partials=((1, 1.0),), attack=0.003):
    """A struck tone: a sum of harmonics under a fast attack and an exponential decay."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        v = sum(a * math.sin(TAU * freq * k * t) for k, a in partials)
        out.append(env * v)
    return out


def noise_burst(rng, seconds, decay, brightness):
    """A click: white noise through a one-pole low-pass, decaying fast."""
    out = []
    lp = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        lp += brightness * (rng.uniform(-1.0, 1.0) - lp)
        out.append(lp * math.exp(-t / decay))
    return out


def normalise(samples, peak=0.89):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def fade(samples, fade_in, fade_out):
    n = len(samples)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(a):
        samples[i] *= i / a
    for i in range(b):
        samples[n - 1 - i] *= i / b
    return samples


def spin_start(rng):
    """spinStart: a lever click and thump, then a whoosh and a tone that rise."""
    out = frames(SPIN_START_FRAMES)
    # The lever: a bright click and a low thump.
    add(out, [0.9 * v for v in noise_burst(rng, 0.03, 0.004, 0.8)], 0.0)
    add(out, [0.7 * v for v in decaying_tone(2600, 0.03, 0.006)], 0.0)
    add(out, [0.8 * v for v in decaying_tone(110, 0.12, 0.04, ((1, 1.0), (2, 0.4)))], 0.005)
    # The whoosh: noise through a band that sweeps up, swelling and fading.
    low = high = 0.0
    start = int(0.03 * RATE)
    span = len(out) - start
    for i in range(span):
        x = i / span
        cutoff = 300.0 + 3500.0 * x * x
        g = 1.0 - math.exp(-TAU * cutoff / RATE)
        n = rng.uniform(-1.0, 1.0)
        high += g * (n - high)
        low += 0.02 * (high - low)
        env = math.sin(math.pi * min(1.0, x * 1.15)) ** 1.5
        out[start + i] += 0.55 * (high - low) * env
    # The rising tone: a soft square whose pitch climbs two octaves.
    phase = 0.0
    start = int(0.06 * RATE)
    span = len(out) - start
    for i in range(span):
        x = i / span
        freq = 220.0 * 4.0 ** (x ** 1.3)
        phase += TAU * freq / RATE
        wobble = 1.0 + 0.3 * math.sin(TAU * 18.0 * i / RATE)
        v = math.tanh(2.5 * math.sin(phase)) * 0.22 * wobble
        env = min(1.0, x * 6.0) * (1.0 - x) ** 0.6
        out[start + i] += v * env
    return normalise(fade(out, 0.0, 0.03))


def reels_spinning(rng):
    """reelSpin: the reels' ratchet ticking over a whirr, slowing to three stops."""
    out = frames(REELS_FRAMES)
    # Ticks: close together while the reels run, further apart as they slow.
    t = 0.0
    n = 0
    while t < 2.02:
        gap = 0.045 + 0.055 * (t / 2.02) ** 3
        level = 0.55 + 0.2 * (n % 3 == 0)
        add(out, [level * v for v in noise_burst(rng, 0.02, 0.003, 0.9)], t)
        add(out, [0.35 * level * v for v in decaying_tone(3100 + 150 * (n % 2), 0.02, 0.004)], t)
        add(out, [0.25 * v for v in decaying_tone(760, 0.03, 0.008)], t)
        t += gap
        n += 1
    # The whirr: a low hum whose pitch follows the reels' speed.
    phase = 0.0
    lp = 0.0
    for i in range(int(2.1 * RATE)):
        x = i / (2.1 * RATE)
        freq = 95.0 - 40.0 * x * x
        phase += TAU * freq / RATE
        saw = 2.0 * ((phase / TAU) % 1.0) - 1.0
        lp += 0.08 * (saw - lp)
        env = min(1.0, x * 12.0) * (1.0 - x) ** 0.5
        out[i] += 0.3 * lp * env * (0.8 + 0.2 * math.sin(TAU * 22.0 * i / RATE))
    # The reels coming to rest, one after another.
    for k, at in enumerate((2.05, 2.15, 2.25)):
        add(out, [0.8 * v for v in decaying_tone(150 - 10 * k, 0.12, 0.03, ((1, 1.0), (2, 0.5)))], at)
        add(out, [0.6 * v for v in noise_burst(rng, 0.04, 0.006, 0.5)], at)
        add(out, [0.3 * v for v in decaying_tone(1200 + 200 * k, 0.05, 0.012)], at)
    return normalise(fade(out, 0.0, 0.02))


def win_jingle(rng):
    """lineWon: a bright rising arpeggio landing on a ringing major chord, with sparkles."""
    out = frames(JINGLE_FRAMES)
    length = JINGLE_FRAMES / RATE
    bell = ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.12), (5, 0.06))
    # C5 E5 G5 C6 E6 G6, then the chord C6 E6 G6 C7.
    arpeggio = (3, 7, 10, 15, 19, 22)
    step = 0.075
    for k, semis in enumerate(arpeggio):
        add(out, [0.5 * v for v in decaying_tone(note_hz(semis), 0.35, 0.12, bell)], k * step)
    chord_at = len(arpeggio) * step + 0.02
    for semis in (15, 19, 22, 27):
        tone = decaying_tone(note_hz(semis) * 1.002, length - chord_at, 0.45, bell, attack=0.01)
        add(out, [0.32 * v for v in tone], chord_at)
    # A bass note under the chord.
    add(out, [0.5 * v for v in decaying_tone(note_hz(-9), length - chord_at, 0.35, bell)], chord_at)
    # Sparkles: short high pings scattered over the chord.
    for _ in range(14):
        at = rng.uniform(chord_at, length - 0.25)
        freq = note_hz(rng.choice((27, 31, 34, 39)))
        add(out, [0.12 * v for v in decaying_tone(freq, 0.15, 0.03)], at)
    return normalise(fade(out, 0.0, 0.08))


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def main():
    out = sys.argv[1]
    rng = random.Random(20240613)
    write(f"{out}/spinStart.wav", spin_start(rng))
    write(f"{out}/reelSpin.wav", reels_spinning(rng))
    write(f"{out}/lineWon.wav", win_jingle(rng))


if __name__ == "__main__":
    main()
