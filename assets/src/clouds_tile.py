#!/usr/bin/env python3
"""Writes the cloud tile: a seamless 256 x 256 sky of violet, pink and yellow
clouds over dark blue, as a binary PPM picture on standard output.

Usage: clouds_tile.py > clouds.ppm
The clouds are fractal gradient noise whose lattice repeats exactly once
across the tile at every octave, so the picture tiles without seams. The
density is coloured through a sunset palette and lit from above. Seeded: every
run gives the same picture.
"""

import math
import random
import sys

SIZE = 256
OCTAVES = ((4, 1.0), (8, 0.5), (16, 0.25), (32, 0.125), (64, 0.0625))

# Density to colour, from open sky to the brightest cloud tops.
PALETTE = (
    (0.00, (16, 20, 70)),     # dark blue
    (0.25, (30, 32, 100)),
    (0.45, (92, 52, 146)),    # violet
    (0.62, (160, 78, 166)),
    (0.78, (226, 118, 178)),  # pink
    (0.90, (248, 176, 160)),
    (1.00, (255, 230, 130)),  # yellow
)


def lattice(rng, cells):
    grads = []
    for _ in range(cells * cells):
        a = rng.uniform(0, 2 * math.pi)
        grads.append((math.cos(a), math.sin(a)))
    return grads


def fade(t):
    return t * t * t * (t * (t * 6 - 15) + 10)


def noise(grads, cells, x, y):
    """Gradient noise at (x, y) in cell units, periodic with period `cells`."""
    x0, y0 = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - x0, y - y0

    def dot(ix, iy, dx, dy):
        gx, gy = grads[(iy % cells) * cells + (ix % cells)]
        return gx * dx + gy * dy

    u, v = fade(fx), fade(fy)
    a = dot(x0, y0, fx, fy) + u * (dot(x0 + 1, y0, fx - 1, fy) - dot(x0, y0, fx, fy))
    b = dot(x0, y0 + 1, fx, fy - 1) + u * (
        dot(x0 + 1, y0 + 1, fx - 1, fy - 1) - dot(x0, y0 + 1, fx, fy - 1))
    return a + v * (b - a)


def colour(d):
    d = min(1.0, max(0.0, d))
    for (p0, c0), (p1, c1) in zip(PALETTE, PALETTE[1:]):
        if d <= p1:
            t = (d - p0) / (p1 - p0)
            return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))
    return PALETTE[-1][1]


def main():
    rng = random.Random(4242)
    layers = [(cells, weight, lattice(rng, cells)) for cells, weight in OCTAVES]
    total = sum(w for _, w in OCTAVES)
    density = []
    broad = []  # the coarse octaves only, for smooth lighting
    for py in range(SIZE):
        for px in range(SIZE):
            s = 0.0
            for k, (cells, weight, grads) in enumerate(layers):
                s += weight * noise(grads, cells, px * cells / SIZE, py * cells / SIZE)
                if k == 2:
                    broad.append(s / total)
            density.append(s / total)
    lo, hi = min(density), max(density)
    density = [(d - lo) / (hi - lo) for d in density]
    broad = [(d - lo) / (hi - lo) for d in broad]

    out = bytearray()
    for py in range(SIZE):
        for px in range(SIZE):
            d = density[py * SIZE + px]
            # Puffy clouds: push the density apart around the middle.
            d = 1.0 / (1.0 + math.exp(-5.0 * (d - 0.5)))
            # Light from above: brighter where the cloud thins out upwards.
            above = broad[((py - 6) % SIZE) * SIZE + px]
            light = max(-0.2, min(0.3, (broad[py * SIZE + px] - above) * 3.0))
            r, g, b = colour(d + light * d)
            out += bytes((int(r), int(g), int(b)))
    sys.stdout.buffer.write(f"P6 {SIZE} {SIZE} 255\n".encode() + bytes(out))


if __name__ == "__main__":
    main()
