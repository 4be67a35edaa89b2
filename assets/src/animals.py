#!/usr/bin/env python3
"""Writes the SVG of the reel strip: nine cartoon animals in nine cells.

Usage: animals.py > animals.svg        (the 900 x 193 strip)
       animals.py --upright > preview.svg (the animals standing upright)
       animals.py --marker > marker.svg   (the same strip, each animal replaced
                                              by a stand-in whose top-left quarter
                                              is red)

The strip wraps around a reel whose axis runs across the board, and the player
sees the reels only after the board's half turn. There the picture's +x runs
around the reel towards the bottom of the screen, and the picture's top lies
towards the right of the screen. Each animal is therefore drawn lying on its
side, turned a quarter turn counter-clockwise: its head points towards -x of
the picture (to the left), and it stands upright as the player sees the reel.
Cells are 100 pixels wide, in this order: crab, frog, furry animal, two fish,
lobster, yellow bird, pink bird, blue bird, lion.

Each animal is drawn upright in its own frame: x from -96 to 96, y from -50
to 50 (y down), centred on the cell. The stand-in of --marker fills that
frame and is turned with the cells, so that the scene tests can check where a
cell's top left lands on screen.
"""

import math
import sys

OUTLINE = "#2b2b2b"


def eye(x, y, r, dx=0.0, dy=0.0):
    """A cartoon eye: white, a pupil looking towards (dx, dy), a glint."""
    p = r * 0.55
    return (
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" class="o"/>'
        f'<circle cx="{x + dx * r * 0.35:.1f}" cy="{y + dy * r * 0.35:.1f}" r="{p:.1f}" fill="#1b1b1b"/>'
        f'<circle cx="{x + dx * r * 0.35 - p * 0.35:.1f}" cy="{y + dy * r * 0.35 - p * 0.4:.1f}" '
        f'r="{p * 0.32:.1f}" fill="#fff"/>'
    )


def fuzzy(cx, cy, rx, ry, bumps, depth, fill, extra=""):
    """A furry outline: an ellipse whose rim is a ring of small bulges."""
    pts = []
    for k in range(bumps):
        a = 2 * math.pi * k / bumps
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for k in range(bumps):
        a = 2 * math.pi * (k + 0.5) / bumps
        c = (cx + (rx + depth) * math.cos(a), cy + (ry + depth) * math.sin(a))
        e = pts[(k + 1) % bumps]
        d += f" Q{c[0]:.1f} {c[1]:.1f} {e[0]:.1f} {e[1]:.1f}"
    return f'<path d="{d} Z" fill="{fill}" class="o" {extra}/>'


