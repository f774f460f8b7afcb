#!/usr/bin/env python3
"""Generates the four map files under assets/maps/ (ground, walls, spawn points).

The maps are content: run this after changing the layout rules and commit the
JSON it writes. Same script, same files: every draw uses a fixed seed.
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


def spawn_points(half, rng):
    """Points on two rings, jittered, so bots start spread over the whole map."""
    points = []
    for i in range(SPAWN_POINTS):
        ring = 0.45 if i % 2 == 0 else 0.8
        angle = 2 * math.pi * i / SPAWN_POINTS + rng.uniform(-0.1, 0.1)
        r = half * ring
        points.append([round(r * math.cos(angle), 2), round(r * math.sin(angle), 2)])
    return points


def main():
    out = Path(__file__).resolve().parent.parent / "assets" / "maps"
    out.mkdir(parents=True, exist_ok=True)
    for name, (half, ground, wall, seed) in MAPS.items():
        rng = random.Random(seed)
        data = {
            "name": name,
            "halfSize": half,
            "groundColor": ground,
            "wallColor": wall,
            "wallHeight": 3.0,
            "spawnPoints": spawn_points(half, rng),
            "props": [],
        }
        (out / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
