#!/usr/bin/env python3
"""Writes the recorded goal moves of the dots pitch (data/goals/*.zorv).

Each move is authored as key frames: a chain of touches for the ball (who holds it, where he takes
it, where he lets it go), runs for the players who touch it, and a team shape for everybody else
that follows the ball. The key frames are sampled linearly at 30 frames a second and written in the
compact record layout: three big-endian unsigned 32-bit counts (frames, home dots, away dots), then
per frame the ball's x, y, z and every home and away dot's x, y as big-endian signed 16-bit values
in units of 1/10000 of the pitch.

Home attacks the goal at y = 0 (x from 0.446 to 0.554 is the goal mouth). The output depends on
nothing but this file: the same run gives the same bytes.

Usage: makegoals.py [output folder]   (default: data/goals next to this repository's tools/)
"""

import math
import os
import struct
import sys
import zlib
from collections import namedtuple

FPS = 30
DOTS = 11

# name, goal kind, home numbers and away numbers in track order, scorer, assistant, home numbers
# that the move can do without (they never touch the ball), the frame after which a missed
# chance leaves the recording (10000: never), and the frames of the missed chance's key frames.
Move = namedtuple(
    "Move", "name kind home away scorer assistant unnecessary_home alternative_start ball_frames"
)

MOVES = [
    Move('goal0', 'ACTION', [9, 10, 11, 4, 8, 5, 2, 3, 6, 7, 1], [2, 11, 3, 5, 4, 9, 10, 8, 1, 6, 7], 9, 4, [11, 5], 185, []),
    Move('goal1', 'ACTION', [11, 8, 9, 6, 7, 4, 5, 3, 10, 2, 1], [3, 2, 4, 8, 10, 7, 5, 9, 11, 6, 1], 9, 4, [11, 5], 128, []),
    Move('goal2', 'ACTION', [7, 11, 10, 9, 5, 8, 6, 2, 3, 1, 4], [5, 3, 2, 4, 6, 8, 10, 9, 7, 11, 1], 7, 9, [8, 4], 173, []),
    Move('goal3', 'ACTION', [7, 3, 9, 10, 4, 8, 11, 6, 1, 5, 2], [8, 7, 10, 11, 9, 6, 4, 2, 3, 1, 5], 4, 7, [3, 9], 123, []),
    Move('goal4', 'ACTION', [11, 10, 6, 8, 9, 7, 5, 3, 2, 4, 1], [5, 3, 10, 4, 2, 1, 6, 8, 9, 11, 7], 11, 6, [5, 9], 234, [238]),
    Move('goal5', 'ACTION', [8, 9, 11, 4, 10, 2, 3, 6, 5, 7, 1], [7, 5, 3, 2, 4, 10, 8, 1, 9, 11, 6], 8, 9, [6, 5], 143, []),
    Move('goal6', 'ACTION', [9, 8, 7, 11, 4, 6, 2, 1, 3, 5, 10], [3, 2, 4, 1, 6, 8, 11, 5, 7, 10, 9], 9, 8, [11, 5], 125, []),
    Move('goal7', 'ACTION', [7, 11, 9, 6, 10, 8, 2, 5, 3, 4, 1], [3, 2, 4, 1, 6, 8, 10, 5, 7, 11, 9], 11, 7, [5, 8], 129, []),
    Move('goal8', 'ACTION', [7, 4, 2, 6, 9, 11, 10, 8, 5, 3, 1], [7, 5, 3, 2, 4, 8, 10, 6, 9, 11, 1], 6, 7, [11, 8], 244, []),
    Move('goal9', 'ACTION', [5, 9, 4, 6, 10, 7, 2, 3, 8, 11, 1], [5, 2, 4, 7, 11, 9, 10, 8, 6, 3, 1], 9, 5, [8, 10], 146, []),
    Move('goal10', 'ACTION', [9, 11, 10, 8, 4, 7, 5, 3, 2, 6, 1], [1, 7, 11, 2, 8, 3, 4, 6, 9, 10, 5], 11, 9, [7, 6], 130, [145, 156]),
    Move('goal11', 'ACTION', [7, 11, 6, 9, 5, 3, 10, 8, 4, 2, 1], [10, 5, 3, 2, 7, 4, 6, 8, 11, 1, 9], 11, 7, [10, 8], 193, []),
    Move('goal12', 'ACTION', [9, 2, 8, 7, 5, 10, 4, 3, 11, 6, 1], [1, 5, 3, 2, 4, 6, 8, 9, 11, 10, 7], 9, 2, [10, 4], 130, [135]),
    Move('goal13', 'ACTION', [11, 6, 9, 10, 7, 5, 8, 3, 4, 2, 1], [3, 2, 4, 5, 1, 7, 6, 10, 8, 9, 11], 6, 11, [5, 8], 152, [170]),
    Move('goal14', 'ACTION', [10, 7, 8, 6, 11, 9, 5, 2, 3, 4, 1], [5, 3, 2, 4, 6, 8, 10, 7, 11, 9, 1], 10, 7, [9, 6], 96, []),
    Move('goal15', 'ACTION', [10, 4, 6, 9, 11, 7, 8, 5, 3, 2, 1], [5, 3, 10, 2, 7, 4, 9, 8, 6, 11, 1], 10, 6, [5, 8], 159, [170]),
    Move('goal16', 'CORNER', [11, 7, 8, 5, 10, 6, 9, 3, 4, 1, 2], [4, 6, 8, 10, 2, 3, 7, 5, 9, 1, 11], 11, 7, [3, 8], 120, []),
    Move('goal17', 'ACTION', [7, 6, 8, 9, 11, 10, 5, 4, 2, 3, 1], [5, 3, 2, 4, 8, 7, 11, 9, 6, 10, 1], 7, 6, [5, 11], 151, []),
    Move('goal18', 'ACTION', [6, 10, 4, 7, 11, 9, 5, 8, 1, 3, 2], [10, 2, 4, 6, 8, 1, 7, 3, 5, 11, 9], 10, 4, [7, 2], 122, []),
    Move('goal100', 'CORNER', [1, 10, 9, 8, 2, 4, 5, 3, 6, 11, 7], [1, 10, 9, 8, 6, 7, 5, 4, 3, 11, 2], 11, 7, [6, 8], 10000, []),
    Move('goal101', 'ACTION', [3, 5, 7, 2, 11, 10, 8, 4, 9, 6, 1], [9, 8, 11, 2, 10, 7, 3, 5, 6, 4, 1], 10, 9, [4, 5], 187, []),
    Move('goal102', 'ACTION', [10, 7, 9, 11, 5, 8, 6, 3, 2, 4, 1], [5, 3, 2, 4, 6, 11, 9, 10, 8, 7, 1], 9, 7, [4, 6], 210, [223]),
    Move('goal103', 'ACTION', [4, 8, 9, 11, 6, 10, 7, 1, 5, 3, 2], [5, 3, 10, 4, 6, 2, 8, 7, 1, 9, 11], 6, 9, [8, 4], 210, []),
    Move('goal104', 'ACTION', [8, 9, 11, 4, 10, 2, 3, 6, 5, 7, 1], [7, 5, 3, 2, 4, 10, 8, 1, 6, 9, 11], 8, 9, [10, 7], 163, [171]),
    Move('goal105', 'ACTION', [6, 11, 7, 10, 9, 4, 2, 8, 3, 5, 1], [3, 2, 5, 4, 10, 8, 6, 7, 11, 9, 1], 6, 11, [5, 8], 194, [206]),
    Move('goal106', 'ACTION', [11, 9, 10, 5, 6, 8, 4, 7, 3, 1, 2], [8, 2, 10, 9, 6, 3, 5, 7, 4, 1, 11], 8, 11, [5, 4], 126, []),
    Move('goal107', 'ACTION', [9, 6, 4, 5, 7, 10, 8, 11, 1, 3, 2], [5, 3, 10, 2, 4, 6, 7, 8, 9, 1, 11], 9, 4, [11, 3], 122, []),
    Move('goal108', 'ACTION', [11, 9, 10, 7, 5, 6, 8, 2, 4, 3, 1], [10, 3, 2, 4, 8, 6, 5, 7, 11, 9, 1], 9, 11, [3, 8], 141, []),
    Move('goal109', 'ACTION', [2, 11, 7, 9, 10, 6, 4, 8, 3, 1, 5], [2, 8, 4, 3, 10, 11, 9, 5, 6, 1, 7], 11, 7, [5, 9], 180, []),
    Move('goal110', 'ACTION', [6, 10, 4, 3, 9, 2, 11, 8, 1, 5, 7], [3, 10, 1, 4, 2, 7, 5, 9, 11, 8, 6], 6, 4, [2, 8], 237, []),
]

