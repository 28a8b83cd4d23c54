"""The letters and numbers of the learning scene's tracing board, as finger strokes, shared by its
drawings (scripts/art/learning_art.py) and its scene (scripts/scenes/learning.py).

A glyph is a list of strokes in the order a child writes them; a stroke is a polyline of points
in world units, in a GLYPH_W x GLYPH_H box centred on the item (y up). Each glyph places a given
number of trace points along its strokes, evenly by length; every point's mask is a disc wide
enough that the revealed discs together cover the whole coloured stroke (mask_radius).
"""
import math

GLYPH_W, GLYPH_H = 4.0, 5.0
STROKE = 0.8  # width of the coloured stroke


def arc(cx, cy, rx, ry, a0, a1, steps=24):
    """Points along an ellipse arc from angle a0 to a1 (degrees, counter-clockwise positive)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# name: (strokes, trace points, colour name)
LETTERS = [
    ("A", [[(-1.5, -2.1), (0, 2.1), (1.5, -2.1)], [(-0.8, -0.4), (0.8, -0.4)]], 8, "CORAL"),
    ("B", [[(-1.2, 2.1), (-1.2, -2.1)],
           [(-1.2, 2.1), (0.2, 2.1)] + arc(0.2, 1.1, 1.0, 1.0, 90, -90)[1:] + [(-1.2, 0.1)],
           [(-1.2, 0.1), (0.3, 0.1)] + arc(0.3, -1.0, 1.1, 1.1, 90, -90)[1:] + [(-1.2, -2.1)]], 10, "OCEAN"),
    ("C", [arc(0.3, 0, 1.9, 2.1, 50, 310)], 5, "LEAF"),
    ("D", [[(-1.3, 2.1), (-1.3, -2.1)],
           [(-1.3, 2.1), (-0.4, 2.1)] + arc(-0.4, 0, 1.8, 2.1, 90, -90)[1:] + [(-1.3, -2.1)]], 9, "SUN"),
    ("E", [[(-1.1, 2.1), (-1.1, -2.1)], [(-1.1, 2.1), (1.3, 2.1)], [(-1.1, 0), (0.9, 0)],
           [(-1.1, -2.1), (1.3, -2.1)]], 8, "LAVENDER"),
    ("F", [[(-1.1, -2.1), (-1.1, 2.1), (1.3, 2.1)], [(-1.1, 0), (0.9, 0)]], 7, "ORANGE"),
]

NUMBERS = [
    ("1", [[(-0.9, 1.2), (0.2, 2.1), (0.2, -2.1)]], 5, "PINK"),
    ("2", [arc(0, 0.95, 1.15, 1.15, 160, -30) + [(-1.3, -2.1), (1.4, -2.1)]], 6, "MINT"),
    ("3", [arc(-0.1, 1.05, 1.1, 1.05, 150, -90) + arc(-0.1, -1.05, 1.2, 1.05, 90, -150)[1:]], 7, "OCEAN"),
    ("4", [[(0.7, -2.1), (0.7, 2.1), (-1.5, -0.6), (1.5, -0.6)]], 6, "LEAF"),
    ("5", [[(1.2, 2.1), (-0.9, 2.1), (-1.1, 0.3)] + arc(0, -0.9, 1.3, 1.2, 115, -150)[1:]], 7, "CORAL"),
]


def length(poly):
    return sum(math.dist(a, b) for a, b in zip(poly, poly[1:]))


def at_length(poly, s):
    """The point at arc length s along the polyline."""
    for a, b in zip(poly, poly[1:]):
        d = math.dist(a, b)
        if s <= d or b is poly[-1]:
            t = 0 if d == 0 else min(1.0, s / d)
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        s -= d
    return poly[-1]


def trace_points(strokes, count):
    """`count` points spread over the strokes by length, each stroke from its start to its end,
    in writing order; every stroke gets at least one, and a stroke that starts where an earlier
    one has a point starts after it. A point on an earlier one is dropped, so a glyph whose
    strokes meet where they end gets fewer."""
    lengths = [length(s) for s in strokes]
    total = sum(lengths)
    shares = [max(1, round(count * l / total)) for l in lengths]
    while sum(shares) > count:
        shares[shares.index(max(shares))] -= 1
    while sum(shares) < count:
        k = max(range(len(strokes)), key=lambda i: lengths[i] / shares[i])
        shares[k] += 1
    out = []
    for s, n, l in zip(strokes, shares, lengths):
        if any(math.dist(s[0], p) < 0.3 for p in out):
            # the stroke starts on a point already placed: its own points follow from there
            out += [at_length(s, l * i / n) for i in range(1, n + 1)]
        elif n == 1:
            out.append(at_length(s, l / 2))
        else:
            out += [at_length(s, l * i / (n - 1)) for i in range(n)]
    kept = []
    for p in out:  # a stroke that ends on an earlier point (a corner) adds none there
        if all(math.dist(p, q) >= 0.3 for q in kept):
            kept.append(p)
    return [(round(x, 3), round(y, 3)) for x, y in kept]


def mask_radius(strokes, points):
    """The smallest disc radius (to 0.05) at which discs at `points` cover the strokes drawn
    STROKE wide: sampled along every stroke and across its width."""
    worst = 0.0
    half = STROKE / 2
    for s in strokes:
        n = max(2, int(length(s) / 0.05))
        for i in range(n + 1):
            p = at_length(s, length(s) * i / n)
            q = at_length(s, min(length(s), length(s) * i / n + 0.01))
            dx, dy = q[0] - p[0], q[1] - p[1]
            d = math.hypot(dx, dy) or 1
            nx, ny = -dy / d, dx / d
            for k in (-1, 0, 1):
                x, y = p[0] + nx * half * k, p[1] + ny * half * k
                worst = max(worst, min(math.dist((x, y), c) for c in points))
    return math.ceil((worst + 0.05) / 0.05) * 0.05
