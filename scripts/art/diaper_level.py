#!/usr/bin/env python3
"""Writes the drawings of the diaper change scene (DiaperLevel) into assets/sprites/.

Run: python3 scripts/art/diaper_level.py
The baby, its face, the dirt and cream layers, the used diaper and its strips are
placed in world units around the positions the scene gives them, so that they stack:
body centre (0, 0); face at (0, 2.9); bottom layers and diaper at (0, -2.3).
"""

import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flat import *  # noqa: F401,F403

SW = 3  # outline width for sprites whose shorter side is at least one world unit


def mapper(w, h, px=0.5, py=0.5):
    """World offset from the pivot (y up) -> view box point (y down)."""
    def M(x, y):
        return (w * px + x * 100.0, h * (1 - py) - y * 100.0)
    return M


def P(p):
    return "%s %s" % (fmt(p[0]), fmt(p[1]))


# ---------------------------------------------------------------- baby

BABY_SKIN = SKIN[0]
BABY_HAIR = HAIR_BROWN
VEST = light(MINT, 0.2)


def baby():
    W, H = 320, 740
    M = mapper(W, H)
    out = []
    # legs (behind the body), bent out like a frog, feet at the bottom corners
    for s in (-1, 1):
        cx, cy = M(s * 0.92, -2.86)
        out.append(ellipse(cx, cy, 36, 58, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW,
                           transform="rotate(%d %s %s)" % (-s * 28, fmt(cx), fmt(cy))))
        fx, fy = M(s * 1.12, -3.42)
        out.append(ellipse(fx, fy, 30, 23, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW))
        tx, ty = M(s * 1.22, -3.33)
        out.append(circle(tx, ty, 7, fill=light(BABY_SKIN, 0.4), stroke=OUTLINE, stroke_width=2))
    # arms
    for s in (-1, 1):
        cx, cy = M(s * 1.27, 0.98)
        out.append(ellipse(cx, cy, 24, 62, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW,
                           transform="rotate(%d %s %s)" % (-s * 12, fmt(cx), fmt(cy))))
        hx, hy = M(s * 1.33, 0.38)
        out.append(circle(hx, hy, 22, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW))
    # ears, peeking out on both sides of the face
    for s in (-1, 1):
        ex, ey = M(s * 0.98, 2.85)
        out.append(circle(ex, ey, 19, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW))
        out.append(circle(ex, ey, 8, fill=mix(BABY_SKIN, CHEEK, 0.5)))
    # one silhouette for the trunk and the round bottom
    d = ("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(M(0, 2.1)),
        P(M(0.7, 2.1)), P(M(1.12, 1.8)), P(M(1.14, 0.9)),
        P(M(1.16, 0.0)), P(M(1.2, -1.2)), P(M(1.12, -2.1)),
        P(M(1.04, -2.95)), P(M(0.6, -3.2)), P(M(0, -3.2)),
        P(M(-0.6, -3.2)), P(M(-1.04, -2.95)), P(M(-1.12, -2.1)),
        P(M(-1.2, -1.2)), P(M(-1.16, 0.0)), P(M(-1.14, 0.9)),
        P(M(-1.12, 1.8)), P(M(-0.7, 2.1)), P(M(0, 2.1))))
    out.append(path(d, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW))
    # belly button
    bx, by = M(0, -0.72)
    out.append(path("M %s %s q 6 6 12 0" % (fmt(bx - 6), fmt(by)), fill="none", stroke=OUTLINE, stroke_width=2.2))
    # a little vest with short sleeves
    vest = ("M %s C %s %s %s Q %s %s Q %s %s C %s %s %s Z" % (
        P(M(-0.95, 2.0)),
        P(M(-1.19, 1.6)), P(M(-1.18, 0.5)), P(M(-1.16, -0.05)),
        P(M(-0.6, -0.3)), P(M(0, -0.3)),
        P(M(0.6, -0.3)), P(M(1.16, -0.05)),
        P(M(1.18, 0.5)), P(M(1.19, 1.6)), P(M(0.95, 2.0))))
    out.append(path(vest, fill=VEST, stroke=OUTLINE, stroke_width=SW))
    for s in (-1, 1):
        sx, sy = M(s * 1.2, 1.52)
        out.append(ellipse(sx, sy, 30, 34, fill=VEST, stroke=OUTLINE, stroke_width=SW))
    # vest buttons and one highlight
    for y in (1.1, 0.55):
        cx, cy = M(0, y)
        out.append(circle(cx, cy, 9, fill=SUN, stroke=OUTLINE, stroke_width=2))
    hx, hy = M(-0.62, 1.05)
    out.append(ellipse(hx, hy, 12, 34, fill=WHITE, opacity=0.5,
                       transform="rotate(8 %s %s)" % (fmt(hx), fmt(hy))))
    write("diaperBaby", W, H, out)


