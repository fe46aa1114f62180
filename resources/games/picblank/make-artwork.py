#!/usr/bin/env python3
"""Draws PicBlank's own pictures as SVG (kept beside the PNGs, for drawing them
larger than their own size) and renders them to PNG:

  P1.png .. P6.png   the six jigsaw pieces that cover the 324 x 321 picture box
  gauge.png          the bar picture of the gauge (stretched by the window)
  new.png, hint.png, quit.png   the pictures on the New, Hint and Quit buttons

The pieces lie on a grid of two columns and three rows (cells of 162 x 107
pixels), numbered down the left column and then down the right one. Each
piece picture reaches MARGIN pixels beyond its cell on every side, room for
the tabs; neighbouring pieces share the very same edge curve, so the six
together cover the whole box. picBlankGame.cpp places them with the same
numbers. Needs rsvg-convert (Debian package librsvg2-bin).
"""
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))

CELL_W, CELL_H = 162, 107
COLUMNS, ROWS = 2, 3
MARGIN = 28
NECK = 8        # half the width of a tab's neck
HEAD_R = 12     # radius of a tab's round head
HEAD_C = 15     # distance of the head's centre from the edge line

# Which way each inner edge's tab points: +1 towards larger x or y.
VERTICAL_TABS = {0: +1, 1: -1, 2: +1}                 # edge x = 162, by row
HORIZONTAL_TABS = {(1, 0): +1, (1, 1): -1,           # edge y = 107, by column
                   (2, 0): -1, (2, 1): +1}           # edge y = 214, by column

PIECE_COLOURS = ["#e0605a", "#f2a93b", "#f5d547", "#5bb36a", "#4a90d9", "#9b6bc9"]


def tab_profile(length):
    """Points (along, out) of an edge of the given length with a tab in the
    middle pointing out (positive out)."""
    mid = length / 2.0
    neck_top = HEAD_C - math.sqrt(HEAD_R ** 2 - NECK ** 2)
    pts = [(0.0, 0.0), (mid - NECK, 0.0), (mid - NECK, neck_top)]
    start = math.atan2(neck_top - HEAD_C, -NECK)      # lower left of the head
    end = math.atan2(neck_top - HEAD_C, NECK)         # lower right of the head
    # Go round the far side of the head, from lower left to lower right.
    sweep = (end - start) % (2 * math.pi) - 2 * math.pi
    steps = 48
    for i in range(1, steps):
        a = start + sweep * i / steps
        pts.append((mid + HEAD_R * math.cos(a), HEAD_C + HEAD_R * math.sin(a)))
    pts += [(mid + NECK, neck_top), (mid + NECK, 0.0), (float(length), 0.0)]
    return pts


