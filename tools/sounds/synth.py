#!/usr/bin/env python3
"""Writes the game's sound effects and music loops as 16-bit PCM WAV (22,050 Hz, mono).

Everything is synthesised from oscillators, filtered noise and envelopes; the noise comes from our
own linear congruential generator, so the same script gives byte-identical files on every run.

    synth.py [--out DIR]     write every file into DIR (default: data/sounds of the repository)
    synth.py --check DIR     regenerate in memory and compare with DIR byte for byte (exit 1 on a
                             difference, naming the files that differ)
"""

import io
import math
import os
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------------------------
# Building blocks


class Noise:
    """A 32-bit LCG: stable across Python versions, unlike any library generator's internals."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, part, start_seconds, gain=1.0, wrap=False):
    """Adds `part` to `buf` at a time offset; with wrap the tail continues at the start (loops)."""
    start = int(round(start_seconds * RATE))
    n = len(buf)
    for i, v in enumerate(part):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def envelope(n, attack, decay, sustain, release):
    """ADSR over n samples; times in seconds, the release ends the sound."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            e = i / a
        elif i < a + d:
            e = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            e = sustain
        tail = n - i
        if tail < r:
            e *= tail / r
        out.append(e)
    return out


def exp_decay(n, seconds):
    k = 1.0 / max(1e-4, seconds * RATE)
    return [math.exp(-i * k) for i in range(n)]


def osc(kind, freq, seconds, phase=0.0, duty=0.5):
    n = int(round(seconds * RATE))
    out = []
    step = freq / RATE
    p = phase
    for _ in range(n):
        if kind == "sine":
            v = math.sin(TAU * p)
        elif kind == "square":
            v = 1.0 if (p % 1.0) < duty else -1.0
        elif kind == "triangle":
            f = p % 1.0
            v = 4.0 * f - 1.0 if f < 0.5 else 3.0 - 4.0 * f
        elif kind == "saw":
            v = 2.0 * (p % 1.0) - 1.0
        else:
            raise ValueError(kind)
        out.append(v)
        p += step
    return out


def sweep(kind, f0, f1, seconds, curve=1.0):
    """An oscillator whose pitch glides from f0 to f1 (exponential glide when curve == 1)."""
    n = int(round(seconds * RATE))
    out = []
    p = 0.0
    for i in range(n):
        t = (i / max(1, n - 1)) ** curve
        f = f0 * (f1 / f0) ** t
        if kind == "sine":
            out.append(math.sin(TAU * p))
        elif kind == "triangle":
            fr = p % 1.0
            out.append(4.0 * fr - 1.0 if fr < 0.5 else 3.0 - 4.0 * fr)
        else:
            out.append(2.0 * (p % 1.0) - 1.0)
        p += f / RATE
    return out