def limb(d, colour, width):
    """A thick outlined stroke: an arm, a leg, a stalk."""
    return (
        f'<path d="{d}" stroke="{OUTLINE}" stroke-width="{width + 5}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{d}" stroke="{colour}" stroke-width="{width}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def crab():
    red, light = "#e94b35", "#ff8a6a"
    s = ""
    for side in (-1, 1):
        for k, (ax, ay, bx, by, cx, cy) in enumerate(
            ((28, 10, 52, 16, 64, 34), (24, 18, 44, 28, 52, 44), (16, 24, 28, 36, 32, 46))
        ):
            s += limb(f"M{side * ax} {ay} L{side * bx} {by} L{side * cx} {cy}", red, 4)
        s += limb(f"M{side * 30} {0} Q{side * 52} {-2} {side * 56} {-14}", red, 6)
    s += '<ellipse cx="0" cy="10" rx="42" ry="25" fill="url(#crabBody)" class="o"/>'
    s += f'<ellipse cx="-10" cy="0" rx="16" ry="6" fill="{light}" opacity="0.8"/>'
    # Claws, opening upwards.
    for side in (-1, 1):
        s += (
            f'<g transform="translate({side * 60} -21) scale({side} 1)">'
            f'<path d="M-14 12 C-24 2 -20 -18 -6 -24 C-4 -14 -2 -8 6 -6 C12 -10 14 -18 12 -24 '
            f'C26 -14 22 8 6 14 C-2 17 -10 16 -14 12 Z" fill="{red}" class="o"/>'
            f'<path d="M-10 -14 C-12 -6 -10 2 -4 6" stroke="{light}" stroke-width="3" fill="none" stroke-linecap="round"/>'
            f"</g>"
        )
    s += limb("M-9 -12 L-13 -28", red, 3) + limb("M9 -12 L13 -28", red, 3)
    s += eye(-14, -33, 8, 0.3, 0.2) + eye(14, -33, 8, -0.3, 0.2)
    s += '<path d="M-11 16 Q0 26 11 16" fill="none" class="o"/>'
    s += '<circle cx="-22" cy="12" r="4" fill="#ff9aa0" opacity="0.8"/><circle cx="22" cy="12" r="4" fill="#ff9aa0" opacity="0.8"/>'
    return s


def frog():
    green, dark, belly = "#5dbb3f", "#3f8f2a", "#d3ef9e"
    s = ""
    for side in (-1, 1):
        # Folded hind leg and its webbed foot.
        s += f'<ellipse cx="{side * 40}" cy="24" rx="20" ry="15" fill="{dark}" class="o"/>'
        s += (
            f'<path d="M{side * 46} 34 L{side * 70} 32 L{side * 64} 37 L{side * 72} 41 L{side * 60} 42 '
            f'L{side * 62} 46 L{side * 44} 42 Z" fill="{green}" class="o"/>'
        )
    s += '<ellipse cx="0" cy="10" rx="44" ry="32" fill="url(#frogBody)" class="o"/>'
    s += f'<ellipse cx="0" cy="22" rx="27" ry="17" fill="{belly}"/>'
    for side in (-1, 1):
        s += f'<circle cx="{side * 21}" cy="-22" r="15" fill="{green}" class="o"/>'
        s += f'<path d="M{side * 14} -10 L{side * 28} -10" stroke="{green}" stroke-width="5"/>'
        s += eye(side * 21, -23, 10, -side * 0.3, 0.1)
        # Front feet.
        s += (
            f'<path d="M{side * 12} 35 L{side * 22} 42 M{side * 14} 35 L{side * 16} 44 M{side * 16} 35 L{side * 8} 44" '
            f'stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M{side * 12} 35 L{side * 22} 42 M{side * 14} 35 L{side * 16} 44 M{side * 16} 35 L{side * 8} 44" '
            f'stroke="{green}" stroke-width="4" stroke-linecap="round"/>'
        )
    s += '<path d="M-28 2 Q0 20 28 2" fill="none" class="o" stroke-width="3"/>'
    s += '<circle cx="-4" cy="-4" r="1.8" fill="#1b1b1b"/><circle cx="4" cy="-4" r="1.8" fill="#1b1b1b"/>'
    s += '<circle cx="-30" cy="8" r="5" fill="#ff9aa0" opacity="0.6"/><circle cx="30" cy="8" r="5" fill="#ff9aa0" opacity="0.6"/>'
    return s


def furry():
    fur, light, dark = "#c27a3e", "#f0c48e", "#8a5024"
    s = ""
    for side in (-1, 1):
        s += f'<circle cx="{side * 30}" cy="-30" r="11" fill="{fur}" class="o"/>'
        s += f'<circle cx="{side * 30}" cy="-30" r="5.5" fill="#f5a0a8"/>'
        s += f'<ellipse cx="{side * 18}" cy="43" rx="11" ry="6" fill="{dark}" class="o"/>'
    s += fuzzy(0, 4, 40, 38, 26, 6, "url(#furBody)")
    s += fuzzy(0, 14, 24, 20, 16, 4, light, 'stroke-opacity="0.35"')
    s += f'<path d="M-8 -36 Q-8 -50 0 -44 Q4 -52 10 -46 Q8 -40 8 -34" fill="{fur}" class="o"/>'
    s += eye(-13, -6, 10, 0.2, 0.2) + eye(13, -6, 10, -0.2, 0.2)
    s += '<ellipse cx="0" cy="8" rx="5" ry="3.5" fill="#e05a78" class="o" stroke-width="1.5"/>'
    s += '<path d="M-8 14 Q-4 20 0 13 Q4 20 8 14" fill="none" class="o" stroke-width="2"/>'
    return s


def fish(x, y, facing, body, fin, stripe):
    f = facing
    return (
        f'<g transform="translate({x} {y}) scale({f} 1)">'
        f'<path d="M-26 0 L-44 -15 Q-40 0 -44 15 Z" fill="{fin}" class="o"/>'
        f'<path d="M-6 -17 Q4 -30 18 -15 Z" fill="{fin}" class="o"/>'
        f'<ellipse cx="0" cy="0" rx="30" ry="18" fill="{body}" class="o"/>'
        f'<path d="M-4 -16 Q-10 0 -4 16" stroke="{stripe}" stroke-width="6" fill="none"/>'
        f'<path d="M10 -15 Q6 0 10 15" stroke="{stripe}" stroke-width="4" fill="none" opacity="0.8"/>'
        f'<path d="M-6 6 Q0 12 6 8 Z" fill="{fin}" class="o" stroke-width="1.5"/>'
        f"{eye(17, -4, 6, 0.4, 0)}"
        f'<path d="M24 7 Q27 9 29 6" fill="none" class="o" stroke-width="1.8"/>'
        f"</g>"
    )


def two_fish():
    s = ""
    for bx, by, r in ((-62, -30, 4), (-70, -40, 3), (66, 34, 4), (74, 22, 2.5), (4, 0, 3)):
        s += f'<circle cx="{bx}" cy="{by}" r="{r}" fill="#dff4ff" stroke="#6aa9d0" stroke-width="1.2"/>'
    s += fish(-30, -18, 1, "#ff8c2a", "#e0561a", "#ffffff")
    s += fish(32, 20, -1, "#3f8fe8", "#f5c518", "#bde0ff")
    return s


def lobster():
    red, light = "#d9342b", "#f07a5e"
    s = '<g transform="translate(0 1) scale(0.9)">'
    # Antennae, sweeping back over the head.
    s += '<path d="M-5 -32 Q-22 -54 -34 -50 M5 -32 Q22 -54 34 -50" stroke="#8e1d17" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
    # Small walking legs.
    for side in (-1, 1):
        for k in range(3):
            s += limb(f"M{side * 14} {2 + k * 7} L{side * 28} {6 + k * 9}", red, 2.5)
        s += limb(f"M{side * 16} -6 Q{side * 36} -6 {side * 48} -16", red, 6)
    # Tail fan and the segmented tail, from the bottom up.
    s += (
        '<path d="M0 36 L-18 47 Q-8 50 0 44 Q8 50 18 47 Z" fill="url(#lobsterBody)" class="o"/>'
        '<path d="M0 38 L-6 48 M0 38 L6 48" class="o" stroke-width="1.5"/>'
    )
    for k, (cy, rx) in enumerate(((33, 9), (26, 11), (18, 13), (9, 15))):
        s += f'<ellipse cx="0" cy="{cy}" rx="{rx}" ry="6" fill="url(#lobsterBody)" class="o"/>'
    s += '<ellipse cx="0" cy="-14" rx="18" ry="22" fill="url(#lobsterBody)" class="o"/>'
    s += f'<ellipse cx="-6" cy="-24" rx="6" ry="9" fill="{light}" opacity="0.7"/>'
    # Big claws held up at the sides, pincers open.
    for side in (-1, 1):
        s += (
            f'<g transform="translate({side * 64} -16) scale({side} 1) rotate(-15)">'
            f'<path d="M-16 16 C-30 2 -24 -22 -6 -28 C-4 -16 -2 -10 8 -8 C16 -12 18 -22 15 -29 '
            f'C32 -16 26 10 6 17 C-3 20 -10 20 -16 16 Z" fill="{red}" class="o"/>'
            f'<path d="M-12 -18 C-15 -8 -13 2 -6 8" stroke="{light}" stroke-width="3" fill="none" stroke-linecap="round"/>'
            f"</g>"
        )
    s += eye(-8, -30, 7, 0.2, 0.3) + eye(8, -30, 7, -0.2, 0.3)
    s += '<path d="M-8 -14 Q0 -7 8 -14" fill="none" class="o" stroke-width="2.2"/>'
    return s + "</g>"


def bird(colour, light, beak, facing, crest, tail, wing_up):
    """A round cartoon bird in side view, facing right (facing=1) or left (-1)."""
    s = f'<g transform="scale({facing} 1)">'
    if tail == "long":
        s += f'<path d="M-26 4 Q-56 -4 -78 -30 Q-70 -8 -84 -12 Q-70 4 -84 10 Q-58 20 -26 20 Z" fill="{colour}" class="o"/>'
        s += '<path d="M-34 10 Q-56 6 -74 -14 M-36 15 Q-60 14 -78 6" stroke="#c24a86" stroke-width="1.5" fill="none"/>'
    else:
        s += f'<path d="M-28 4 L-58 -8 L-52 6 L-60 16 L-28 18 Z" fill="{colour}" class="o"/>'
    s += (
        '<path d="M-8 38 L-10 47 M-8 44 L-15 48 M-8 44 L-3 48 M8 38 L6 47 M8 44 L1 48 M8 44 L13 48" '
        'stroke="#e08a1e" stroke-width="3" stroke-linecap="round"/>'
    )
    if crest:
        for tip, base in (((-2, -48), (2, -22)), ((12, -52), (10, -22)), ((26, -44), (18, -20))):
            s += (
                f'<path d="M{base[0] - 5} {base[1]} Q{tip[0] - 6} {tip[1] + 8} {tip[0]} {tip[1]} '
                f'Q{tip[0] + 4} {tip[1] + 12} {base[0] + 5} {base[1]} Z" fill="{colour}" class="o"/>'
            )
    s += f'<ellipse cx="0" cy="6" rx="36" ry="34" fill="url(#{crest and "pinkBody" or ("blueBody" if wing_up else "yellowBody")})" class="o"/>'
    s += f'<ellipse cx="4" cy="18" rx="20" ry="16" fill="{light}"/>'
    if wing_up:
        s += f'<path d="M-10 0 Q-30 -40 -52 -42 Q-42 -28 -46 -16 Q-34 -10 -10 8 Z" fill="{colour}" class="o"/>'
        s += '<path d="M-38 -30 Q-30 -18 -18 -6 M-44 -20 Q-32 -12 -20 0" stroke="#1d5aa8" stroke-width="1.8" fill="none"/>'
    else:
        s += f'<path d="M-22 4 Q-8 -6 8 6 Q0 26 -20 22 Q-28 14 -22 4 Z" fill="{colour}" class="o" style="filter:brightness(0.9)"/>'
        s += '<path d="M-14 10 Q-6 12 0 10 M-16 16 Q-8 18 -2 16" class="o" fill="none" stroke-width="1.5"/>'
    s += f'<path d="M30 -6 L50 0 L30 8 Z" fill="{beak}" class="o"/>'
    s += '<path d="M31 1 L46 1" class="o" stroke-width="1.2"/>'
    s += eye(16, -10, 9, 0.5, 0)
    s += '<circle cx="20" cy="6" r="4.5" fill="#ff8a9a" opacity="0.7"/>'
    return s + "</g>"


def yellow_bird():
    return bird("#ffd23a", "#fff2a0", "#f08a1c", 1, False, "short", False)


def pink_bird():
    return bird("#f27bb6", "#ffd0e6", "#f5b21c", -1, True, "long", False)


def blue_bird():
    return bird("#3b8fe6", "#cfe8ff", "#f5a31c", 1, False, "short", True)


def lion():
    s = fuzzy(0, 0, 44, 42, 22, 7, "url(#mane)")
    for side in (-1, 1):
        s += f'<circle cx="{side * 24}" cy="-24" r="10" fill="#e9a93a" class="o"/>'
        s += f'<circle cx="{side * 24}" cy="-24" r="5" fill="#c06a2a"/>'
    s += '<ellipse cx="0" cy="2" rx="30" ry="29" fill="url(#lionFace)" class="o"/>'
    s += eye(-12, -6, 7.5, 0.15, 0.2) + eye(12, -6, 7.5, -0.15, 0.2)
    s += '<path d="M-20 -16 Q-12 -20 -5 -16 M5 -16 Q12 -20 20 -16" class="o" fill="none" stroke-width="2.2"/>'
    s += '<ellipse cx="-8" cy="14" rx="10" ry="8" fill="#fff4d8" class="o" stroke-width="1.5"/>'
    s += '<ellipse cx="8" cy="14" rx="10" ry="8" fill="#fff4d8" class="o" stroke-width="1.5"/>'
    s += '<path d="M-7 4 L7 4 L0 12 Z" fill="#7a3b1a" class="o" stroke-width="1.8"/>'
    s += '<path d="M0 12 L0 18 M-6 22 Q0 26 6 22" class="o" fill="none" stroke-width="2"/>'
    for side in (-1, 1):
        for k in range(3):
            s += f'<circle cx="{side * (6 + k * 4)}" cy="{12 + (k % 2) * 4}" r="1" fill="#7a3b1a"/>'
        s += f'<path d="M{side * 16} 13 L{side * 34} 9 M{side * 16} 17 L{side * 34} 19" stroke="#5a3a20" stroke-width="1.2"/>'
    return s


ANIMALS = (crab, frog, furry, two_fish, lobster, yellow_bird, pink_bird, blue_bird, lion)

DEFS = """
    <style>.o { stroke: #2b2b2b; stroke-width: 2.4; stroke-linejoin: round; stroke-linecap: round; }</style>
    <radialGradient id="crabBody" cx="0.4" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ff7a5c"/><stop offset="1" stop-color="#c8321f"/></radialGradient>
    <radialGradient id="frogBody" cx="0.4" cy="0.25" r="0.8">
      <stop offset="0" stop-color="#8ee06a"/><stop offset="1" stop-color="#3f942a"/></radialGradient>
    <radialGradient id="furBody" cx="0.4" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#e0a060"/><stop offset="1" stop-color="#9a5a28"/></radialGradient>
    <linearGradient id="lobsterBody" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f0604a"/><stop offset="1" stop-color="#b8231c"/></linearGradient>
    <radialGradient id="yellowBody" cx="0.4" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#fff08a"/><stop offset="1" stop-color="#f2b51c"/></radialGradient>
    <radialGradient id="pinkBody" cx="0.4" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffb0d6"/><stop offset="1" stop-color="#dc5a9c"/></radialGradient>
    <radialGradient id="blueBody" cx="0.4" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#8cc4ff"/><stop offset="1" stop-color="#2a70c8"/></radialGradient>
    <radialGradient id="mane" cx="0.5" cy="0.5" r="0.55">
      <stop offset="0.5" stop-color="#d97a22"/><stop offset="1" stop-color="#9a4a14"/></radialGradient>
    <radialGradient id="lionFace" cx="0.45" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#ffe08a"/><stop offset="1" stop-color="#eeaa3a"/></radialGradient>
"""


def up_marker():
    """A stand-in for an animal: its frame, pale, with the top-left quarter red."""
    return (
        '<rect x="-96" y="-50" width="192" height="100" fill="#f4f4f4"/>'
        '<rect x="-92" y="-46" width="88" height="42" fill="#e00000"/>'
    )


def strip(figures=ANIMALS):
    cells = []
    for i, draw in enumerate(figures):
        x = 100 * i
        # A quarter turn counter-clockwise: the animal's up becomes the picture's -x.
        # Scaled a little so that nothing touches the dividers.
        cells.append(f'<g transform="translate({x + 50} 96.5) rotate(-90) scale(0.92)">{draw()}</g>')
    lines = "".join(f'<path d="M{100 * k} 0 V193" stroke="#8c8c8c" stroke-width="2"/>' for k in range(10))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="900" height="193" viewBox="0 0 900 193">\n'
        "  <!-- Generated by animals.py: the reel strip, animals' heads towards -x. -->\n"
        f"  <defs>{DEFS}  </defs>\n"
        '  <rect width="900" height="193" fill="#e2e2e2"/>\n  '
        + "\n  ".join(cells)
        + f"\n  {lines}\n</svg>"
    )


def preview():
    cells = []
    for i, draw in enumerate(ANIMALS):
        x, y = 200 * (i % 3), 110 * (i // 3)
        cells.append(
            f'<rect x="{x + 4}" y="{y + 5}" width="192" height="100" fill="#e4e4e4" stroke="#888"/>'
            f'<g transform="translate({x + 100} {y + 55})">{draw()}</g>'
        )
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="330" viewBox="0 0 600 330">\n'
        f"  <defs>{DEFS}  </defs>\n  "
        + "\n  ".join(cells)
        + "\n</svg>"
    )


if __name__ == "__main__":
    if "--upright" in sys.argv:
        print(preview())
    elif "--marker" in sys.argv:
        print(strip((up_marker,) * len(ANIMALS)))
    else:
        print(strip())