def baby_face():
    W, H = 210, 190
    M = mapper(W, H)
    out = []
    cx, cy = M(0, -0.04)
    out.append(ellipse(cx, cy, 98, 85, fill=BABY_SKIN, stroke=OUTLINE, stroke_width=SW))
    # tuft of brown hair on top
    tuft = "M %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Z" % (
        P(M(-0.26, 0.74)), P(M(-0.32, 0.88)), P(M(-0.2, 0.94)),
        P(M(-0.16, 0.84)), P(M(-0.06, 0.8)),
        P(M(-0.08, 0.93)), P(M(0.06, 0.95)),
        P(M(0.06, 0.86)), P(M(0.14, 0.8)),
        P(M(0.2, 0.9)), P(M(0.3, 0.86)),
        P(M(0.22, 0.72)), P(M(-0.26, 0.74)))
    out.append(path(tuft, fill=BABY_HAIR, stroke=OUTLINE, stroke_width=2.5))
    # cheeks
    for s in (-1, 1):
        x, y = M(s * 0.62, -0.1)
        out.append(ellipse(x, y, 17, 11, fill=CHEEK, opacity=0.75))
    # eyes: big, dark, a white glint
    for s in (-1, 1):
        x, y = M(s * 0.4, 0.27)
        out.append(ellipse(x, y, 11, 13, fill=OUTLINE))
        out.append(circle(x + 3.5, y - 4.5, 4, fill=WHITE))
    # little nose
    nx, ny = M(0, 0.04)
    out.append(path("M %s %s q 5 4 10 0" % (fmt(nx - 5), fmt(ny)), fill="none", stroke=dark(BABY_SKIN, 0.45), stroke_width=2.2))
    # small open mouth (the pacifier later covers it)
    mx, my = M(0, -0.22)
    out.append(ellipse(mx, my, 10, 8, fill=mix(CORAL, OUTLINE, 0.25), stroke=OUTLINE, stroke_width=2.2))
    write("diaperBabyFace", W, H, out)


def blob_path(cx, cy, rx, ry, bumps, amp, phase=0.0, steps=72):
    pts_ = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        r = 1 + amp * math.sin(bumps * a + phase)
        pts_.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return "M " + " L ".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts_) + " Z"


def bottom_layers():
    W, H = 220, 150
    # dirt: soft brown smudges, no harsh outline
    dirt = [path(blob_path(110, 70, 56, 34, 5, 0.12), fill=light(WOOD, 0.15), stroke=dark(WOOD, 0.35), stroke_width=1.8),
            path(blob_path(62, 44, 20, 15, 4, 0.15, 1), fill=WOOD, stroke=dark(WOOD, 0.35), stroke_width=1.6),
            path(blob_path(156, 40, 18, 13, 4, 0.15, 2), fill=WOOD, stroke=dark(WOOD, 0.35), stroke_width=1.6),
            ellipse(96, 64, 16, 10, fill=dark(WOOD, 0.2)),
            ellipse(128, 84, 12, 8, fill=dark(WOOD, 0.2)),
            circle(110, 116, 7, fill=WOOD),
            circle(176, 64, 5, fill=WOOD),
            ellipse(88, 56, 12, 5, fill=light(WOOD, 0.55))]
    write("diaperDirt", W, H, dirt)
    # powder: white puffs
    puffs = [(110, 78, 52), (70, 70, 34), (150, 70, 34), (92, 104, 28), (132, 104, 28), (110, 46, 26)]
    powder = [circle(x, y, r, fill=WHITE) for x, y, r in puffs]
    powder += [circle(x, y, 4, fill=mix(WHITE, SKY, 0.6)) for x, y in
               [(80, 60), (130, 56), (150, 86), (100, 96), (64, 84), (120, 80), (40, 50), (182, 50), (30, 100), (190, 100)]]
    powder.append(ellipse(98, 62, 20, 8, fill=light(SKY, 0.5), opacity=0.8))
    write("diaperPowderCream", W, H, powder)
    # rash cream: pink swirls of cream
    rp = mix(PINK, WHITE, 0.35)
    rash = [path(blob_path(110, 78, 74, 46, 6, 0.1, 0.5), fill=rp),
            path("M 64 78 Q 86 52 110 70 Q 132 88 154 66", fill="none", stroke=WHITE, stroke_width=7, opacity=0.85),
            path("M 80 100 Q 102 84 124 98 Q 140 108 150 96", fill="none", stroke=PINK, stroke_width=6),
            circle(60, 54, 9, fill=rp), circle(164, 104, 8, fill=rp)]
    write("diaperRashCream", W, H, rash)


# ---------------------------------------------------------------- diapers

# A diaper as worn, seen from the front: arched waistband, leg openings, round crotch.
DIAPER_T = [(0.03, 0.12), ("Q", (0.5, -0.02), (0.97, 0.12)), ("L", (0.985, 0.42)),
            ("Q", (0.76, 0.5), (0.68, 0.84)), ("Q", (0.5, 1.06), (0.32, 0.84)),
            ("Q", (0.24, 0.5), (0.015, 0.42)), ("L", (0.03, 0.12))]


