#!/usr/bin/env python3
"""Generates the four map files under assets/maps/ (ground, walls, spawn points,
props and scenery).

The maps are content: run this after changing the layout rules and commit the
JSON it writes. Same script, same files: every draw uses a fixed seed.

Prop heights are what makes levels matter. The player's capsule floats with
its underside at 1.0 x its scale (scales by level: 1, 1.35, 1.75, 2.2, 2.7) and
is 0.15 x its scale round; a prop lower than the underside passes beneath it
into its mouth, a prop taller than underside + radius stops it at its side
before the mouth can reach. Growth stops within 0.1 of a level's scale, so a
prop of level k stands between 1.15 x scale[k-1] and scale[k] - 0.1: eaten
from level k on, a wall below it (tests/app/content/MapContent_test.cpp checks).
"""
import json
import math
import random
from pathlib import Path

MAPS = {
    # name: (half size, ground colour, wall colour, seed)
    "City": (40.0, [0.42, 0.45, 0.48, 1], [0.30, 0.30, 0.34, 1], 11),
    "SciFi": (38.0, [0.62, 0.48, 0.38, 1], [0.55, 0.58, 0.66, 1], 12),
    "Pirate": (42.0, [0.90, 0.82, 0.58, 1], [0.45, 0.32, 0.20, 1], 13),
    "Town": (40.0, [0.42, 0.62, 0.32, 1], [0.55, 0.40, 0.28, 1], 14),
}
SPAWN_POINTS = 24
# A character spawns with no rotation, facing +z: every spawn point keeps this
# much map ahead of it before the far wall, so nobody starts facing the wall
# with the view stopped short of it.
ROOM_AHEAD = 18.0
WALL_HEIGHT = 8.0

# Heights by prop level (see above).
HEIGHTS = {0: (0.45, 0.85), 1: (1.17, 1.24), 2: (1.56, 1.64), 3: (2.02, 2.09), 4: (2.54, 2.59)}

# (kind, level, count, width range, depth range); depth None: as wide as deep.
PROPS = [
    # The first ten meals lift a character to level 1, and a player who only
    # wanders eats what it happens to walk over: enough small people on open
    # ground that a random walk finds ten of them before the grace runs out.
    ("People", 0, 165, (0.35, 0.45), None),
    ("People", 1, 45, (0.5, 0.6), None),
    ("CityProp", 0, 70, (0.4, 0.7), None),
    ("CityProp", 1, 55, (0.8, 1.4), (0.5, 0.8)),
    ("CityProp", 2, 20, (0.9, 1.2), None),
    ("Car", 2, 40, (1.7, 1.9), (3.4, 3.9)),
    ("Car", 3, 20, (2.1, 2.4), (4.2, 5.0)),
    ("Building", 3, 15, (3.0, 4.0), (3.0, 4.0)),
    ("Building", 4, 25, (4.0, 6.0), (4.0, 6.0)),
]
# Placed after the rest, with a draw of their own so the layout above stays
# as it was: tall, narrow street props of the top level. Only a grown
# character takes them, so they stand through most of a match and the map
# never looks cleared, however hard the small props were grazed.
LATE_PROPS = [
    ("CityProp", 4, 10, (1.2, 1.6), None),
]
SCENERY = 8


def spawn_points(half, rng):
    """Points on two rings, jittered, so bots start spread over the whole map."""
    points = []
    for i in range(SPAWN_POINTS):
        ring = 0.45 if i % 2 == 0 else 0.8
        angle = 2 * math.pi * i / SPAWN_POINTS + rng.uniform(-0.1, 0.1)
        r = half * ring
        points.append([round(r * math.cos(angle), 2), round(r * math.sin(angle), 2)])
    return points


class Placer:
    """Rejection sampling of footprints (as circles) that keep a gap between
    them, off the walls and off the spawn points."""

    def __init__(self, half, rng, keep_clear):
        self.half, self.rng, self.taken = half, rng, list(keep_clear)

    def place(self, radius, gap=0.6):
        limit = self.half - radius - 1.5
        for _ in range(400):
            x, z = self.rng.uniform(-limit, limit), self.rng.uniform(-limit, limit)
            if all(math.hypot(x - tx, z - tz) >= radius + tr + gap for tx, tz, tr in self.taken):
                self.taken.append((x, z, radius))
                return round(x, 2), round(z, 2)
        return None


def room_ahead(half, spawns, taken):
    """Moves the spawn points that stand too near the far wall back towards the
    middle, past any footprint they would land on. The props keep the places
    drawn for them, so the rest of the map stays as it was."""
    out = []
    for x, z in spawns:
        if z > half - ROOM_AHEAD:
            z = half - ROOM_AHEAD
            while any(math.hypot(x - tx, z - tz) < tr + 1.0 for tx, tz, tr in taken):
                z -= 0.5
        out.append([round(x, 2), round(z, 2)])
    return out


def props(half, rng, placer, table):
    out = []
    # Largest first, so that the big footprints find room.
    for kind, level, count, width, depth in sorted(table, key=lambda p: -p[3][1]):
        for _ in range(count):
            w = rng.uniform(*width)
            d = rng.uniform(*depth) if depth else w
            h = rng.uniform(*HEIGHTS[level])
            spot = placer.place(math.hypot(w, d) / 2, gap=0.6 if level >= 2 else 0.3)
            if spot is None:
                continue
            out.append({"kind": kind, "level": level, "x": spot[0], "z": spot[1],
                        "rot": round(rng.uniform(0, 360), 1), "size": [round(w, 2), round(h, 3), round(d, 2)]})
    return out


def scenery(half, rng, placer):
    out = []
    for _ in range(SCENERY):
        spot = placer.place(1.5)
        if spot is not None:
            out.append({"x": spot[0], "z": spot[1], "size": [2.0, round(rng.uniform(6, 9), 2), 2.0]})
    return out


def main():
    out = Path(__file__).resolve().parent.parent / "assets" / "maps"
    out.mkdir(parents=True, exist_ok=True)
    for name, (half, ground, wall, seed) in MAPS.items():
        rng = random.Random(seed)
        spawns = spawn_points(half, rng)
        placer = Placer(half, rng, [(x, z, 2.5) for x, z in spawns])
        pieces = scenery(half, rng, placer)
        prop_list = props(half, rng, placer, PROPS)
        prop_list += props(half, random.Random(seed + 100), placer, LATE_PROPS)
        spawns = room_ahead(half, spawns, placer.taken[len(spawns):])
        data = {
            "name": name,
            "halfSize": half,
            "groundColor": ground,
            "wallColor": wall,
            "wallHeight": WALL_HEIGHT,
            "spawnPoints": spawns,
            "props": prop_list,
            "scenery": pieces,
        }
        (out / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n")
        print(f"{name}: {len(prop_list)} props, {len(data['scenery'])} scenery pieces")


if __name__ == "__main__":
    main()
