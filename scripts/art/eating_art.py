#!/usr/bin/env python3
"""Writes the drawings of the feeding scene (EatingLevel) into assets/sprites/.

Run: python3 scripts/art/eating_art.py
Every drawing is in view-box units (1 world unit = 100), y down. The character
stands at the middle of the kitchen with its mouth 1 unit above its origin; the
bottles, the cone and the shake glass have their pivot low on their body, so that
parked below the view they stay out of sight and held to the mouth they reach it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flat import *  # noqa: F401,F403

SW = 3


def O(**kw):
    kw.setdefault("stroke", OUTLINE)
    kw.setdefault("stroke_width", SW)
    return kw


def shine(x, y, rx, ry, rot=0):
    return ellipse(x, y, rx, ry, fill=WHITE, opacity=0.45,
                   transform="rotate(%d %s %s)" % (rot, fmt(x), fmt(y)) if rot else None)


def button(W, H, col, icon):
    """A round friendly button with a picture on it."""
    r = min(W, H) / 2 - 4
    return [circle(W / 2, H / 2, r, fill=col, **O()),
            ellipse(W / 2, H / 2 - r * 0.5, r * 0.62, r * 0.25, fill=WHITE, opacity=0.3)] + icon


# ---------------------------------------------------------------- room

def kitchen():
    W, H = 1778, 1000
    wall = mix(CREAM, SUN, 0.12)
    # three bands that do not overlap: the wall, the tiles behind the counter, the floor
    out = [rect(0, 0, W, 420, fill=wall),
           rect(0, 420, W, 340, fill=mix(wall, SKY, 0.12))]
    grout = " ".join("M %d 420 V 760" % x for x in range(80, W, 80))
    grout += " " + " ".join("M 0 %d H %d" % (y, W) for y in range(500, 760, 80))
    out.append(path(grout, fill="none", stroke=light(SKY, 0.4), stroke_width=3))
    # window with sky and a tree
    out.append(rect(560, 70, 660, 300, rx=26, fill=WHITE))
    out.append(rect(580, 90, 620, 260, rx=16, fill=SKY))
    out.append(circle(1110, 150, 40, fill=SUN))
    out.append(ellipse(700, 300, 110, 50, fill=light(LEAF, 0.3)))
    out.append(ellipse(790, 320, 90, 30, fill=light(LEAF, 0.1)))
    for cx, cy, r in ((920, 150, 30), (960, 138, 40), (1005, 152, 28)):
        out.append(circle(cx, cy, r, fill=WHITE))
    out.append(rect(884, 90, 12, 260, fill=WHITE))
    # curtains
    for cx in (560, 1220):
        out.append(path("M %d 50 Q %d 220 %d 400 L %d 400 Q %d 220 %d 50 Z" % (
            cx - 50, cx - 10, cx - 40, cx + 40, cx + 10, cx + 50), fill=light(CORAL, 0.35)))
    out.append(rect(490, 40, 800, 20, rx=10, fill=light(WOOD, 0.3)))
    # shelves with jars on the right wall
    for sy in (250, 380):
        out.append(rect(1380, sy, 330, 16, rx=8, fill=light(WOOD, 0.3)))
    for i, c in enumerate((CORAL, MINT, SUN, LAVENDER)):
        x = 1410 + i * 76
        out.append(rect(x, 190, 52, 60, rx=12, fill=light(c, 0.4)))
        out.append(rect(x + 4, 180, 44, 14, rx=6, fill=light(WOOD, 0.4)))
    for i, c in enumerate((ORANGE, PINK, LEAF)):
        out.append(circle(1430 + i * 100, 350, 28, fill=light(c, 0.35)))
    # a clock on the left wall
    out.append(circle(300, 160, 62, fill=WHITE))
    out.append(circle(300, 160, 50, fill=light(SKY, 0.6)))
    out.append(path("M 300 124 V 160 L 326 170", fill="none", stroke=light(OUTLINE, 0.4), stroke_width=6))
    # floor with its boards
    out.append(rect(0, 760, W, 240, fill=light(WOOD, 0.55)))
    boards = " ".join("M %d 760 L %d 1000" % (x, x - 60) for x in range(140, W + 60, 140))
    out.append(path(boards, fill="none", stroke=light(WOOD, 0.4), stroke_width=4))
    write("eatKitchen", W, H, out)


def table():
    W, H = 1778, 250
    checks = " ".join("M %d 60 h 30 v 30 h -30 Z M %d 90 h 30 v 30 h -30 Z" % (x, x + 30) for x in range(0, W, 60))
    out = [rect(0, 44, W, H - 44, fill=light(WOOD, 0.35)),
           rect(0, 0, W, 44, rx=18, fill=light(WOOD, 0.15)),
           rect(0, 36, W, 10, fill=dark(WOOD, 0.1), opacity=0.5),
           path(checks, fill=WHITE, opacity=0.35)]
    write("eatTable", W, H, out)


def work_mat():
    W, H = 900, 100
    write("eatWorkMat", W, H, [rect(4, 20, W - 8, H - 30, rx=30, fill=light(MINT, 0.45), **O()),
                                rect(30, 34, W - 60, 14, rx=7, fill=WHITE, opacity=0.5)])


# ---------------------------------------------------------------- characters

CLOTHES = [CORAL, OCEAN, SUN, LEAF]


def character(i):
    W, H = 340, 540
    # origin (pivot 0.5, 0.45): x 170, y 297; mouth at world y 1.0 -> 197
    ox, oy = 170, 297
    skin, cl = SKIN[i], CLOTHES[i]
    out = []
    hair_col = [HAIR_BROWN, HAIR_BLACK, HAIR_BLACK, HAIR_GINGER][i]
    # hair behind the head
    if i == 0:
        out.append(path("M 62 150 Q 60 40 170 36 Q 280 40 278 150 L 282 250 Q 250 262 236 240 L 104 240 Q 90 262 58 250 Z",
                        fill=hair_col, **O()))
    if i == 2:
        for cx in (72, 268):
            out.append(circle(cx, 60, 46, fill=hair_col, **O()))
    # body: a round shirt with arms
    out.append(path("M 66 540 L 74 350 Q 82 268 170 264 Q 258 268 266 350 L 274 540 Z", fill=cl, **O()))
    for s in (-1, 1):
        ax = ox + s * 104
        out.append(ellipse(ax, 372, 30, 70, fill=cl, transform="rotate(%d %d 372)" % (-s * 14, ax), **O()))
        out.append(circle(ox + s * 118, 432, 26, fill=skin, **O()))
    out.append(path("M 140 268 Q 170 300 200 268", fill="none", **O()))
    # neck and head
    out.append(rect(146, 230, 48, 50, rx=16, fill=skin, **O()))
    for s in (-1, 1):
        out.append(circle(ox + s * 100, 160, 22, fill=skin, **O()))
    out.append(circle(ox, 150, 100, fill=skin, **O()))
    # hair on top
    if i == 0:
        out.append(path("M 72 140 Q 80 54 170 52 Q 260 54 268 140 Q 220 108 170 116 Q 120 108 72 140 Z", fill=hair_col))
    elif i == 1:
        for k in range(9):
            a = math.radians(200 + k * 17.5)
            out.append(circle(ox + 92 * math.cos(a), 150 + 92 * math.sin(a), 30, fill=hair_col, **O()))
    elif i == 2:
        out.append(path("M 74 140 Q 82 58 170 54 Q 258 58 266 140 Q 170 96 74 140 Z", fill=hair_col, **O()))
    else:
        out.append(path("M 72 130 Q 78 50 170 48 Q 262 50 268 130 Q 240 96 212 122 Q 190 92 168 120 Q 144 92 120 122 Q 98 96 72 130 Z",
                        fill=hair_col, **O()))
    # face: eyes, cheeks, smile
    for s in (-1, 1):
        out.append(ellipse(ox + s * 38, 150, 12, 16, fill=OUTLINE))
        out.append(circle(ox + s * 38 + 4, 144, 4, fill=WHITE))
        out.append(ellipse(ox + s * 62, 182, 18, 11, fill=CHEEK, opacity=0.7))
    out.append(path("M 146 190 Q 170 214 194 190", fill=mix(CORAL, OUTLINE, 0.2), **O(stroke_width=2.5)))
    write("eatCharacter%d" % i, W, H, out)


def dirty_mouth():
    W, H = 90, 50
    out = [path("M 8 22 Q 20 6 45 12 Q 70 6 82 22 Q 86 40 66 42 Q 45 34 24 42 Q 4 40 8 22 Z",
                fill=WHITE, stroke=mix(GREY, OUTLINE, 0.2), stroke_width=1.5),
           circle(20, 38, 5, fill=WHITE), circle(66, 44, 4, fill=WHITE)]
    write("eatDirtyMouth", W, H, out)


def point_hand():
    W, H = 80, 100
    out = [rect(26, 6, 22, 50, rx=11, fill=SKIN[0], **O(stroke_width=2.5)),
           path("M 14 50 Q 12 40 26 40 L 62 40 Q 74 42 72 60 L 68 84 Q 64 96 48 96 L 32 96 Q 16 94 14 78 Z",
                fill=SKIN[0], **O(stroke_width=2.5)),
           line(48, 44, 48, 60, stroke=OUTLINE, stroke_width=2), line(60, 44, 60, 60, stroke=OUTLINE, stroke_width=2),
           rect(30, 10, 14, 10, rx=5, fill=WHITE, opacity=0.6)]
    write("eatPointHand", W, H, out)


# ---------------------------------------------------------------- milk and cereal

def milk_carton(name="eatMilkCarton", W=90, H=150):
    out = [polygon([(10, 40), (45, 8), (80, 40)], fill=WHITE, **O()),
           rect(10, 40, 70, 104, rx=8, fill=WHITE, **O()),
           rect(10, 74, 70, 40, fill=OCEAN),
           circle(45, 94, 13, fill=WHITE),
           rect(38, 2, 14, 14, rx=3, fill=OCEAN, **O(stroke_width=2))]
    write(name, W, H, out)


def sugar_jar():
    W, H = 90, 130
    out = [rect(10, 30, 70, 94, rx=22, fill=light(SKY, 0.6), **O()),
           rect(16, 64, 58, 54, rx=16, fill=WHITE),
           rect(14, 10, 62, 26, rx=10, fill=CORAL, **O()),
           circle(30, 86, 5, fill=light(GREY, 0.3)), circle(50, 96, 5, fill=light(GREY, 0.3)), circle(60, 78, 5, fill=light(GREY, 0.3)),
           shine(24, 52, 6, 14)]
    write("eatSugarJar", W, H, out)


def bottle(name, W, H, full, teat):
    foot = H - 6
    top = foot - 190 if teat else foot - 188
    body_top = foot - 150
    out = []
    if teat:
        out.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            fmt(W / 2 - 16), fmt(body_top - 14), fmt(W / 2 - 20), fmt(top - 28), fmt(W / 2), fmt(top - 32),
            fmt(W / 2 + 20), fmt(top - 28), fmt(W / 2 + 16), fmt(body_top - 14)), fill=SUN, **O()))
    out.append(rect(W / 2 - 30, body_top - 22, 60, 24, rx=8, fill=PINK, **O()))
    out.append(rect(W / 2 - 34, body_top, 68, foot - body_top, rx=22, fill=light(SKY, 0.7), **O()))
    if full:
        out.append(rect(W / 2 - 29, body_top + 40, 58, foot - body_top - 45, rx=18, fill=WHITE))
    for k in range(3):
        y = body_top + 40 + k * 30
        out.append(line(W / 2 + 12, y, W / 2 + 28, y, stroke=OCEAN, stroke_width=2.5))
    write(name, W, H, out)


def bottle_parts():
    bottle("eatBottleBody", 80, 200, True, False)
    bottle("eatBottleFull", 80, 240, True, True)
    write("eatShine", 15, 80, [rect(3, 3, 9, 74, rx=4, fill=WHITE, opacity=0.6)])
    W, H = 45, 50
    write("eatBottleTeat", W, H, [path("M 6 46 Q 4 12 22 4 Q 40 12 38 46 Z", fill=SUN, **O(stroke_width=2)),
                                  ellipse(22, 46, 20, 4, fill=PINK, **O(stroke_width=2))])


def warmer():
    W, H = 220, 230
    out = [rect(12, 40, 196, 180, rx=36, fill=light(LAVENDER, 0.35), **O()),
           rect(30, 20, 160, 40, rx=16, fill=light(LAVENDER, 0.1), **O()),
           ellipse(110, 40, 60, 12, fill=dark(LAVENDER, 0.35)),
           rect(40, 150, 140, 44, rx=18, fill=WHITE, **O(stroke_width=2.5)),
           shine(44, 90, 10, 26, 15)]
    for k in range(3):
        out.append(path("M %d 172 q 10 -10 20 0" % (64 + k * 34), fill="none", stroke=CORAL, stroke_width=3))
    write("eatWarmer", W, H, out)
    write("eatWarmerLight", 35, 35, [circle(17.5, 17.5, 14, fill=LEAF, **O(stroke_width=2)),
                                      circle(13, 13, 4, fill=WHITE, opacity=0.7)])
    W, H = 100, 100
    steam = []
    for k, x in enumerate((30, 50, 70)):
        steam.append(path("M %d 90 Q %d 70 %d 50 Q %d 30 %d 10" % (x, x - 12, x, x + 12, x), fill="none",
                          stroke=WHITE, stroke_width=8, opacity=0.85))
    write("eatSteam", W, H, steam)


def cereal_machine():
    W, H = 240, 320
    out = [rect(30, 20, 180, 200, rx=40, fill=light(CORAL, 0.35), **O()),
           rect(60, 210, 120, 90, rx=20, fill=light(CORAL, 0.1), **O()),
           rect(40, 286, 160, 28, rx=12, fill=light(WOOD, 0.3), **O()),
           circle(120, 255, 16, fill=SUN, **O(stroke_width=2.5)),
           shine(60, 70, 10, 26, 15)]
    write("eatCerealMachine", W, H, out)
    W, H = 140, 120
    bits = [rect(6, 6, W - 12, H - 12, rx=40, fill=light(SKY, 0.7), **O())]
    for k in range(11):
        x = 30 + (k * 37) % 84
        y = 40 + (k * 23) % 60
        bits.append(circle(x, y, 10, fill=SUN if k % 2 else ORANGE, **O(stroke_width=1.5)))
    bits.append(shine(36, 28, 16, 7))
    write("eatCerealWindow", W, H, bits)
    W, H = 280, 50
    write("eatCerealSpout", W, H, [rect(4, 8, W - 8, 34, rx=17, fill=light(GREY, 0.3), **O()),
                                   rect(4, 0, 40, 50, rx=12, fill=light(GREY, 0.1), **O())])
    W, H = 50, 100
    stream = []
    for k in range(7):
        stream.append(circle(14 + (k * 17) % 26, 10 + k * 13, 7, fill=SUN if k % 2 else ORANGE, **O(stroke_width=1.2)))
    write("eatCerealStream", W, H, stream)


def bowl(name, W, H, fill=None, bits=None):
    out = []
    if fill:
        out.append(ellipse(W / 2, H * 0.38, W / 2 - 10, H * 0.18, fill=fill, **O()))
        for k, (dx, dy) in enumerate(bits or []):
            out.append(circle(W / 2 + dx, H * 0.36 + dy, 9, fill=SUN if k % 2 else ORANGE, **O(stroke_width=1.5)))
    out.append(path("M 6 %s Q %s %s %s %s Z" % (fmt(H * 0.4), fmt(W / 2), fmt(H * 1.25), fmt(W - 6), fmt(H * 0.4)),
                    fill=light(OCEAN, 0.35), **O()))
    out.append(path("M 40 %s Q %s %s %s %s" % (fmt(H * 0.6), fmt(W / 2), fmt(H * 0.8), fmt(W - 40), fmt(H * 0.6)),
                    fill="none", stroke=WHITE, stroke_width=5, opacity=0.6))
    write(name, W, H, out)


def bowls():
    bowl("eatBowlEmpty", 180, 110)
    cer = [(-50, -2), (-22, 4), (6, -4), (34, 3), (58, -2), (-8, 8), (20, 10)]
    bowl("eatCerealBowl", 190, 120, WHITE, cer)
    bowl("eatSoupBowl", 190, 120, light(ORANGE, 0.2), [])
    W, H = 50, 130
    write("eatSpoon", W, H, [rect(19, 40, 12, 86, rx=6, fill=light(GREY, 0.4), **O(stroke_width=2)),
                             ellipse(25, 24, 20, 22, fill=light(GREY, 0.5), **O(stroke_width=2))])
    write("eatSpoonCereal", 35, 25, [circle(10, 14, 8, fill=SUN, **O(stroke_width=1.2)),
                                     circle(24, 12, 8, fill=ORANGE, **O(stroke_width=1.2))])
    write("eatSpoonSoup", 35, 25, [ellipse(17.5, 13, 14, 9, fill=light(ORANGE, 0.2), **O(stroke_width=1.2))])


# ---------------------------------------------------------------- table foods

def foods():
    # pizza: a round pie with cheese and pepperoni
    W, H = 150, 130
    out = [ellipse(75, 68, 68, 56, fill=light(ORANGE, 0.2), **O()),
           ellipse(75, 66, 56, 44, fill=SUN)]
    for x, y in ((55, 52), (95, 56), (72, 84), (100, 84), (48, 80)):
        out.append(circle(x, y, 10, fill=CORAL, **O(stroke_width=2)))
    write("eatPizza", W, H, out)
    W, H = 140, 120
    write("eatBurger", W, H, [path("M 14 56 Q 16 8 70 8 Q 124 8 126 56 Z", fill=light(ORANGE, 0.2), **O()),
                              rect(10, 56, 120, 16, rx=8, fill=LEAF, **O(stroke_width=2.5)),
                              rect(14, 70, 112, 18, rx=8, fill=dark(WOOD, 0.15), **O(stroke_width=2.5)),
                              rect(14, 88, 112, 24, rx=10, fill=light(ORANGE, 0.2), **O()),
                              circle(50, 28, 3, fill=WHITE), circle(80, 22, 3, fill=WHITE), circle(96, 36, 3, fill=WHITE)])
    W, H = 140, 110
    write("eatLegPiece", W, H, [ellipse(58, 52, 48, 38, fill=dark(ORANGE, 0.1), **O()),
                                rect(92, 46, 30, 14, rx=7, fill=CREAM, **O(stroke_width=2.5)),
                                circle(124, 44, 10, fill=CREAM, **O(stroke_width=2.5)),
                                circle(124, 62, 10, fill=CREAM, **O(stroke_width=2.5)),
                                shine(40, 38, 14, 7, -20)])
    W, H = 160, 90
    skewer = [line(6, 45, 154, 45, stroke=WOOD, stroke_width=6)]
    for k, c in enumerate((dark(WOOD, 0.05), LEAF, CORAL, dark(WOOD, 0.05), SUN)):
        skewer.append(rect(22 + k * 24, 26, 22, 38, rx=8, fill=c, **O(stroke_width=2.5)))
    write("eatBbq", W, H, skewer)
    write("eatSkewer", W, 80, [line(6, 40, 154, 40, stroke=WOOD, stroke_width=6)] +
          [circle(34 + k * 28, 40, 14, fill=[CORAL, SUN, LEAF, ORANGE][k], **O(stroke_width=2.5)) for k in range(4)])
    W, H = 130, 120
    write("eatPizzaSlice", W, H, [polygon([(10, 20), (120, 20), (65, 112)], fill=SUN, **O()),
                                  rect(6, 10, 118, 20, rx=10, fill=light(ORANGE, 0.2), **O()),
                                  circle(48, 46, 9, fill=CORAL, **O(stroke_width=2)),
                                  circle(80, 50, 9, fill=CORAL, **O(stroke_width=2)),
                                  circle(64, 78, 8, fill=CORAL, **O(stroke_width=2))])
    W, H = 140, 110
    write("eatSandwich", W, H, [polygon([(10, 96), (70, 10), (130, 96)], fill=CREAM, **O()),
                                polygon([(24, 86), (70, 22), (116, 86)], fill=light(SUN, 0.5)),
                                rect(16, 82, 108, 14, rx=6, fill=LEAF, **O(stroke_width=2)),
                                rect(10, 92, 120, 14, rx=6, fill=CREAM, **O(stroke_width=2.5))])
    W, H = 150, 90
    write("eatFishFry", W, H, [ellipse(66, 45, 56, 32, fill=light(ORANGE, 0.1), **O()),
                               polygon([(118, 45), (146, 18), (146, 72)], fill=light(ORANGE, 0.1), **O()),
                               circle(34, 38, 6, fill=OUTLINE), shine(60, 32, 16, 6)])
    W, H = 150, 80
    corn = [ellipse(75, 40, 62, 28, fill=SUN, **O())]
    for x in range(30, 124, 16):
        for y in (30, 44):
            corn.append(circle(x, y, 5, fill=light(SUN, 0.5)))
    corn.append(path("M 8 40 Q 30 10 60 18 Q 40 40 60 62 Q 30 70 8 40 Z", fill=LEAF, **O(stroke_width=2.5)))
    write("eatCorn", W, H, corn)
    W, H = 120, 120
    write("eatDonut", W, H, [circle(60, 60, 52, fill=light(ORANGE, 0.2), **O()),
                             path("M 16 56 Q 20 14 60 12 Q 100 14 104 56 Q 96 70 84 60 Q 70 74 60 62 Q 46 74 34 62 Q 22 72 16 56 Z", fill=PINK),
                             circle(60, 60, 16, fill=WHITE, **O()),
                             rect(40, 28, 10, 4, rx=2, fill=SKY), rect(74, 32, 10, 4, rx=2, fill=SUN),
                             rect(84, 52, 10, 4, rx=2, fill=LEAF)])
    W, H = 160, 80
    write("eatHotdog", W, H, [rect(8, 24, 144, 46, rx=23, fill=light(ORANGE, 0.3), **O()),
                              rect(16, 18, 128, 26, rx=13, fill=CORAL, **O()),
                              path("M 26 30 Q 40 20 54 30 Q 68 40 82 30 Q 96 20 110 30 Q 124 40 136 30",
                                   fill="none", stroke=SUN, stroke_width=5)])
    W, H = 140, 100
    write("eatNuggets", W, H, [path("M 10 40 L 130 40 L 118 96 L 22 96 Z", fill=CORAL, **O())] +
          [ellipse(34 + k * 36, 36, 20, 16, fill=light(ORANGE, 0.2), **O(stroke_width=2.5)) for k in range(3)] +
          [rect(54, 58, 32, 24, rx=6, fill=WHITE, opacity=0.8)])
    write("eatCrumbs", 40, 30, [circle(8, 20, 5, fill=light(ORANGE, 0.2)), circle(22, 10, 4, fill=light(ORANGE, 0.2)),
                                circle(32, 22, 5, fill=light(ORANGE, 0.2))])
    write("eatSparkle", 40, 40, [path(round_star_path(20, 20, 18, 7, 4), fill=WHITE, **O(stroke_width=1.5))])


# ---------------------------------------------------------------- fruit shake

def fruit_shake():
    W, H = 120, 120
    write("eatApple", W, H, [path("M 60 30 Q 20 10 12 56 Q 10 108 60 112 Q 110 108 108 56 Q 100 10 60 30 Z", fill=CORAL, **O()),
                             rect(56, 8, 8, 24, rx=4, fill=WOOD), ellipse(78, 18, 16, 8, fill=LEAF, **O(stroke_width=2)),
                             shine(36, 54, 8, 16, 15)])
    W, H = 140, 100
    write("eatBanana", W, H, [path("M 12 30 Q 40 92 128 64 Q 120 80 96 88 Q 30 100 12 30 Z", fill=SUN, **O()),
                              rect(6, 22, 14, 14, rx=4, fill=WOOD)])
    W, H = 100, 120
    berry = [path("M 50 112 Q 6 70 12 40 Q 20 20 50 24 Q 80 20 88 40 Q 94 70 50 112 Z", fill=CORAL, **O())]
    for x, y in ((34, 48), (56, 44), (44, 66), (66, 64), (52, 86)):
        berry.append(ellipse(x, y, 3, 4, fill=SUN))
    berry.append(path("M 26 28 L 40 10 L 50 22 L 60 10 L 74 28 Z", fill=LEAF, **O(stroke_width=2)))
    write("eatStrawberry", W, H, berry)
    write("eatApplePiece", 50, 50, [path("M 6 44 Q 4 8 44 6 Z", fill=CREAM, **O(stroke_width=2)),
                                    path("M 44 6 Q 48 30 6 44", fill="none", stroke=CORAL, stroke_width=5)])
    write("eatBananaPiece", 50, 40, [ellipse(25, 20, 20, 15, fill=light(SUN, 0.5), **O(stroke_width=2)),
                                     circle(25, 20, 4, fill=light(WOOD, 0.4))])
    write("eatStrawberryPiece", 45, 45, [path("M 22 42 Q 2 24 6 12 Q 22 2 40 12 Q 44 24 22 42 Z", fill=light(CORAL, 0.3), **O(stroke_width=2))])
    W, H = 45, 160
    write("eatKnife", W, H, [path("M 12 90 L 12 14 Q 14 4 24 6 Q 36 24 34 90 Z", fill=light(GREY, 0.5), **O(stroke_width=2)),
                             rect(9, 88, 28, 66, rx=10, fill=ORANGE, **O(stroke_width=2))])
    W, H = 160, 90
    write("eatMixerBase", W, H, [path("M 10 86 L 22 14 Q 24 6 34 6 L 126 6 Q 136 6 138 14 L 150 86 Z", fill=LAVENDER, **O()),
                                 shine(40, 30, 8, 16, 10)])
    write("eatMixerKnob", 40, 40, [circle(20, 20, 16, fill=SUN, **O(stroke_width=2)), line(20, 20, 20, 7, stroke=OUTLINE, stroke_width=3)])
    W, H = 140, 180
    write("eatJug", W, H, [path("M 14 10 L 126 10 L 112 170 L 28 170 Z", fill=light(SKY, 0.75), opacity=0.85, **O()),
                           rect(6, 4, 128, 14, rx=7, fill=LAVENDER, **O(stroke_width=2.5)),
                           line(30, 40, 36, 150, stroke=WHITE, stroke_width=6, opacity=0.6)])
    write("eatMilkLayer", 110, 70, [path("M 6 10 L 104 10 L 96 66 L 14 66 Z", fill=WHITE)])
    write("eatShakeLayer", 110, 120, [path("M 4 8 Q 55 0 106 8 L 96 116 L 14 116 Z", fill=PINK)])
    write("eatBlade", 80, 25, [ellipse(22, 12, 20, 7, fill=light(GREY, 0.4), **O(stroke_width=1.5)),
                               ellipse(58, 12, 20, 7, fill=light(GREY, 0.4), **O(stroke_width=1.5)),
                               circle(40, 12, 6, fill=GREY, **O(stroke_width=1.5))])
    W, H = 70, 160
    write("eatMilkBottle", W, H, [rect(24, 4, 22, 20, rx=5, fill=OCEAN, **O(stroke_width=2.5)),
                                  path("M 24 24 L 46 24 L 60 56 L 60 150 Q 60 156 54 156 L 16 156 Q 10 156 10 150 L 10 56 Z",
                                       fill=WHITE, **O()),
                                  rect(12, 86, 46, 36, fill=light(OCEAN, 0.4))])


# ---------------------------------------------------------------- drinks, fries, cone

def glass(name, W, H, drink, pivot_foot):
    foot = H * 0.9 if pivot_foot else H - 6
    out = [line(W * 0.62, 10, W * 0.5, foot - 100, stroke=CORAL, stroke_width=8),
           path("M 12 %s L %s %s L %s %s L 24 %s Z" % (fmt(foot - 130), fmt(W - 12), fmt(foot - 130), fmt(W - 24), fmt(foot), fmt(foot)),
                fill=light(SKY, 0.8), **O()),
           path("M 16 %s L %s %s L %s %s L 28 %s Z" % (fmt(foot - 100), fmt(W - 16), fmt(foot - 100), fmt(W - 28), fmt(foot - 6), fmt(foot - 6)),
                fill=drink),
           line(26, foot - 120, 34, foot - 20, stroke=WHITE, stroke_width=5, opacity=0.6)]
    write(name, W, H, out)


def drinks():
    for k, c in enumerate((PINK, dark(WOOD, 0.05), light(LEAF, 0.2))):
        glass("eatShake%d" % k, 100, 170, c, False)
    glass("eatShakeGlass", 100, 170, PINK, True)
    write("eatShakeCream", 80, 45, [path("M 6 40 Q 2 22 20 20 Q 24 4 40 6 Q 56 4 60 20 Q 78 22 74 40 Z", fill=WHITE, **O(stroke_width=2)),
                                   circle(40, 8, 7, fill=CORAL, **O(stroke_width=1.5))])
    W, H = 80, 80
    fries = []
    for k in range(5):
        fries.append(rect(14 + k * 11, 6 + (k % 2) * 6, 9, 44, rx=3, fill=SUN, **O(stroke_width=1.5)))
    fries.append(path("M 8 34 L 72 34 L 62 76 L 18 76 Z", fill=CORAL, **O(stroke_width=2)))
    fries.append(circle(40, 55, 8, fill=WHITE, opacity=0.8))
    write("eatFries", W, H, fries)
    W, H = 90, 140
    foot = H * 0.85
    write("eatCone", W, H, [polygon([(12, 20), (78, 20), (45, foot + 14)], fill=light(ORANGE, 0.3), **O()),
                            line(26, 40, 58, 80, stroke=dark(ORANGE, 0.05), stroke_width=3),
                            line(64, 40, 34, 80, stroke=dark(ORANGE, 0.05), stroke_width=3)])
    write("eatConeScoop", 100, 90, [path("M 8 70 Q 2 20 50 10 Q 98 20 92 70 Q 80 84 70 72 Q 60 86 50 74 Q 40 86 30 72 Q 18 84 8 70 Z",
                                         fill=PINK, **O()),
                                    circle(50, 8, 9, fill=CORAL, **O(stroke_width=2)), shine(30, 34, 8, 14, 20)])
    W, H = 300, 700
    write("eatGridPanel", W, H, [rect(6, 6, W - 12, H - 12, rx=40, fill=light(WOOD, 0.55), **O())] +
          [rect(26, 200 + k * 220, W - 52, 18, rx=9, fill=light(WOOD, 0.25)) for k in range(3)])


# ---------------------------------------------------------------- bibs, tissue, cat

def bibs_tissue_cat():
    W, H = 360, 40
    write("eatBibRack", W, H, [rect(6, 12, W - 12, 16, rx=8, fill=light(WOOD, 0.2), **O()),
                               circle(20, 20, 12, fill=WOOD, **O()), circle(W - 20, 20, 12, fill=WOOD, **O())])
    for k, (c, dot) in enumerate(((SKY, WHITE), (PINK, CORAL), (light(LEAF, 0.3), SUN))):
        W, H = 90, 100
        out = [path("M 30 6 Q 45 24 60 6 L 74 10 Q 86 40 80 70 Q 70 96 45 96 Q 20 96 10 70 Q 4 40 16 10 Z", fill=c, **O()),
               path("M 30 6 Q 45 24 60 6", fill="none", stroke=WHITE, stroke_width=4)]
        if k == 0:
            out += [circle(34, 52, 7, fill=dot), circle(56, 64, 7, fill=dot), circle(46, 80, 6, fill=dot)]
        elif k == 1:
            out.append(path(heart_path(45, 60, 30, 28), fill=dot, **O(stroke_width=2)))
        else:
            out.append(path(round_star_path(45, 60, 18, 8), fill=dot, **O(stroke_width=2)))
        write("eatBib%d" % k, W, H, out)
    W, H = 130, 90
    write("eatTissueBox", W, H, [rect(6, 20, W - 12, H - 26, rx=14, fill=light(LAVENDER, 0.3), **O()),
                                 ellipse(65, 30, 30, 8, fill=dark(LAVENDER, 0.3)),
                                 path("M 48 30 Q 52 2 66 10 Q 80 0 84 28", fill=WHITE, **O(stroke_width=2)),
                                 circle(34, 60, 8, fill=WHITE, opacity=0.6), circle(96, 58, 8, fill=WHITE, opacity=0.6)])
    write("eatTissue", 90, 90, [path("M 10 20 Q 30 6 46 16 Q 64 4 80 18 L 78 76 Q 60 86 44 76 Q 26 88 12 76 Z", fill=WHITE, **O(stroke_width=2.5))])
    W, H = 160, 150
    write("eatCat", W, H, [ellipse(96, 104, 56, 40, fill=ORANGE, **O()),
                           path("M 146 110 Q 170 70 150 40", fill="none", stroke=OUTLINE, stroke_width=14),
                           path("M 146 110 Q 170 70 150 40", fill="none", stroke=ORANGE, stroke_width=8),
                           polygon([(26, 42), (34, 6), (56, 32)], fill=ORANGE, **O()),
                           polygon([(80, 32), (100, 6), (104, 44)], fill=ORANGE, **O()),
                           circle(64, 62, 42, fill=ORANGE, **O()),
                           ellipse(50, 58, 5, 8, fill=OUTLINE), ellipse(78, 58, 5, 8, fill=OUTLINE),
                           ellipse(64, 74, 6, 4, fill=PINK),
                           path("M 56 82 Q 64 88 72 82", fill="none", stroke=OUTLINE, stroke_width=2),
                           ellipse(76, 138, 14, 9, fill=light(ORANGE, 0.3), **O(stroke_width=2)),
                           ellipse(112, 138, 14, 9, fill=light(ORANGE, 0.3), **O(stroke_width=2))])
    W, H = 110, 50
    write("eatCatBowl", W, H, [ellipse(55, 18, 46, 12, fill=dark(CORAL, 0.35), **O())])
    write("eatCatBowlRim", W, H, [path("M 6 18 Q 55 36 104 18 L 94 44 Q 55 52 16 44 Z", fill=CORAL, **O()),
                                  path("M 30 36 Q 55 42 80 36", fill="none", stroke=WHITE, stroke_width=3, opacity=0.6)])
    write("eatCatBowlFood", 90, 30, [circle(18 + k * 14, 18 - (k % 2) * 6, 8, fill=dark(WOOD, 0.1), **O(stroke_width=1.5)) for k in range(5)])
    W, H = 70, 100
    write("eatCatFood", W, H, [rect(6, 10, 58, 86, rx=10, fill=MINT, **O()),
                               rect(6, 4, 58, 16, rx=6, fill=LEAF, **O()),
                               ellipse(35, 56, 18, 14, fill=WHITE),
                               circle(26, 46, 5, fill=WHITE), circle(44, 46, 5, fill=WHITE),
                               ellipse(35, 58, 7, 5, fill=CORAL)])


# ---------------------------------------------------------------- interface

def ui():
    S = 110
    def icon(name, col, *parts):
        write(name, S, S, button(S, S, col, list(parts)))
    icon("eatBtnMilk", SKY, rect(40, 40, 30, 52, rx=12, fill=WHITE, **O(stroke_width=2.5)),
         rect(42, 26, 26, 14, rx=5, fill=PINK, **O(stroke_width=2.5)), path("M 46 26 Q 55 8 64 26 Z", fill=SUN, **O(stroke_width=2)))
    icon("eatBtnCereal", SUN, path("M 22 54 Q 55 104 88 54 Z", fill=light(OCEAN, 0.35), **O(stroke_width=2.5)),
         circle(40, 50, 8, fill=ORANGE, **O(stroke_width=1.5)), circle(56, 46, 8, fill=CORAL, **O(stroke_width=1.5)),
         circle(70, 50, 8, fill=ORANGE, **O(stroke_width=1.5)))
    icon("eatBtnBib", PINK, path("M 42 28 Q 55 40 68 28 L 78 32 Q 86 56 80 74 Q 72 90 55 90 Q 38 90 30 74 Q 24 56 32 32 Z",
                                 fill=WHITE, **O(stroke_width=2.5)), path(heart_path(55, 64, 20, 18), fill=CORAL))
    icon("eatBtnFood", ORANGE, ellipse(55, 60, 34, 28, fill=light(ORANGE, 0.3), **O(stroke_width=2.5)),
         ellipse(55, 58, 26, 20, fill=SUN), circle(46, 54, 6, fill=CORAL), circle(64, 60, 6, fill=CORAL))
    icon("eatBtnShake", LAVENDER, path("M 36 34 L 74 34 L 68 90 L 42 90 Z", fill=PINK, **O(stroke_width=2.5)),
         line(60, 16, 56, 40, stroke=CORAL, stroke_width=5))
    icon("eatBtnFries", CORAL, *[rect(38 + k * 9, 24 + (k % 2) * 5, 7, 36, rx=3, fill=SUN, **O(stroke_width=1.5)) for k in range(4)],
         path("M 32 50 L 78 50 L 70 88 L 40 88 Z", fill=WHITE, **O(stroke_width=2.5)))
    icon("eatBtnIceCream", MINT, polygon([(40, 54), (70, 54), (55, 92)], fill=light(ORANGE, 0.3), **O(stroke_width=2.5)),
         circle(55, 44, 18, fill=PINK, **O(stroke_width=2.5)))
    S = 95
    def fruit_btn(name, col, *parts):
        write(name, S, S, button(S, S, col, list(parts)))
    fruit_btn("eatBtnApple", light(LEAF, 0.4), circle(47, 52, 22, fill=CORAL, **O(stroke_width=2.5)),
              ellipse(56, 26, 9, 5, fill=LEAF, **O(stroke_width=1.5)))
    fruit_btn("eatBtnBanana", light(SKY, 0.2), path("M 22 40 Q 40 84 76 58 Q 70 70 56 74 Q 30 80 22 40 Z", fill=SUN, **O(stroke_width=2.5)))
    fruit_btn("eatBtnStrawberry", light(SUN, 0.3), path("M 47 76 Q 22 52 26 38 Q 32 28 47 30 Q 62 28 68 38 Q 72 52 47 76 Z",
                                                        fill=CORAL, **O(stroke_width=2.5)),
              path("M 36 32 L 42 22 L 47 30 L 52 22 L 58 32 Z", fill=LEAF, **O(stroke_width=1.5)))
    W, H = 110, 100
    write("eatBtnHome", W, H, [rect(4, 4, W - 8, H - 8, rx=30, fill=ORANGE, **O()), house_icon(55, 50, 54)])
    write("eatBtnBack", W, H, [rect(4, 4, W - 8, H - 8, rx=30, fill=OCEAN, **O()),
                               path("M 30 50 L 58 26 L 58 40 L 82 40 L 82 60 L 58 60 L 58 74 Z", fill=WHITE, **O(stroke_width=2.5))])
    S = 130
    write("eatBtnStart", S, S, button(S, S, LEAF, [polygon([(52, 38), (92, 65), (52, 92)], fill=WHITE, **O(stroke_width=2.5))]))
    write("eatSliderBack", 500, 50, [rect(3, 3, 494, 44, rx=22, fill=mix(GREY, OUTLINE, 0.15), **O(stroke_width=2))])
    write("eatSliderFill", 500, 50, [rect(3, 3, 494, 44, rx=22, fill=LEAF, **O(stroke_width=2)),
                                     rect(14, 8, 472, 12, rx=6, fill=WHITE, opacity=0.35)])
    W, H = 340, 740
    write("eatFoodPanel", W, H, [rect(6, 6, W - 12, H - 12, rx=40, fill=light(CREAM, 0.3), **O()),
                                 rect(20, 20, W - 40, H - 40, rx=30, fill="none", stroke=light(ORANGE, 0.4), stroke_width=6)])


if __name__ == "__main__":
    kitchen()
    table()
    work_mat()
    for i in range(4):
        character(i)
    dirty_mouth()
    point_hand()
    milk_carton()
    sugar_jar()
    bottle_parts()
    warmer()
    cereal_machine()
    bowls()
    foods()
    fruit_shake()
    drinks()
    bibs_tissue_cat()
    ui()