def diaper_segments(W, H, m=4):
    def S(p):
        return (m + p[0] * (W - 2 * m), m + p[1] * (H - 2 * m))
    segs = [S(DIAPER_T[0])]
    for seg in DIAPER_T[1:]:
        segs.append((seg[0],) + tuple(S(p) for p in seg[1:]))
    return segs


def diaper_drawing(W, H, body, band=WHITE, sw=SW, used=False):
    segs = diaper_segments(W, H)
    d = segments_to_d(segs)
    poly = sample_path_quads(segs)
    out = [path(d, fill=body)]
    band_poly = clip_band(poly, 0, H * 0.27)
    out.append(polygon(band_poly, fill=band))
    y = H * 0.27
    xs = [x for x, yy in band_poly if abs(yy - y) < 0.01]
    if xs:
        out.append(line(min(xs), y, max(xs), y, stroke=dark(body, 0.25), stroke_width=sw * 0.7))
    if used:
        out.append(path(blob_path(W * 0.5, H * 0.64, W * 0.16, H * 0.14, 5, 0.1), fill=mix(SUN, body, 0.45), opacity=0.9))
    else:
        # a soft fold in the middle
        out.append(path("M %s %s Q %s %s %s %s" % (fmt(W * 0.42), fmt(H * 0.8), fmt(W * 0.5), fmt(H * 0.86), fmt(W * 0.58), fmt(H * 0.8)),
                        fill="none", stroke=dark(body, 0.2), stroke_width=sw * 0.8))
    # one highlight
    out.append(ellipse(W * 0.27, H * 0.45, W * 0.05, H * 0.09, fill=WHITE, opacity=0.55,
                       transform="rotate(-25 %s %s)" % (fmt(W * 0.27), fmt(H * 0.45))))
    out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=sw))
    return out


def diapers():
    write("diaperUsed", 260, 190, diaper_drawing(260, 190, mix(CREAM, SUN, 0.18), band=mix(CREAM, WHITE, 0.5), used=True))
    write("diaper", 240, 180, diaper_drawing(240, 180, WHITE, band=light(SKY, 0.5)))
    write("diaperBlue", 350, 260, diaper_drawing(350, 260, mix(SKY, OCEAN, 0.3)))
    write("diaperPink", 350, 260, diaper_drawing(350, 260, PINK))
    write("diaperYellow", 350, 260, diaper_drawing(350, 260, light(SUN, 0.2)))


def textures():
    W, H = 350, 260
    segs = diaper_segments(W, H)
    d = segments_to_d(segs)
    poly = sample_path_quads(segs, 24)
    # dots
    out = []
    r = 12
    row = 0
    y = 24
    while y < H:
        x = 22 + (row % 2) * 24
        while x < W:
            if inside(poly, x, y) and dist_to_outline(poly, x, y) > r + 4:
                out.append(circle(x, y, r, fill=OCEAN))
            x += 48
        y += 40
        row += 1
    out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=SW))
    write("diaperTexDots", W, H, out)
    # stripes
    out = []
    y = 40
    while y < H:
        band = clip_band(poly, y, y + 18)
        if len(band) >= 3:
            out.append(polygon(band, fill=LEAF))
        y += 44
    out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=SW))
    write("diaperTexStripes", W, H, out)
    # hearts
    out = []
    row = 0
    y = 30
    while y < H:
        x = 30 + (row % 2) * 32
        while x < W:
            if inside(poly, x, y) and dist_to_outline(poly, x, y) > 18:
                out.append(path(heart_path(x, y, 28, 24), fill=CORAL))
            x += 64
        y += 46
        row += 1
    out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=SW))
    write("diaperTexHearts", W, H, out)


def strip_and_hint():
    W, H = 90, 45
    tab = mix(SKY, OCEAN, 0.5)
    out = [rect(3, 5, 84, 35, rx=17, fill=tab, stroke=OUTLINE, stroke_width=2),
           rect(24, 13, 42, 19, rx=8, fill=WHITE, stroke=OUTLINE, stroke_width=1.6),
           line(32, 22.5, 58, 22.5, stroke=light(tab, 0.3), stroke_width=2.5),
           ellipse(16, 15, 7, 3, fill=WHITE, opacity=0.6)]
    write("diaperStrip", W, H, out)
    out = [path(round_star_path(22.5, 24, 21, 10), fill=SUN, stroke=OUTLINE, stroke_width=1.6),
           ellipse(17, 18, 4, 2.5, fill=WHITE, opacity=0.7)]
    write("diaperHintStar", 45, 45, out)


# ---------------------------------------------------------------- hands

HAND = SKIN[3]