def horizontal_edge(y, column):
    """The edge at height y under a column, left to right, in box pixels."""
    x0 = column * CELL_W
    if y == 0 or y == ROWS * CELL_H:
        return [(x0, y), (x0 + CELL_W, y)]
    sign = HORIZONTAL_TABS[(y // CELL_H, column)]
    return [(x0 + a, y + sign * b) for a, b in tab_profile(CELL_W)]


def vertical_edge(x, row):
    """The edge at x beside a row, top to bottom, in box pixels."""
    y0 = row * CELL_H
    if x == 0 or x == COLUMNS * CELL_W:
        return [(x, y0), (x, y0 + CELL_H)]
    sign = VERTICAL_TABS[row]
    return [(x + sign * b, y0 + a) for a, b in tab_profile(CELL_H)]


def piece_outline(column, row):
    left, top = column * CELL_W, row * CELL_H
    right, bottom = left + CELL_W, top + CELL_H
    pts = horizontal_edge(top, column)
    pts += vertical_edge(right, row)
    pts += list(reversed(horizontal_edge(bottom, column)))
    pts += list(reversed(vertical_edge(left, row)))
    return [(x - left + MARGIN, y - top + MARGIN) for x, y in pts]


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = (lambda c: int(min(255, c + (255 - c) * (factor - 1)))) if factor > 1 else (lambda c: int(c * factor))
    return "#%02x%02x%02x" % (mix(r), mix(g), mix(b))


def piece_svg(number, column, row):
    w, h = CELL_W + 2 * MARGIN, CELL_H + 2 * MARGIN
    colour = PIECE_COLOURS[number - 1]
    points = " ".join("%.2f,%.2f" % p for p in piece_outline(column, row))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{shade(colour, 1.35)}"/>
      <stop offset="1" stop-color="{shade(colour, 0.8)}"/>
    </linearGradient>
    <pattern id="grain" width="12" height="12" patternUnits="userSpaceOnUse">
      <circle cx="3" cy="3" r="1.2" fill="#ffffff" fill-opacity="0.18"/>
      <circle cx="9" cy="9" r="1.2" fill="#000000" fill-opacity="0.08"/>
    </pattern>
  </defs>
  <polygon points="{points}" fill="url(#face)"/>
  <polygon points="{points}" fill="url(#grain)"/>
  <polygon points="{points}" fill="none" stroke="{shade(colour, 0.5)}" stroke-width="2.5" stroke-linejoin="round"/>
</svg>
"""


GAUGE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="28" height="328" viewBox="0 0 28 328">
  <defs>
    <linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#43c06a"/>
      <stop offset="0.55" stop-color="#f2c94c"/>
      <stop offset="1" stop-color="#e0605a"/>
    </linearGradient>
    <linearGradient id="gloss" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.05"/>
      <stop offset="0.35" stop-color="#ffffff" stop-opacity="0.45"/>
      <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.05"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.2"/>
    </linearGradient>
  </defs>
  <rect width="28" height="328" fill="url(#fill)"/>
  <rect width="28" height="328" fill="url(#gloss)"/>
</svg>
"""

NEW_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <path d="M8 3 H24 L32 11 V37 H8 Z" fill="#ffffff" stroke="#4a5563" stroke-width="2" stroke-linejoin="round"/>
  <path d="M24 3 V11 H32" fill="#dfe6ee" stroke="#4a5563" stroke-width="2" stroke-linejoin="round"/>
  <rect x="12" y="16" width="5" height="2.5" fill="#4a5563"/>
  <rect x="19" y="16" width="5" height="2.5" fill="#4a5563"/>
  <rect x="12" y="22" width="5" height="2.5" fill="#4a5563"/>
  <circle cx="29" cy="30" r="8" fill="#3aa857" stroke="#1f6e35" stroke-width="1.5"/>
  <path d="M29 25 V35 M24 30 H34" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
</svg>
"""

HINT_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <defs>
    <radialGradient id="glow" cx="0.4" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#fffbe0"/>
      <stop offset="1" stop-color="#f5c518"/>
    </radialGradient>
  </defs>
  <path d="M20 3 C11 3 6 10 6 16 C6 22 11 25 13 29 H27 C29 25 34 22 34 16 C34 10 29 3 20 3 Z"
        fill="url(#glow)" stroke="#a67c00" stroke-width="2" stroke-linejoin="round"/>
  <path d="M16 22 L20 15 L24 22" fill="none" stroke="#a67c00" stroke-width="1.5"/>
  <rect x="13" y="29" width="14" height="3.5" rx="1" fill="#8a96a3" stroke="#4a5563" stroke-width="1"/>
  <rect x="14" y="32.5" width="12" height="3.5" rx="1" fill="#8a96a3" stroke="#4a5563" stroke-width="1"/>
  <path d="M17 36 H23 L21.5 38.5 H18.5 Z" fill="#4a5563"/>
</svg>
"""

QUIT_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <rect x="5" y="4" width="20" height="32" rx="1.5" fill="#b07a4a" stroke="#5c3b1e" stroke-width="2"/>
  <path d="M5 4 L18 8 V39 L5 36 Z" fill="#8a5a30" stroke="#5c3b1e" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="15" cy="22" r="1.6" fill="#f2c94c"/>
  <path d="M22 20 H35" stroke="#d63b32" stroke-width="4" stroke-linecap="round"/>
  <path d="M30 14 L36 20 L30 26" fill="none" stroke="#d63b32" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""


def render(svg_text, name):
    path = os.path.join(HERE, name + ".svg")
    with open(path, "w") as f:
        f.write(svg_text)
    subprocess.run(["rsvg-convert", "-o", os.path.join(HERE, name + ".png"), path], check=True)


def main():
    for number in range(1, COLUMNS * ROWS + 1):
        column, row = divmod(number - 1, ROWS)
        render(piece_svg(number, column, row), "P%d" % number)
    render(GAUGE_SVG, "gauge")
    render(NEW_SVG, "new")
    render(HINT_SVG, "hint")
    render(QUIT_SVG, "quit")
    print("PicBlank pictures rebuilt.")


if __name__ == "__main__":
    main()