def noise(seconds, seed):
    gen = Noise(seed)
    return [gen.next() for _ in range(int(round(seconds * RATE)))]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz (a constant or a function of the sample index)."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, low_hz, high_hz):
    return lowpass(highpass(samples, low_hz), high_hz)


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def add(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def normalise(samples, peak=0.85):
    top = max((abs(v) for v in samples), default=0.0)
    if top == 0.0:
        return samples
    return [v * peak / top for v in samples]


def fade_edges(samples, seconds=0.004):
    """Short fades at both ends so effects start and stop without a click."""
    n = len(samples)
    k = min(n // 2, max(1, int(seconds * RATE)))
    out = list(samples)
    for i in range(k):
        g = i / k
        out[i] *= g
        out[n - 1 - i] *= g
    return out


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------------------------------------
# Sound effects


def tone(freq, seconds, kind="sine", decay=None, attack=0.002):
    n = int(round(seconds * RATE))
    body = osc(kind, freq, seconds)
    env = exp_decay(n, decay if decay else seconds / 4)
    a = max(1, int(attack * RATE))
    for i in range(min(a, n)):
        env[i] *= i / a
    return mul(body, env)


def chime(freq, seconds=0.5):
    """A small bell: a few inharmonic partials with their own decays."""
    partials = [(1.0, 1.0, 0.35), (2.76, 0.45, 0.18), (5.40, 0.22, 0.09), (1.5, 0.2, 0.25)]
    # Partials above the Nyquist limit would fold back as harsh, unrelated tones: leave them out.
    parts = [scale(tone(freq * r, seconds, decay=d), g) for r, g, d in partials if freq * r < 0.45 * RATE]
    return add(*parts)


def coin(freq, seed):
    """A coin: a metallic tick, then two close bright tones beating against each other."""
    tick = mul(highpass(noise(0.015, seed), 3000), exp_decay(int(0.015 * RATE), 0.003))
    ring = add(chime(freq, 0.45), scale(chime(freq * 1.335, 0.4), 0.6))
    return add(scale(tick, 0.6), ring)


def click(seed, seconds=0.03, freq=1800.0):
    n = int(round(seconds * RATE))
    body = add(scale(highpass(noise(seconds, seed), 1500), 0.6), scale(osc("sine", freq, seconds), 0.5))
    return mul(body, exp_decay(n, seconds / 6))


def whistle(seconds, seed, pitch=2900.0):
    """A referee's whistle: a bright tone warbled by the pea inside, with breath noise."""
    n = int(round(seconds * RATE))
    out = []
    p = 0.0
    gen = Noise(seed)
    breath = 0.0
    for i in range(n):
        t = i / RATE
        warble = 1.0 + 0.035 * math.sin(TAU * 31.0 * t)  # the rolling pea
        f = pitch * warble
        p += f / RATE
        am = 0.75 + 0.25 * math.sin(TAU * 31.0 * t + 0.6)
        breath += 0.3 * (gen.next() - breath)
        v = (math.sin(TAU * p) + 0.3 * math.sin(TAU * 2 * p)) * am + 0.12 * breath
        out.append(v)
    env = envelope(n, 0.02, 0.05, 0.9, 0.06)
    return mul(out, env)


def clap(seed, bright=1.0):
    seconds = 0.06
    n = int(round(seconds * RATE))
    burst = bandpass(noise(seconds, seed), 700.0 * bright, 4000.0)
    return mul(burst, exp_decay(n, 0.012))


def applause(seconds, seed, density, swell=False):
    """Many hands: claps at pseudo-random times over a bed of filtered noise."""
    out = silence(seconds)
    gen = Noise(seed)
    count = int(seconds * density)
    for k in range(count):
        at = (gen.next() + 1.0) / 2.0 * (seconds - 0.08)
        gain = 0.5 + 0.5 * (gen.next() + 1.0) / 2.0
        mix_into(out, clap(seed * 31 + k, 0.8 + 0.4 * (gen.next() + 1.0) / 2.0), at, gain)
    bed = scale(bandpass(noise(seconds, seed + 7), 500.0, 3500.0), 0.25)
    out = add(out, bed)
    n = len(out)
    if swell:
        env = [min(1.0, (i / n) * 3.0) * (1.0 - max(0.0, (i / n - 0.7) / 0.3) ** 2) for i in range(n)]
    else:
        env = envelope(n, 0.08, 0.3, 0.85, seconds * 0.45)
    return mul(out, env)


def crowd(seconds, seed, roar):
    """A stadium crowd: band-limited noise with slow swells; roar adds a rising cheer."""
    n = int(round(seconds * RATE))
    low = lowpass(noise(seconds, seed), 900.0)
    mid = bandpass(noise(seconds, seed + 1), 300.0, 2200.0)
    out = []
    for i in range(n):
        t = i / RATE
        sway = 0.75 + 0.15 * math.sin(TAU * 0.37 * t) + 0.1 * math.sin(TAU * 0.83 * t + 1.0)
        if roar:
            rise = min(1.0, t / 0.6)
            fall = 1.0 if t < seconds - 1.6 else max(0.0, (seconds - t) / 1.6)
            level = 0.3 + 0.7 * rise * fall
            out.append((low[i] * 0.6 + mid[i] * (0.6 + 0.8 * rise)) * level * sway)
        else:
            out.append((low[i] * 0.8 + mid[i] * 0.35) * sway)
    if roar:
        # A voice-like "ooh" formant riding on top of the roar.
        voice = bandpass(noise(seconds, seed + 2), 450.0, 900.0)
        vn = envelope(n, 0.5, 0.8, 0.6, 1.4)
        out = add(out, scale(mul(voice, vn), 0.9))
    return out


def seamless(samples, fade_seconds):
    """Crossfades the end into the start so the sound can loop without a seam."""
    k = int(fade_seconds * RATE)
    body = list(samples[: len(samples) - k])
    tail = samples[len(samples) - k:]
    for i in range(k):
        g = i / k
        body[i] = body[i] * g + tail[i] * (1.0 - g)
    return body


def effect_achievement():
    out = silence(1.3)
    for k, note in enumerate([72, 76, 79, 84]):
        mix_into(out, chime(midi(note), 0.7), k * 0.09, 0.8)
    mix_into(out, scale(tone(midi(96), 0.6, "triangle", decay=0.2), 0.3), 0.36)
    return out


def effect_button():
    return add(click(11, 0.05, 1400.0), scale(tone(900.0, 0.05, decay=0.01), 0.6))


def effect_card_turn():
    n = int(0.28 * RATE)
    swoosh = mul(bandpass(noise(0.28, 21), 800.0, 2600.0), envelope(n, 0.06, 0.1, 0.5, 0.12))
    out = add(scale(swoosh, 0.6), silence(0.28))
    mix_into(out, click(22, 0.025, 2200.0), 0.0, 0.8)
    mix_into(out, click(23, 0.03, 1600.0), 0.2, 1.0)
    return out


def effect_cards_clicks():
    out = silence(0.7)
    for k in range(6):
        mix_into(out, click(30 + k, 0.03, 1500.0 + 120.0 * k), k * 0.09, 0.7 + 0.05 * k)
    return out


def effect_card_pick():
    n = int(0.5 * RATE)
    rise = bandpass(noise(0.5, 41), 600.0, 3000.0)
    rise = mul(rise, [(i / n) ** 2 for i in range(n)])
    out = add(scale(rise, 0.7), silence(1.1))
    for k, note in enumerate([79, 83, 86]):
        mix_into(out, chime(midi(note), 0.6), 0.48 + k * 0.05, 0.7)
    return out


def effect_sbc():
    out = silence(1.4)
    for chord_at, notes in ((0.0, [67, 71, 74]), (0.22, [72, 76, 79, 84])):
        for note in notes:
            n = int(0.9 * RATE)
            body = add(osc("square", midi(note), 0.9, duty=0.25), scale(osc("triangle", midi(note), 0.9), 0.8))
            mix_into(out, mul(lowpass(body, 3500.0), envelope(n, 0.01, 0.2, 0.5, 0.5)), chord_at, 0.25)
    return out


def effect_injury():
    n = int(0.55 * RATE)
    thud = mul(sweep("sine", 140.0, 45.0, 0.55), exp_decay(n, 0.12))
    knock = mul(lowpass(noise(0.55, 51), 600.0), exp_decay(n, 0.03))
    groan = mul(sweep("triangle", 220.0, 160.0, 0.55), envelope(n, 0.08, 0.2, 0.4, 0.2))
    return add(thud, scale(knock, 1.5), scale(lowpass(groan, 800.0), 0.25))


def effect_money(count, seed):
    out = silence(0.45 + 0.12 * count)
    notes = [2093.0, 2349.0, 2637.0, 2794.0, 3136.0]
    for k in range(count):
        mix_into(out, coin(notes[k % len(notes)], seed + k), k * 0.11, 0.8)
    return out


def effect_walkout():
    seconds = 2.2
    n = int(seconds * RATE)
    pad = []
    for note in (48, 55, 60, 64, 67):
        voice = add(sweep("saw", midi(note) * 0.5, midi(note), seconds, curve=0.35),
                    scale(osc("saw", midi(note) * 1.003, seconds), 0.5))
        pad = add(pad, voice) if pad else voice
    pad = lowpass(pad, lambda i: 200.0 + 3800.0 * (i / n) ** 1.5)
    pad = mul(pad, [(i / n) ** 1.6 for i in range(n)])
    out = add(scale(pad, 0.25), silence(seconds + 0.8))
    hit = add(mul(lowpass(noise(0.8, 61), 2500.0), exp_decay(int(0.8 * RATE), 0.15)),
              mul(sweep("sine", 110.0, 40.0, 0.8), exp_decay(int(0.8 * RATE), 0.25)))
    mix_into(out, hit, seconds - 0.02, 0.9)
    for note in (72, 76, 79):
        mix_into(out, chime(midi(note), 0.8), seconds, 0.35)
    return out


def effect_whistle_start():
    return whistle(1.1, 71)


def effect_whistle_end():
    out = silence(2.4)
    mix_into(out, whistle(0.35, 72), 0.0)
    mix_into(out, whistle(0.35, 73), 0.5)
    mix_into(out, whistle(1.3, 74), 1.05)
    return out


def effect_whistle_foul():
    return add(whistle(0.45, 75, pitch=3100.0), silence(0.5))


EFFECTS = [
    ("achievement_sound", effect_achievement),
    ("applause_small", lambda: applause(2.6, 81, 38.0)),
    ("applause_win_season", lambda: add(applause(4.5, 82, 70.0, swell=True),
                                        scale(crowd(4.5, 83, roar=True), 0.35))),
    ("background_match", lambda: seamless(crowd(8.5, 84, roar=False), 0.5)),
    ("button", effect_button),
    ("card_pick_turn_and_draft_show", effect_card_pick),
    ("card_turn", effect_card_turn),
    ("cards_clicks", effect_cards_clicks),
    ("dzwiek_sbc", effect_sbc),
    ("goal_crowd", lambda: crowd(4.5, 85, roar=True)),
    ("injury", effect_injury),
    ("money1", lambda: effect_money(1, 91)),
    ("money2", lambda: effect_money(2, 92)),
    ("money_3", lambda: effect_money(5, 93)),
    ("player_pick_start_sound", effect_walkout),
    ("whistle_match_start", effect_whistle_start),
    ("whistle_end_match", effect_whistle_end),
    ("whistle_foul", effect_whistle_foul),
]

LOOPED = {"background_match"}


# ---------------------------------------------------------------------------------------------
# Music: a small step sequencer with a bass, chords, a lead and drums


def kick():
    n = int(0.25 * RATE)
    return mul(sweep("sine", 150.0, 45.0, 0.25, curve=0.5), exp_decay(n, 0.07))


def snare(seed):
    n = int(0.18 * RATE)
    body = add(scale(bandpass(noise(0.18, seed), 900.0, 6000.0), 1.0), scale(osc("triangle", 190.0, 0.18), 0.5))
    return mul(body, exp_decay(n, 0.04))


def hat(seed, open_hat=False):
    seconds = 0.12 if open_hat else 0.04
    n = int(seconds * RATE)
    return mul(highpass(noise(seconds, seed), 6000.0), exp_decay(n, seconds / 4))


def voice(kind, note, seconds, duty=0.5, cutoff=4000.0, attack=0.005, release=0.05, sustain=0.7):
    n = int(round(seconds * RATE))
    body = osc(kind, midi(note), seconds, duty=duty)
    if kind in ("square", "saw"):
        body = lowpass(body, cutoff)
    return mul(body, envelope(n, attack, 0.08, sustain, min(release, seconds / 2)))


# Chord symbols relative to the track's key: (root degree in semitones, minor?)
TRACKS = [
    # name, tempo, key (midi of the root), progression, lead style, waveforms, seed
    dict(name="t1", bpm=118, key=57, bars=12,
         chords=[(0, True), (8, False), (3, False), (10, False)],
         lead="arp_up", lead_wave="square", pad_wave="triangle", bass_wave="triangle", seed=101),
    dict(name="t2", bpm=126, key=60, bars=12,
         chords=[(0, False), (7, False), (9, True), (5, False)],
         lead="melody", lead_wave="square", pad_wave="saw", bass_wave="square", seed=202),
    dict(name="t3", bpm=100, key=62, bars=10,
         chords=[(0, True), (5, True), (10, False), (7, False)],
         lead="arp_down", lead_wave="triangle", pad_wave="saw", bass_wave="sine", seed=303),
    dict(name="t4", bpm=132, key=55, bars=14,
         chords=[(0, False), (5, False), (7, False), (5, False)],
         lead="melody", lead_wave="saw", pad_wave="square", bass_wave="square", seed=404),
    dict(name="t5", bpm=92, key=53, bars=8,
         chords=[(0, False), (9, True), (2, True), (7, False)],
         lead="arp_updown", lead_wave="triangle", pad_wave="triangle", bass_wave="sine", seed=505),
    dict(name="t6", bpm=140, key=58, bars=14,
         chords=[(0, True), (10, False), (8, False), (7, False)],
         lead="melody", lead_wave="square", pad_wave="saw", bass_wave="saw", seed=606),
]

MAJOR_SCALE = [0, 2, 4, 5, 7, 9, 11]
MINOR_SCALE = [0, 2, 3, 5, 7, 8, 10]


def chord_notes(key, degree, minor):
    root = key + degree
    return [root, root + (3 if minor else 4), root + 7]


def render_track(track):
    beat = 60.0 / track["bpm"]
    step = beat / 4.0  # sixteenth notes
    bars = track["bars"]
    seconds = bars * 4 * beat
    out = silence(seconds)
    gen = Noise(track["seed"])
    key = track["key"]
    first_minor = track["chords"][0][1]
    scale_steps = MINOR_SCALE if first_minor else MAJOR_SCALE

    # A motif of scale degrees, repeated with variations, so the tune is recognisable.
    motif = [int((gen.next() + 1.0) * 3.5) % 7 for _ in range(8)]
    rhythm = [1 if (gen.next() > -0.2 or k % 4 == 0) else 0 for k in range(16)]

    for bar in range(bars):
        degree, minor = track["chords"][bar % len(track["chords"])]
        notes = chord_notes(key, degree, minor)
        bar_at = bar * 4 * beat
        section = (bar // 4) % 3  # intro-ish, full, variation

        # Pad: the chord held through the bar.
        for note in notes:
            part = voice(track["pad_wave"], note, 4 * beat * 0.98, cutoff=1800.0, attack=0.08, release=0.3,
                         sustain=0.8)
            mix_into(out, part, bar_at, 0.07, wrap=True)

        # Bass: roots on the beats, an octave jump on the off-beats.
        for b in range(4):
            note = notes[0] - 24 + (12 if b % 2 == 1 and section > 0 else 0)
            mix_into(out, voice(track["bass_wave"], note, beat * 0.9, duty=0.5, cutoff=900.0, release=0.08),
                     bar_at + b * beat, 0.22, wrap=True)

        # Lead.
        if section == 0 and bar % 4 < 2:
            lead_steps = []
        elif track["lead"].startswith("arp"):
            arp = notes + [notes[0] + 12]
            if track["lead"] == "arp_down":
                arp = list(reversed(arp))
            elif track["lead"] == "arp_updown":
                arp = arp + list(reversed(arp[1:-1]))
            lead_steps = [(k * 2, arp[k % len(arp)] + 12, 2) for k in range(8)]
        else:
            lead_steps = []
            for k in range(8):
                if not rhythm[(k * 2 + bar) % 16]:
                    continue
                deg = (motif[k] + (bar % 4 if section == 2 else 0)) % 7
                base = key + 12 + scale_steps[deg]
                # Keep the melody on chord tones at the strong beats.
                if k % 2 == 0:
                    base = min(notes, key=lambda c: abs((c + 12) - base)) + 12
                lead_steps.append((k * 2, base, 2 if k < 7 else 2))
        for at, note, length in lead_steps:
            part = voice(track["lead_wave"], note, step * length * 0.9, duty=0.25, cutoff=3200.0, release=0.04)
            mix_into(out, part, bar_at + at * step, 0.14, wrap=True)
            # A quiet echo three sixteenths later.
            mix_into(out, part, bar_at + (at + 3) * step, 0.05, wrap=True)

        # Drums.
        if section == 0 and bar % 4 == 0:
            continue
        for s in range(16):
            t = bar_at + s * step
            if s in (0, 8) or (s == 10 and track["bpm"] > 110):
                mix_into(out, kick(), t, 0.5, wrap=True)
            if s in (4, 12):
                mix_into(out, snare(track["seed"] + bar * 16 + s), t, 0.28, wrap=True)
            if s % 2 == 0:
                mix_into(out, hat(track["seed"] + 7 * s + bar, open_hat=(s == 14)), t, 0.09, wrap=True)
    return out


# ---------------------------------------------------------------------------------------------
# Output


def wav_bytes(samples):
    data = bytearray()
    for v in samples:
        q = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        data += struct.pack("<h", q)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    return buf.getvalue()


def all_files():
    for name, make in EFFECTS:
        samples = make()
        samples = normalise(samples if name in LOOPED else fade_edges(samples), 0.8)
        yield name + ".wav", wav_bytes(samples)
    for track in TRACKS:
        yield track["name"] + ".wav", wav_bytes(normalise(render_track(track), 0.7))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "data", "sounds"))
    if len(argv) >= 2 and argv[0] == "--check":
        folder = argv[1]
        bad = []
        for name, blob in all_files():
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                bad.append(name + " (missing)")
                continue
            with open(path, "rb") as f:
                if f.read() != blob:
                    bad.append(name)
        if bad:
            print("differs from a fresh synthesis: " + ", ".join(bad))
            return 1
        print("all sounds reproduce byte for byte")
        return 0
    out = argv[1] if len(argv) >= 2 and argv[0] == "--out" else default_out
    os.makedirs(out, exist_ok=True)
    for name, blob in all_files():
        with open(os.path.join(out, name), "wb") as f:
            f.write(blob)
        print("wrote", name, len(blob), "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