def point_hand():
    W, H = 80, 100  # points up; the scene turns it towards its target
    sw = 2.2
    out = [
        rect(32, 4, 17, 52, rx=8.5, fill=HAND, stroke=OUTLINE, stroke_width=sw),        # index finger
        rect(16, 38, 50, 44, rx=16, fill=HAND, stroke=OUTLINE, stroke_width=sw),        # fist
        ellipse(15, 56, 9, 14, fill=HAND, stroke=OUTLINE, stroke_width=sw,
                transform="rotate(-20 15 56)"),                                         # thumb
        path("M 49 50 q 8 0 8 8", fill="none", stroke=OUTLINE, stroke_width=1.8),
        path("M 49 62 q 8 0 8 8", fill="none", stroke=OUTLINE, stroke_width=1.8),
        rect(20, 80, 42, 17, rx=6, fill=WHITE, stroke=OUTLINE, stroke_width=sw),        # cuff
        ellipse(37, 16, 3, 6, fill=WHITE, opacity=0.6),
    ]
    write("diaperPointHand", W, H, out)


def rub_hand():
    W, H = 120, 120
    sw = 2.6
    out = []
    for x, top in ((36, 14), (52, 6), (68, 6), (84, 14)):
        out.append(rect(x - 8.5, top, 17, 58, rx=8.5, fill=HAND, stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(21, 68, 10, 20, fill=HAND, stroke=OUTLINE, stroke_width=sw, transform="rotate(-35 21 68)"))
    out.append(path("M 28 52 Q 26 92 44 98 L 78 98 Q 96 92 94 52 Z", fill=HAND, stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 46 70 q 14 8 28 0", fill="none", stroke=dark(HAND, 0.3), stroke_width=2))
    out.append(rect(36, 96, 50, 20, rx=7, fill=WHITE, stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(52, 20, 3.5, 7, fill=WHITE, opacity=0.6))
    write("diaperRubHand", W, H, out)


# ---------------------------------------------------------------- toys and tools

def pacifier_and_glow():
    W, H = 60, 60
    sw = 1.5
    out = [circle(30, 42, 12, fill="none", stroke=OUTLINE, stroke_width=7.5),
           circle(30, 42, 12, fill="none", stroke=SUN, stroke_width=4.5),
           path("M 5 24 C 5 8 24 12 30 16 C 36 12 55 8 55 24 C 55 40 36 36 30 32 C 24 36 5 40 5 24 Z",
                fill=OCEAN, stroke=OUTLINE, stroke_width=sw),
           circle(30, 24, 8.5, fill=WHITE, stroke=OUTLINE, stroke_width=sw),
           ellipse(15, 19, 5, 2.5, fill=WHITE, opacity=0.6)]
    write("diaperPacifier", W, H, out)
    glow = ['<defs><radialGradient id="g" cx="55" cy="55" r="55" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.45" stop-color="%s" stop-opacity="0"/>'
            '<stop offset="0.72" stop-color="%s" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>' % (SUN, SUN, SUN),
            circle(55, 55, 55, fill="url(#g)"),
            circle(55, 55, 38, fill="none", stroke=WHITE, stroke_width=3, opacity=0.8)]
    write("diaperGlowRing", 110, 110, glow)


def pinwheel():
    W = 130
    c = W / 2
    out = []
    cols = [CORAL, SUN, OCEAN, LEAF]
    for i, col in enumerate(cols):
        blade = "M 0 0 L 0 -60 C 26 -60 44 -40 38 -14 Z"
        out.append(path(blade, fill=col, stroke=OUTLINE, stroke_width=2.2,
                        transform="translate(%s %s) rotate(%d)" % (fmt(c), fmt(c), i * 90)))
        fold = "M 0 0 L 20 -36"
        out.append(path(fold, fill="none", stroke=light(col, 0.45), stroke_width=3,
                        transform="translate(%s %s) rotate(%d)" % (fmt(c), fmt(c), i * 90)))
    out.append(circle(c, c, 9, fill=WHITE, stroke=OUTLINE, stroke_width=2.2))
    out.append(circle(c - 2, c - 2, 3, fill=light(SUN, 0.3)))
    write("diaperPinwheel", W, W, out)


def bin_():
    W, H = 180, 200
    body = MINT
    out = [path("M 20 46 L 160 46 L 148 186 Q 147 196 136 196 L 44 196 Q 33 196 32 186 Z",
                fill=body, stroke=OUTLINE, stroke_width=SW)]
    for x0, x1 in ((60, 64), (90, 90), (120, 116)):
        out.append(line(x0, 66, x1, 178, stroke=dark(body, 0.2), stroke_width=5))
    out.append(rect(74, 6, 32, 18, rx=8, fill=LEAF, stroke=OUTLINE, stroke_width=SW))
    out.append(rect(8, 20, 164, 30, rx=14, fill=LEAF, stroke=OUTLINE, stroke_width=SW))
    out.append(ellipse(40, 30, 16, 4, fill=WHITE, opacity=0.55))
    out.append(path(heart_path(90, 120, 30, 26), fill=PINK, stroke=OUTLINE, stroke_width=2.4))
    write("diaperBin", W, H, out)


def tissue():
    W, H = 120, 150
    box = LAVENDER
    out = [path("M 34 66 C 20 40 34 14 52 26 C 56 6 80 8 78 28 C 96 18 104 44 88 66 Z",
                fill=WHITE, stroke=OUTLINE, stroke_width=SW),
           path("M 60 30 Q 56 50 62 64", fill="none", stroke=GREY, stroke_width=2.5),
           rect(6, 60, 108, 86, rx=16, fill=box, stroke=OUTLINE, stroke_width=SW),
           rect(28, 56, 64, 14, rx=7, fill=dark(box, 0.3), stroke=OUTLINE, stroke_width=2.4),
           path("M 36 62 Q 60 50 84 62", fill=WHITE, stroke=OUTLINE, stroke_width=2.2),
           path(round_star_path(60, 108, 20, 10), fill=SUN, stroke=OUTLINE, stroke_width=2.2),
           ellipse(22, 82, 5, 12, fill=WHITE, opacity=0.5)]
    write("diaperTissue", W, H, out)


def stand():
    W, H = 160, 40
    top = light(WOOD, 0.35)
    out = [rect(6, 14, 148, 22, rx=11, fill=WOOD, stroke=OUTLINE, stroke_width=2),
           ellipse(80, 16, 74, 12, fill=top, stroke=OUTLINE, stroke_width=2),
           ellipse(50, 12, 16, 3, fill=WHITE, opacity=0.45)]
    write("diaperToolStand", W, H, out)


def powder():
    W, H = 90, 150
    out = [rect(8, 44, 74, 102, rx=26, fill=WHITE, stroke=OUTLINE, stroke_width=2.6),
           path("M 20 46 L 20 22 Q 20 8 45 8 Q 70 8 70 22 L 70 46 Z", fill=PINK, stroke=OUTLINE, stroke_width=2.6),
           circle(36, 18, 2.6, fill=OUTLINE), circle(45, 15, 2.6, fill=OUTLINE), circle(54, 18, 2.6, fill=OUTLINE),
           line(20, 36, 70, 36, stroke=dark(PINK, 0.2), stroke_width=2.4),
           circle(45, 96, 24, fill=SKY, stroke=OUTLINE, stroke_width=2.2),
           path("M 31 102 Q 28 90 38 90 Q 40 80 50 84 Q 60 84 59 94 Q 64 104 54 104 Z",
                fill=WHITE, stroke=OUTLINE, stroke_width=1.8),
           ellipse(19, 74, 4, 14, fill=SKY, opacity=0.6)]
    write("diaperPowder", W, H, out)


def lotion():
    W, H = 80, 150
    out = [rect(32, 28, 16, 28, rx=4, fill=WHITE, stroke=OUTLINE, stroke_width=2.4),
           path("M 10 24 L 10 16 Q 10 10 18 10 L 62 10 Q 68 10 68 16 L 68 26 Q 68 30 62 30 L 16 30 Q 10 30 10 24 Z",
                fill=WHITE, stroke=OUTLINE, stroke_width=2.4),
           rect(2, 13, 14, 8, rx=4, fill=WHITE, stroke=OUTLINE, stroke_width=2.2),
           rect(8, 52, 64, 94, rx=20, fill=SKY, stroke=OUTLINE, stroke_width=2.4),
           rect(16, 74, 48, 48, rx=12, fill=WHITE, stroke=OUTLINE, stroke_width=2),
           path("M 40 82 Q 52 98 52 104 A 12 12 0 0 1 28 104 Q 28 98 40 82 Z", fill=OCEAN, stroke=OUTLINE, stroke_width=2),
           ellipse(20, 66, 4, 8, fill=WHITE, opacity=0.65)]
    write("diaperLotion", W, H, out)


def rash_tube():
    W, H = 60, 150
    out = [rect(15, 116, 30, 30, rx=7, fill=WHITE, stroke=OUTLINE, stroke_width=2.2),
           line(15, 128, 45, 128, stroke=GREY, stroke_width=2),
           path("M 6 20 L 54 20 Q 52 70 46 118 L 14 118 Q 8 70 6 20 Z", fill=PINK, stroke=OUTLINE, stroke_width=2.2),
           rect(4, 6, 52, 16, rx=3, fill=mix(PINK, WHITE, 0.5), stroke=OUTLINE, stroke_width=2.2),
           line(14, 10, 14, 18, stroke=OUTLINE, stroke_width=1.5), line(24, 10, 24, 18, stroke=OUTLINE, stroke_width=1.5),
           line(36, 10, 36, 18, stroke=OUTLINE, stroke_width=1.5), line(46, 10, 46, 18, stroke=OUTLINE, stroke_width=1.5),
           path(heart_path(30, 66, 26, 23), fill=WHITE, stroke=OUTLINE, stroke_width=1.8),
           ellipse(15, 50, 3, 12, fill=WHITE, opacity=0.6)]
    write("diaperRashTube", W, H, out)


def stickers():
    S = 160
    def sticker(d, fill, extra=()):
        return [path(d, fill=WHITE, stroke=OUTLINE, stroke_width=20),
                path(d, fill=WHITE, stroke=WHITE, stroke_width=15),
                path(d, fill=fill, stroke=OUTLINE, stroke_width=SW)] + list(extra)
    d = round_star_path(80, 86, 64, 30)
    write("diaperStickerStar", S, S, sticker(d, SUN, [
        circle(66, 84, 5, fill=OUTLINE), circle(94, 84, 5, fill=OUTLINE),
        path("M 72 98 Q 80 106 88 98", fill="none", stroke=OUTLINE, stroke_width=3),
        ellipse(60, 62, 9, 5, fill=WHITE, opacity=0.7, transform="rotate(-30 60 62)")]))
    d = heart_path(80, 84, 124, 112)
    write("diaperStickerHeart", S, S, sticker(d, CORAL, [
        ellipse(50, 60, 14, 8, fill=WHITE, opacity=0.6, transform="rotate(-35 50 60)")]))
    # duck: body, head, beak, wing, eye
    duck_d = ("M 22 100 C 18 124 46 140 80 140 C 116 140 140 126 140 100 C 140 90 134 84 128 86 "
              "C 120 90 112 92 104 88 C 118 78 120 46 96 34 C 72 22 48 40 54 66 C 56 74 60 80 64 84 "
              "C 48 86 30 84 22 100 Z")
    write("diaperStickerDuck", S, S, sticker(duck_d, SUN, [
        path("M 58 56 C 40 52 30 60 34 66 C 38 72 52 70 60 66 Z", fill=ORANGE, stroke=OUTLINE, stroke_width=SW),
        circle(78, 50, 6, fill=OUTLINE), circle(80, 48, 2, fill=WHITE),
        path("M 70 108 C 84 122 108 118 116 100", fill="none", stroke=dark(SUN, 0.35), stroke_width=SW),
        ellipse(96, 44, 8, 5, fill=WHITE, opacity=0.6, transform="rotate(-30 96 44)")]))


# ---------------------------------------------------------------- backgrounds

def room():
    W, H = 1778, 1000
    M = mapper(W, H)
    wall = mix(CREAM, PINK, 0.18)
    out = [rect(0, 0, W, H, fill=wall)]
    for i in range(0, W, 120):
        out.append(rect(i, 0, 56, 840, fill=WHITE, opacity=0.35))
    # window with sky, cloud and sun (left)
    x0, y0 = M(-8.2, 4.4)
    x1, y1 = M(-4.2, 0.9)
    out.append(rect(x0 - 16, y0 - 16, x1 - x0 + 32, y1 - y0 + 32, rx=24, fill=WHITE))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, rx=14, fill=SKY))
    out.append(circle(x0 + 300, y0 + 90, 44, fill=SUN))
    for cx, cy, r in ((x0 + 110, y0 + 200, 40), (x0 + 160, y0 + 180, 52), (x0 + 215, y0 + 205, 38)):
        out.append(circle(cx, cy, r, fill=WHITE))
    out.append(rect(x0 + (x1 - x0) / 2 - 8, y0, 16, y1 - y0, fill=WHITE))
    out.append(rect(x0, y0 + (y1 - y0) / 2 - 8, x1 - x0, 16, fill=WHITE))
    # curtains
    for cx in (x0 - 30, x1 + 30):
        out.append(path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
            fmt(cx - 42), fmt(y0 - 40), fmt(cx - 10), fmt(y1 - 100), fmt(cx - 30), fmt(y1 + 40),
            fmt(cx + 30), fmt(y1 + 40), fmt(cx + 10), fmt(y1 - 100), fmt(cx + 42), fmt(y0 - 40)),
            fill=light(PINK, 0.1)))
    out.append(rect(x0 - 90, y0 - 54, x1 - x0 + 180, 22, rx=11, fill=light(WOOD, 0.3)))
    # a framed picture of a balloon (upper right)
    px, py = M(4.6, 3.3)
    out.append(rect(px - 110, py - 90, 220, 180, rx=18, fill=light(WOOD, 0.45)))
    out.append(rect(px - 90, py - 70, 180, 140, rx=10, fill=light(MINT, 0.5)))
    out.append(ellipse(px, py - 12, 34, 40, fill=light(CORAL, 0.2)))
    out.append(rect(px - 14, py + 34, 28, 20, rx=5, fill=light(WOOD, 0.2)))
    out.append(line(px - 10, py + 22, px - 8, py + 34, stroke=light(WOOD, 0.2), stroke_width=3))
    out.append(line(px + 10, py + 22, px + 8, py + 34, stroke=light(WOOD, 0.2), stroke_width=3))
    # a bunting of little flags across the top
    flags = []
    for i in range(14):
        fx = 560 + i * 50
        if 700 < fx < 1080:
            continue
        cols = [CORAL, SUN, MINT, SKY, LAVENDER]
        flags.append(polygon([(fx, 40), (fx + 40, 40), (fx + 20, 80)], fill=light(cols[i % 5], 0.2)))
    out.append(path("M 540 36 Q 889 70 1240 36", fill="none", stroke=light(WOOD, 0.3), stroke_width=4))
    out += flags
    # dresser on the right, where the care tools stand
    dx0, dy0 = M(5.0, -1.32)
    dx1, dy1 = M(7.9, -3.3)
    out.append(rect(dx0, dy0 + 18, dx1 - dx0, dy1 - dy0 - 18, rx=10, fill=light(WOOD, 0.4)))
    out.append(rect(dx0 - 20, dy0, dx1 - dx0 + 40, 26, rx=12, fill=light(WOOD, 0.25)))
    for k in range(2):
        yy = dy0 + 46 + k * 78
        out.append(rect(dx0 + 24, yy, dx1 - dx0 - 48, 62, rx=10, fill=light(WOOD, 0.55)))
        out.append(circle((dx0 + dx1) / 2, yy + 31, 9, fill=light(WOOD, 0.2)))
    # skirting board and floor
    fy = M(0, -3.3)[1]
    out.append(rect(0, fy, W, 22, fill=WHITE))
    out.append(rect(0, fy + 22, W, H - fy - 22, fill=light(WOOD, 0.6)))
    for yy in (fy + 60, fy + 110):
        out.append(line(0, yy, W, yy, stroke=light(WOOD, 0.45), stroke_width=4))
    # round rug
    rx_, ry_ = M(0, -4.25)
    out.append(ellipse(rx_, ry_, 520, 70, fill=light(LAVENDER, 0.45)))
    out.append(ellipse(rx_, ry_, 440, 46, fill="none", stroke=WHITE, stroke_width=6, opacity=0.7))
    write("diaperRoom", W, H, out)