# Team shapes by squad number. Home attacks towards y = 0: (x, offset from the team's centre line).
HOME_SHAPE = {
    1: (0.50, 0.36), 2: (0.84, 0.15), 3: (0.16, 0.15), 4: (0.60, 0.20), 5: (0.40, 0.20),
    6: (0.50, 0.08), 8: (0.34, -0.02), 10: (0.60, -0.08), 7: (0.84, -0.15), 9: (0.50, -0.21),
    11: (0.16, -0.15),
}
# Away defends the goal at y = 0: (x, offset from its back line); the keeper is placed apart.
AWAY_SHAPE = {
    2: (0.80, 0.00), 3: (0.20, 0.00), 4: (0.60, -0.01), 5: (0.40, -0.01), 6: (0.50, 0.09),
    8: (0.32, 0.13), 10: (0.68, 0.13), 7: (0.80, 0.28), 9: (0.50, 0.33), 11: (0.20, 0.28),
}
# Where everybody stands while a corner is taken (home, away), as (x, y).
HOME_CORNER = {
    1: (0.50, 0.62), 2: (0.75, 0.40), 3: (0.25, 0.40), 4: (0.58, 0.10), 5: (0.42, 0.11),
    6: (0.50, 0.24), 8: (0.36, 0.17), 10: (0.64, 0.17), 9: (0.50, 0.08), 11: (0.55, 0.13),
}
AWAY_CORNER = {
    2: (0.44, 0.02), 3: (0.56, 0.02), 4: (0.57, 0.09), 5: (0.43, 0.08), 6: (0.50, 0.12),
    8: (0.38, 0.13), 10: (0.62, 0.12), 7: (0.48, 0.20), 9: (0.55, 0.32), 11: (0.35, 0.22),
}