def zoom():
    W, H = 1800, 1150
    cx, cy = 900, 727  # where the big diaper sits in the zoomed view
    out = [rect(0, 0, W, H, fill=mix(CREAM, ORANGE, 0.12))]
    n = 18
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        R = 2000
        out.append(polygon([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)),
                            (cx + R * math.cos(a1), cy + R * math.sin(a1))], fill=CREAM))
    out.append(circle(cx, cy, 380, fill=WHITE, opacity=0.45))
    out.append(circle(cx, cy, 300, fill=WHITE, opacity=0.5))
    import random
    rnd = random.Random(7)
    cols = [CORAL, SUN, MINT, SKY, LAVENDER, PINK]
    for i in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if math.hypot(x - cx, y - cy) < 460:
            continue
        c = light(cols[i % len(cols)], 0.3)
        if i % 3 == 0:
            out.append(path(round_star_path(x, y, 22, 10, rot=rnd.uniform(0, 72)), fill=c))
        elif i % 3 == 1:
            out.append(circle(x, y, 12, fill=c))
        else:
            out.append(rect(x - 14, y - 6, 28, 12, rx=6, fill=c,
                            transform="rotate(%d %s %s)" % (rnd.randint(0, 180), fmt(x), fmt(y))))
    write("diaperZoom", W, H, out)