PASS_SPEED = 0.0065  # pitch per frame, about 20 m/s
SHOT_SPEED = 0.0090
CROSS_SPEED = 0.0075
DRIBBLE_SPEED = 0.0018
RUN_SPEED = 0.0026
SHAPE_SPEED = 0.003
GRID = 15  # frames between the key frames of a dot that only follows the play
CORNER_SHOT_FRAME = 140  # for a corner whose recording is never left


class Rng:
    """A small 64-bit linear congruential source, so the output does not depend on Python's."""

    def __init__(self, name):
        self.state = zlib.crc32(name.encode()) | (1 << 40)

    def unit(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & (2**64 - 1)
        return (self.state >> 11) / float(1 << 53)

    def between(self, low, high):
        return low + (high - low) * self.unit()

    def pick(self, items):
        return items[min(len(items) - 1, int(self.unit() * len(items)))]


def clamp(v, low, high):
    return max(low, min(high, v))


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def travel(a, b, speed, shortest):
    return max(shortest, int(round(dist(a, b) / speed)))


class Track:
    """Key frames of one dot (or the ball): frame -> (x, y, z). Pinned frames win over shape ones."""

    def __init__(self):
        self.pinned = {}
        self.shape = {}
        self.runs = []  # (first, last) frames of a run of the dot's own, free of shape key frames

    def pin(self, frame, x, y, z=0.0):
        self.pinned[frame] = (x, y, z)

    def sample(self, frames, keep_away=24):
        keys = dict(self.pinned)
        for f, p in self.shape.items():
            if any(a < f < b for a, b in self.runs):
                continue
            if all(abs(f - q) >= keep_away for q in self.pinned):
                keys[f] = p
        order = sorted(keys)
        # A dot that only follows the play never sprints: each such key frame is moved no further
        # from the previous one than a run can take it.
        for a, b in zip(order, order[1:]):
            if b in self.pinned:
                continue
            p, q = keys[a], keys[b]
            reach = SHAPE_SPEED * (b - a)
            d = dist(p, q)
            if d > reach:
                w = reach / d
                keys[b] = tuple(p[i] + w * (q[i] - p[i]) for i in range(3))
        out = []
        k = 0
        for f in range(frames):
            while k + 1 < len(order) and order[k + 1] <= f:
                k += 1
            if f <= order[0]:
                out.append(keys[order[0]])
            elif k + 1 >= len(order):
                out.append(keys[order[-1]])
            else:
                f0, f1 = order[k], order[k + 1]
                a, b = keys[f0], keys[f1]
                w = (f - f0) / (f1 - f0)
                out.append(tuple(a[i] + w * (b[i] - a[i]) for i in range(3)))
        return out


def home_centre(frame, shot):
    return 0.52 - 0.22 * min(1.0, max(0.0, frame / shot))


def away_line(frame, shot):
    return 0.21 - 0.08 * min(1.0, max(0.0, frame / shot))


def home_spot(num, frame, shot, ball_x=0.5):
    x, dy = HOME_SHAPE[num]
    x = clamp(x + 0.12 * (ball_x - 0.5), 0.05, 0.95)
    return x, clamp(home_centre(frame, shot) + dy, 0.06, 0.92)


def away_spot(num, frame, shot, ball_x=0.5):
    if num == 1:
        return clamp(0.5 + 0.3 * (ball_x - 0.5), 0.47, 0.53), 0.015
    x, dy = AWAY_SHAPE[num]
    x = clamp(x + 0.3 * (ball_x - 0.5), 0.05, 0.95)
    return x, clamp(away_line(frame, shot) + dy, 0.03, 0.8)


def open_play_chain(move, rng, shot):
    """The touches before the shot, latest first: (number, reception frame, reception point,
    release frame, release point)."""
    forward = move.scorer in (7, 9, 10, 11)
    wide = move.assistant in (2, 3, 7, 11)
    ax, ay = home_spot(move.assistant, shot, shot)
    sx, _ = home_spot(move.scorer, shot, shot)
    low, high = (0.36, 0.64) if wide else (0.32, 0.68)
    shot_point = (clamp(sx + rng.between(-0.05, 0.05), low, high),
                  rng.between(0.09, 0.15) if forward else rng.between(0.16, 0.22))
    first_time = int(rng.between(4, 9))
    take = (clamp(shot_point[0] + rng.between(-0.015, 0.015), 0.3, 0.7),
            shot_point[1] + first_time * DRIBBLE_SPEED)
    chain = [(move.scorer, shot - first_time, take, shot, shot_point)]
    if wide:
        side = 0.86 if ax > 0.5 else 0.14
        release = (side + rng.between(-0.04, 0.04), rng.between(0.12, 0.24))
    else:
        release = (clamp(ax + rng.between(-0.1, 0.1), 0.25, 0.75), shot_point[1] + rng.between(0.1, 0.17))
    used = {move.scorer, move.assistant}
    number = move.assistant
    next_frame, next_point = chain[-1][1], chain[-1][2]
    while True:
        release_frame = next_frame - travel(release, next_point, PASS_SPEED, 8)
        carry = rng.between(0.04, 0.12)
        direction = rng.between(-0.5, 0.5)
        reception = (clamp(release[0] + carry * math.sin(direction), 0.04, 0.96),
                     clamp(release[1] + carry * math.cos(direction), 0.05, 0.9))
        reception_frame = release_frame - int(round(carry / DRIBBLE_SPEED))
        if reception_frame <= 12:
            # Nobody earlier: the move starts with this player on the ball.
            if release_frame < 10 and number != move.assistant:
                break
            release_frame = max(release_frame, 10)
            reach = min(release_frame * DRIBBLE_SPEED, 0.16)
            reception = (clamp(release[0] + reach * math.sin(direction), 0.04, 0.96),
                         clamp(release[1] + reach * math.cos(direction), 0.05, 0.9))
            chain.append((number, 0, reception, release_frame, release))
            return shot_point, chain
        chain.append((number, reception_frame, reception, release_frame, release))
        used.add(number)
        candidates = [n for n in range(2, 12)
                      if n not in used and n not in move.unnecessary_home and n != number]
        behind = [n for n in candidates if home_spot(n, reception_frame, shot)[1] > reception[1] + 0.03]
        number = rng.pick(behind or candidates)
        used.add(number)
        next_frame, next_point = reception_frame, reception
        px, py = home_spot(number, reception_frame - 20, shot)
        release = (clamp(px + rng.between(-0.06, 0.06), 0.05, 0.95),
                   clamp(max(py, reception[1] + 0.06) + rng.between(0.0, 0.04), 0.1, 0.85))
    # The chain ran out of time right at the start: the assistant carries it from kick-off.
    last = chain[-1]
    chain[-1] = (last[0], 0, last[2], last[3], last[4])
    return shot_point, chain


def corner_chain(move, rng, shot):
    flag_x = 0.0 if rng.unit() < 0.5 else 1.0
    head = (rng.between(0.44, 0.56), rng.between(0.06, 0.1))
    kick = shot - travel((flag_x, 0.0), head, CROSS_SPEED, 30)
    chain = [(move.scorer, shot - 2, (head[0], head[1] + 0.004), shot, head),
             (move.assistant, 0, (flag_x, 0.0), kick, (flag_x, 0.0))]
    return head, chain, flag_x


def build(move):
    rng = Rng(move.name)
    corner = move.kind == "CORNER"
    shot = move.alternative_start if move.alternative_start < 10000 else CORNER_SHOT_FRAME
    if corner:
        shot_point, chain, flag_x = corner_chain(move, rng, shot)
    else:
        shot_point, chain = open_play_chain(move, rng, shot)
        flag_x = None
    chain.reverse()  # earliest first

    goal = (rng.between(0.465, 0.535), -0.012)
    flight = travel(shot_point, goal, SHOT_SPEED, 8)
    arrival = shot + flight
    frames = max([arrival + 36, move.alternative_start + 12 if move.alternative_start < 10000 else 0]
                 + [f + 12 for f in move.ball_frames])

    ball = Track()
    for i, (num, rf, rp, pf, pp) in enumerate(chain):
        ball.pin(rf, rp[0], rp[1], 0.0)
        ball.pin(pf, pp[0], pp[1], 0.0)
        if i + 1 < len(chain):
            nf, np_ = chain[i + 1][1], chain[i + 1][2]
            length = dist(pp, np_)
            if length > 0.22 or (corner and i == 0):
                mid = (pf + nf) // 2
                peak = 0.03 if corner else min(0.02, length * 0.05)
                ball.pin(mid, (pp[0] + np_[0]) / 2, (pp[1] + np_[1]) / 2, peak)
    ball.pin(shot, shot_point[0], shot_point[1], 0.0)
    ball.pin(shot + flight // 2, (shot_point[0] + goal[0]) / 2, (shot_point[1] + goal[1]) / 2,
             rng.between(0.003, 0.012))
    ball.pin(arrival, goal[0], goal[1], rng.between(0.002, 0.008))
    ball.pin(arrival + 8, goal[0] + rng.between(-0.01, 0.01), -0.028, 0.0)
    ball.pin(frames - 1, goal[0], -0.03, 0.0)
    ball_track = ball.sample(frames)

    def ball_x(f):
        return ball_track[min(max(f, 0), frames - 1)][0]

    grid = list(range(0, frames, GRID)) + [frames - 1]
    home = {}
    for num in move.home:
        t = Track()
        for f in grid:
            if corner:
                if num == move.assistant:
                    continue
                x, y = HOME_CORNER[num]
                drift = min(1.0, max(0.0, (f - (shot - 40)) / 40.0))
                t.shape[f] = (x + drift * 0.3 * (shot_point[0] - x) + 0.01 * math.sin(f / 9.0 + num),
                              y + drift * 0.3 * (shot_point[1] - y), 0.0)
            else:
                x, y = home_spot(num, f, shot, ball_x(f))
                t.shape[f] = (x + 0.012 * math.sin(f / 11.0 + num), y + 0.01 * math.cos(f / 13.0 + num), 0.0)
        home[num] = t
    for num, rf, rp, pf, pp in chain:
        t = home[num]
        t.pin(rf, rp[0], rp[1])
        t.pin(pf, pp[0], pp[1])
        t.runs.append((rf, pf))
        if rf > 0:
            # The run to meet the ball: from his place in the shape, at a plausible speed.
            start = max(0, rf - int(round(0.12 / RUN_SPEED)))
            for _ in range(3):
                if corner:
                    sx, sy = HOME_CORNER[num] if num in HOME_CORNER else (pp[0], pp[1] + 0.05)
                else:
                    sx, sy = home_spot(num, start, shot, ball_x(start))
                start = max(0, rf - int(round(dist((sx, sy), rp) / RUN_SPEED)) - 6)
            if start < rf - 4:
                t.pin(start, sx, sy)
                t.runs.append((start, rf))
        if corner and num == move.assistant:
            t.pin(0, pp[0] + (0.02 if flag_x == 0 else -0.02), -0.015)
            t.pin(max(0, pf - 6), pp[0] + (0.015 if flag_x == 0 else -0.015), -0.01)
            t.pin(frames - 1, 0.5 + (flag_x - 0.5) * 0.5, 0.08)
    # The scorer runs on after the shot and heads towards the corner flag on his side.
    scorer = home[move.scorer]
    scorer.pin(shot + 10, shot_point[0], shot_point[1] - 0.02)
    celebrate = 0.92 if shot_point[0] > 0.5 else 0.08
    reach = min(1.0, (frames - 1 - shot - 10) * RUN_SPEED / max(0.01, abs(celebrate - shot_point[0])))
    scorer.pin(frames - 1, shot_point[0] + reach * (celebrate - shot_point[0]), max(0.02, shot_point[1] - 0.06))

    away = {}
    for num in move.away:
        t = Track()
        for f in grid:
            bx, by = ball_track[f][0], ball_track[f][1]
            if num == 1:
                x, y = clamp(0.5 + 0.3 * (bx - 0.5), 0.46, 0.54), 0.015
            elif corner:
                x, y = AWAY_CORNER[num]
                x, y = x + 0.25 * (bx - x) * (1 if f > shot - 20 else 0), y
            else:
                x, y = away_spot(num, f, shot, bx)
                # Defenders step towards the ball when it comes close.
                d = dist((x, y), (bx, by))
                if d < 0.18:
                    pull = 0.45 * (1 - d / 0.18)
                    x, y = x + pull * (bx - x), y + pull * (by + 0.03 - y)
            t.shape[f] = (x, y, 0.0)
        away[num] = t
    keeper = away[1]
    kx = clamp(0.5 + 0.3 * (shot_point[0] - 0.5), 0.46, 0.54)
    keeper.pin(shot, kx, 0.015)
    keeper.pin(arrival, kx + 0.6 * (goal[0] - kx) + (0.012 if goal[0] < kx else -0.012), 0.01)
    keeper.pin(frames - 1, kx + 0.6 * (goal[0] - kx), 0.012)

    home_tracks = [home[n].sample(frames) for n in move.home]
    away_tracks = [away[n].sample(frames) for n in move.away]
    return frames, ball_track, home_tracks, away_tracks


def fixed(v):
    return max(-32768, min(32767, int(math.floor(v * 10000.0 + 0.5))))


def encode(frames, ball, home, away):
    out = bytearray(struct.pack(">III", frames, len(home), len(away)))
    for f in range(frames):
        out += struct.pack(">hhh", fixed(ball[f][0]), fixed(ball[f][1]), fixed(ball[f][2]))
        for track in home + away:
            out += struct.pack(">hh", fixed(track[f][0]), fixed(track[f][1]))
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "goals")
    os.makedirs(target, exist_ok=True)
    for move in MOVES:
        data = encode(*build(move))
        with open(os.path.join(target, move.name + ".zorv"), "wb") as f:
            f.write(data)
    print("wrote %d moves to %s" % (len(MOVES), os.path.normpath(target)))


if __name__ == "__main__":
    main()