def mat():
    W, H = 560, 960
    out = [rect(4, 4, W - 8, H - 8, rx=70, fill=MINT, stroke=OUTLINE, stroke_width=SW),
           rect(70, 40, W - 140, H - 80, rx=46, fill=light(MINT, 0.45), stroke=OUTLINE, stroke_width=SW * 0.8)]
    for x in (38, W - 38):
        for y in range(120, H - 60, 120):
            out.append(circle(x, y, 7, fill=WHITE, opacity=0.8))
    for y in range(160, H - 80, 160):
        out.append(line(84, y, W - 84, y, stroke=WHITE, stroke_width=4, opacity=0.7))
    out.append(ellipse(110, 110, 18, 44, fill=WHITE, opacity=0.5, transform="rotate(20 110 110)"))
    write("diaperMat", W, H, out)


# ---------------------------------------------------------------- interface

def button_base(W, H, col, rx=None, sw=3):
    rx = rx if rx is not None else min(W, H) * 0.32
    return [rect(3, 3, W - 6, H - 6, rx=rx, fill=col, stroke=OUTLINE, stroke_width=sw),
            rect(12, 9, W - 24, (H - 18) * 0.36, rx=min(rx, (H - 18) * 0.18), fill=WHITE, opacity=0.3)]


def ui():
    # home
    W, H = 110, 90
    write("diaperHome", W, H, button_base(W, H, ORANGE) + [house_icon(55, 48, 52)])
    # slider back and fill
    write("diaperSliderBack", 520, 44, [rect(2, 2, 516, 40, rx=20, fill=mix(GREY, OUTLINE, 0.15), stroke=OUTLINE, stroke_width=2),
                                        rect(8, 8, 504, 28, rx=14, fill=mix(GREY, WHITE, 0.3))])
    write("diaperSliderFill", 520, 44, [rect(2, 2, 516, 40, rx=20, fill=LEAF, stroke=OUTLINE, stroke_width=2),
                                        rect(14, 8, 492, 10, rx=5, fill=WHITE, opacity=0.45)])
    # decoration menu panel
    W, H = 330, 700
    write("diaperMenuPanel", W, H, [
        rect(4, 4, W - 8, H - 8, rx=40, fill=CREAM, stroke=OUTLINE, stroke_width=SW),
        rect(16, 16, W - 32, H - 32, rx=30, fill="none", stroke=light(ORANGE, 0.35), stroke_width=6),
        rect(30, 122, W - 60, 500, rx=24, fill=WHITE, opacity=0.7)])
    # tabs
    W, H = 95, 80
    mini = diaper_segments(56, 42, 0)
    mini = [(p[0] + 19.5, p[1] + 21) if isinstance(p[0], (int, float)) else p for p in [mini[0]]] + \
        [(s[0],) + tuple((q[0] + 19.5, q[1] + 21) for q in s[1:]) for s in mini[1:]]
    write("diaperTabDiaper", W, H, button_base(W, H, mix(SKY, OCEAN, 0.3)) + [
        path(segments_to_d(mini), fill=WHITE, stroke=OUTLINE, stroke_width=2.4)])
    write("diaperTabTexture", W, H, button_base(W, H, CORAL) + [
        circle(47.5, 42, 22, fill=WHITE, stroke=OUTLINE, stroke_width=2.4),
        circle(39, 34, 5, fill=OCEAN), circle(56, 36, 5, fill=LEAF), circle(44, 51, 5, fill=SUN), circle(58, 51, 4, fill=LAVENDER)])
    write("diaperTabSticker", W, H, button_base(W, H, SUN) + [
        path(round_star_path(47.5, 44, 26, 12), fill=WHITE, stroke=OUTLINE, stroke_width=2.4)])
    # done: a big tick
    W, H = 200, 70
    write("diaperDone", W, H, button_base(W, H, LEAF) + [
        polyline([(78, 36), (94, 52), (124, 20)], fill="none", stroke=OUTLINE, stroke_width=15),
        polyline([(78, 36), (94, 52), (124, 20)], fill="none", stroke=WHITE, stroke_width=9)])
    # ray: sun rays around an empty middle
    S = 130
    out = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        a0, a1 = a - 0.12, a + 0.12
        out.append(polygon([(65 + 40 * math.cos(a0), 65 + 40 * math.sin(a0)),
                            (65 + 64 * math.cos(a), 65 + 64 * math.sin(a)),
                            (65 + 40 * math.cos(a1), 65 + 40 * math.sin(a1))], fill=SUN))
    out.append(circle(65, 65, 40, fill="none", stroke=light(SUN, 0.4), stroke_width=5))
    write("diaperRay", S, S, out)
    # level complete panel
    W, H = 640, 420
    out = [rect(4, 4, W - 8, H - 8, rx=44, fill=CREAM, stroke=OUTLINE, stroke_width=SW),
           rect(18, 18, W - 36, H - 36, rx=32, fill="none", stroke=light(SUN, 0.2), stroke_width=8),
           path("M 60 52 L 580 52 L 560 110 L 580 168 L 60 168 L 80 110 Z", fill=light(SUN, 0.45), stroke=OUTLINE, stroke_width=SW)]
    for x, y, c, r in ((44, 44, CORAL, 20), (596, 44, OCEAN, 20), (44, 376, LEAF, 20), (596, 376, LAVENDER, 20),
                       (320, 232, SUN, 24)):
        out.append(path(round_star_path(x, y, r, r * 0.48), fill=c, stroke=OUTLINE, stroke_width=2.4))
    for x, y, c in ((120, 220, PINK), (520, 220, MINT), (200, 250, SKY), (440, 250, ORANGE)):
        out.append(circle(x, y, 9, fill=c))
    write("diaperCompletePanel", W, H, out)
    # replay: a round arrow
    W, H = 200, 110
    arc = "M 128 55 A 28 28 0 1 1 116 32"
    write("diaperReplay", W, H, button_base(W, H, LEAF) + [
        path(arc, fill="none", stroke=OUTLINE, stroke_width=16),
        path(arc, fill="none", stroke=WHITE, stroke_width=10),
        polygon([(104, 16), (134, 26), (112, 46)], fill=WHITE, stroke=OUTLINE, stroke_width=3)])


if __name__ == "__main__":
    baby()
    baby_face()
    bottom_layers()
    diapers()
    textures()
    strip_and_hint()
    point_hand()
    rub_hand()
    pacifier_and_glow()
    pinwheel()
    bin_()
    tissue()
    stand()
    powder()
    lotion()
    rash_tube()
    stickers()
    room()
    zoom()
    mat()
    ui()
