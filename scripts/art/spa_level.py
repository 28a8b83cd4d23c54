#!/usr/bin/env python3
"""Writes the drawings of the bath game (SpaLevel) into assets/sprites/.

Run: python3 scripts/art/spa_level.py
Each character is stacked by the scene from a body (spaBodyN, 3.4 x 2.6, shoulders and arms), a
head (spaHeadN, 2.4 x 2.4, its centre 2.1 above the body's) and the hair on it (spaHairN,
2.8 x 2.0, its centre 0.45 above the head's), whose blown look (spaHairBlownN, 3.4 x 2.4) sits
0.1 above the hair's centre and whose extras (clip, curls, puffs, fringe) are sprites of their own.
The tub's front hides the body below the water; the waves are squashed by the scene's scales, so
they are drawn tall.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flat import *  # noqa: F401,F403

SW = 3
TILE = "#d9f3ee"
WATER_TOP = light(OCEAN, 0.35)

# Character looks: skin and hair colour (characters 0 to 3 of the house style).
KIDS = [
    dict(skin=SKIN[0], hair=HAIR_BROWN),
    dict(skin=SKIN[1], hair=HAIR_BLACK),
    dict(skin=SKIN[2], hair=HAIR_BLACK),
    dict(skin=SKIN[3], hair=HAIR_GINGER),
]


def union(shapes, fill, sw=SW):
    """Overlapping circles drawn as one shape: outlines first, the fills on top."""
    out = [circle(x, y, r + sw / 2, fill=OUTLINE) for x, y, r in shapes]
    out += [circle(x, y, r, fill=fill) for x, y, r in shapes]
    return out


# ---- room and tub ----------------------------------------------------------------------------

def room():
    W, H = 1778, 1000
    out = [rect(0, 0, W, H, fill=TILE)]
    # the wall's tile joints as one shape
    grid = " ".join("M %d 0 L %d 760" % (x, x) for x in range(120, W, 120))
    grid += " " + " ".join("M 0 %d L %d %d" % (y, W, y) for y in range(120, 760, 120))
    out.append(path(grid, fill="none", stroke=light(MINT, 0.2), stroke_width=4))
    # a wavy border along the wall and the floor below it
    d = "M 0 500 " + " ".join("Q %d %d %d 500" % (x + 45, 470 if (x // 90) % 2 else 530, x + 90)
                              for x in range(0, W, 90))
    out.append(path(d, fill="none", stroke=light(OCEAN, 0.45), stroke_width=14))
    out.append(rect(0, 760, W, 240, fill=light(LAVENDER, 0.45)))
    # the floor tiles, two staggered rows, as one shape
    tiles = []
    for x0, y0 in [(x + 4, 764) for x in range(0, W, 160)] + [(x + 84, 884) for x in range(-160, W, 160)]:
        tiles.append("M %d %d h 152 v 112 h -152 Z" % (x0, y0))
    out.append(path(" ".join(tiles), fill=light(LAVENDER, 0.6)))
    out.append(line(0, 760, W, 760, stroke=OUTLINE, stroke_width=SW))
    # a round mirror above the tub, shelves behind the tool holders
    out.append(circle(889, 130, 96, fill=light(SKY, 0.3), stroke=OUTLINE, stroke_width=SW))
    out.append(path("M 840 95 Q 860 70 890 64", fill="none", stroke=WHITE, stroke_width=12))
    for x in (129, 1649):
        for y in (340, 540, 740):
            out.append(rect(x - 110, y, 220, 22, rx=10, fill=WOOD, stroke=OUTLINE, stroke_width=SW))
    # a plant and soap bubbles on the wall
    out.append(rect(1460, 660, 90, 100, rx=14, fill=CORAL, stroke=OUTLINE, stroke_width=SW))
    for a, l in ((-40, 120), (-10, 150), (25, 130)):
        x2 = 1505 + l * math.sin(math.radians(a))
        y2 = 660 - l * math.cos(math.radians(a))
        out.append(path("M 1505 660 Q %s %s %s %s" % (fmt(1505 + (x2 - 1505) * 0.2), fmt(600),
                                                     fmt(x2), fmt(y2)),
                        fill="none", stroke=LEAF, stroke_width=22))
    for x, y, r in ((300, 120, 26), (360, 70, 14), (1420, 150, 30), (1480, 90, 16), (560, 220, 18),
                    (1230, 240, 20)):
        out.append(circle(x, y, r, fill=WHITE, opacity=0.7, stroke=light(OCEAN, 0.3), stroke_width=3))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=WHITE))
    write("spaRoom", W, H, out)


def tub():
    # The back rim, seen above the water behind the character.
    write("spaTubBack", 900, 140, [
        rect(4, 10, 892, 126, rx=62, fill=WHITE, stroke=OUTLINE, stroke_width=SW),
        rect(40, 40, 820, 70, rx=34, fill=light(SKY, 0.2)),
        path("M 80 24 Q 450 14 820 24", fill="none", stroke=light(SKY, 0.5), stroke_width=6)])
    # The front: a round white tub on little feet, with a coral stripe.
    body = "M 10 40 Q 10 18 40 18 L 920 18 Q 950 18 950 40 Q 948 210 800 236 L 160 236 Q 12 210 10 40 Z"
    write("spaTubFront", 960, 280, [
        circle(200, 246, 28, fill=SUN, stroke=OUTLINE, stroke_width=SW),
        circle(760, 246, 28, fill=SUN, stroke=OUTLINE, stroke_width=SW),
        path(body, fill=WHITE, stroke=OUTLINE, stroke_width=SW),
        path("M 40 120 Q 480 150 920 120", fill="none", stroke=CORAL, stroke_width=18),
        path("M 60 48 Q 480 38 900 48", fill="none", stroke=light(SKY, 0.4), stroke_width=10),
        ellipse(820, 180, 60, 22, fill=light(SKY, 0.6))])


def wave(name, fill, crest):
    W, H = 1100, 240
    d = "M 0 60 " + " ".join("Q %d %d %d 60" % (x + 55, 20 if (x // 110) % 2 else 100, x + 110)
                             for x in range(0, W, 110)) + " L %d %d L 0 %d Z" % (W, H, H)
    out = [path(d, fill=fill, stroke=OUTLINE, stroke_width=SW)]
    for x in range(60, W, 220):
        out.append(path("M %d 90 Q %d 70 %d 90" % (x, x + 30, x + 60), fill="none", stroke=crest,
                        stroke_width=8))
    for x, y, r in ((150, 52, 16), (420, 40, 12), (700, 56, 18), (930, 44, 12)):
        out.append(circle(x, y, r, fill=WHITE, stroke=OUTLINE, stroke_width=2))
    write(name, W, H, out)


# ---- characters -------------------------------------------------------------------------------

HEAD = (120, 122, 100, 98)  # cx, cy, rx, ry in the head's box (240 x 240)


def head(skin):
    cx, cy, rx, ry = HEAD
    out = []
    for s in (-1, 1):
        out.append(circle(cx + s * (rx - 2), cy + 10, 20, fill=skin, stroke=OUTLINE, stroke_width=SW))
        out.append(circle(cx + s * (rx - 2), cy + 10, 8, fill=dark(skin, 0.15)))
    out.append(ellipse(cx, cy, rx, ry, fill=skin, stroke=OUTLINE, stroke_width=SW))
    for x in (84, 156):
        out.append(ellipse(x, 128, 12, 14, fill=OUTLINE))
        out.append(circle(x + 4, 122, 4.5, fill=WHITE))
    for s in (-1, 1):
        out.append(ellipse(cx + s * 60, 158, 17, 11, fill=CHEEK, opacity=0.75))
    out.append(path("M 120 146 Q 124 152 120 156", fill="none", stroke=dark(skin, 0.4), stroke_width=2.6))
    out.append(path("M 96 170 Q 120 194 144 170 Q 120 180 96 170 Z", fill=mix(CORAL, OUTLINE, 0.25),
                    stroke=OUTLINE, stroke_width=2.6))
    return out


def body(skin):
    # Neck, shoulders and arms resting in the water; the tub hides everything below y 200.
    out = [rect(142, 0, 56, 70, rx=18, fill=skin, stroke=OUTLINE, stroke_width=SW)]
    for s in (-1, 1):
        x = 170 + s * 120
        arm = "M %d 70 Q %d 60 %d 120 L %d 250 L %d 250 L %d 120 Q %d 90 %d 80 Z" % (
            170 + s * 80, x + s * 10, x + s * 20, x + s * 22, x - s * 26, x - s * 24, x - s * 30, 170 + s * 60)
        out.append(path(arm, fill=skin, stroke=OUTLINE, stroke_width=SW))
    out.append(path("M 58 120 Q 58 46 140 46 L 200 46 Q 282 46 282 120 L 268 260 L 72 260 Z",
                    fill=skin, stroke=OUTLINE, stroke_width=SW))
    out.append(path("M 150 120 Q 170 132 190 120", fill="none", stroke=dark(skin, 0.25), stroke_width=3))
    return out


# Hair coordinates: the hair box (280 x 200) is centred 45 above the head's centre, so a point of
# the head box is at (x + 20, y + 25) in the hair box.
def hair_bob(col):
    d = ("M 22 190 Q 6 70 60 38 Q 140 -6 220 38 Q 274 70 258 190 Q 244 198 230 190 "
         "Q 236 130 222 100 Q 200 86 176 94 Q 156 80 140 90 Q 124 80 104 94 Q 80 86 58 100 "
         "Q 44 130 50 190 Q 36 198 22 190 Z")
    return [path(d, fill=col, stroke=OUTLINE, stroke_width=SW),
            path("M 84 38 Q 110 24 140 22", fill="none", stroke=light(col, 0.35), stroke_width=8)]


def hair_cap(col, low=104):
    d = ("M 36 %d Q 30 40 140 30 Q 250 40 244 %d Q 230 80 190 74 Q 140 90 90 74 Q 50 80 36 %d Z"
         % (low, low, low))
    return [path(d, fill=col, stroke=OUTLINE, stroke_width=SW),
            path("M 90 46 Q 116 36 146 36", fill="none", stroke=light(col, 0.3), stroke_width=7)]


def hair_curly(col):
    curls = [(140 + 118 * math.cos(math.radians(a)), 120 + 84 * math.sin(math.radians(a)), 26)
             for a in range(190, 351, 20)]
    out = union(curls, col)
    out += hair_cap(col, 96)
    return out


def hair_blown(col):
    # Strands streaming up and to the left, away from the dryer's air.
    W = 340
    out = []
    for i in range(7):
        a = -150 + i * 20
        x0, y0 = 170 + 60 * math.cos(math.radians(a + 180)) * 0.2, 150
        x1 = 170 + 150 * math.cos(math.radians(a))
        y1 = 150 + 130 * math.sin(math.radians(a))
        out.append(path("M %s %s Q %s %s %s %s" % (fmt(x0 - 40), fmt(y0), fmt((x0 + x1) / 2 - 30),
                                                   fmt((y0 + y1) / 2 - 20), fmt(x1), fmt(y1)),
                        fill="none", stroke=OUTLINE, stroke_width=40))
        out.append(path("M %s %s Q %s %s %s %s" % (fmt(x0 - 40), fmt(y0), fmt((x0 + x1) / 2 - 30),
                                                   fmt((y0 + y1) / 2 - 20), fmt(x1), fmt(y1)),
                        fill="none", stroke=col, stroke_width=34))
    out.append(path("M 66 150 Q 60 70 170 62 Q 280 70 274 150 Q 250 120 214 118 Q 170 134 126 118 "
                    "Q 90 120 66 150 Z", fill=col, stroke=OUTLINE, stroke_width=SW))
    out.append(path("M 120 84 Q 150 72 184 72", fill="none", stroke=light(col, 0.3), stroke_width=7))
    write_args = (W, 240, out)
    return write_args


def characters():
    looks = [hair_bob, hair_curly, hair_cap, hair_cap]
    for i, k in enumerate(KIDS):
        write("spaHead%d" % i, 240, 240, head(k["skin"]))
        write("spaBody%d" % i, 340, 260, body(k["skin"]))
        write("spaHair%d" % i, 280, 200, looks[i](k["hair"]))
        write("spaHairBlown%d" % i, *hair_blown(k["hair"]))
    write("spaHairClip", 60, 50, [
        path("M 30 25 L 6 8 Q 2 25 6 42 Z", fill=PINK, stroke=OUTLINE, stroke_width=2),
        path("M 30 25 L 54 8 Q 58 25 54 42 Z", fill=PINK, stroke=OUTLINE, stroke_width=2),
        circle(30, 25, 8, fill=CORAL, stroke=OUTLINE, stroke_width=2)])
    curls = [(30 + i * 33, 56 + (8 if i % 2 else -4), 24) for i in range(7)]
    write("spaHairCurls1", 260, 100, union(curls, HAIR_BLACK, 2.4) + [
        path("M %s 50 q 8 -8 16 0" % fmt(x - 8), fill="none", stroke=light(HAIR_BLACK, 0.3), stroke_width=2.4)
        for x, _, _ in curls[::2]])
    write("spaHairPuff2", 100, 100, [
        circle(50, 50, 44, fill=HAIR_BLACK, stroke=OUTLINE, stroke_width=SW),
        path("M 28 30 Q 40 18 56 20", fill="none", stroke=light(HAIR_BLACK, 0.3), stroke_width=4),
        ellipse(50, 92, 16, 8, fill=SUN, stroke=OUTLINE, stroke_width=2.4)])
    write("spaHairFringe3", 200, 70, [
        path("M 6 10 Q 100 -4 194 10 L 186 40 Q 166 66 150 40 Q 130 66 112 42 Q 92 66 74 42 "
             "Q 52 66 36 40 Q 16 62 6 10 Z", fill=HAIR_GINGER, stroke=OUTLINE, stroke_width=SW)])


# ---- overlays -----------------------------------------------------------------------------------

def overlays():
    write("spaFoam", 100, 80, union([(30, 46, 20), (54, 34, 24), (76, 48, 18), (50, 58, 18)], WHITE, 2.4)
          + [circle(48, 28, 6, fill=light(SKY, 0.5))])
    write("spaSuds", 100, 80, [
        circle(x, y, r, fill=light(SKY, 0.6), opacity=0.9, stroke=OUTLINE, stroke_width=2)
        for x, y, r in ((28, 44, 20), (60, 30, 16), (70, 56, 18), (44, 64, 10))] + [
        circle(x - 6, y - 6, 4, fill=WHITE) for x, y in ((28, 44), (60, 30), (70, 56))])
    drops = []
    for x, y, s in ((24, 30, 1.0), (58, 22, 0.8), (44, 64, 1.1)):
        d = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            fmt(x), fmt(y - 18 * s), fmt(x + 14 * s), fmt(y + 2 * s), fmt(x), fmt(y + 12 * s),
            fmt(x - 14 * s), fmt(y + 2 * s), fmt(x), fmt(y - 18 * s))
        drops.append(path(d, fill=light(OCEAN, 0.3), stroke=OUTLINE, stroke_width=2))
        drops.append(circle(x - 3 * s, y + 1, 3, fill=WHITE))
    write("spaDrops", 80, 90, drops)


# ---- toys -------------------------------------------------------------------------------------

def toys():
    ball = [circle(55, 55, 50, fill=WHITE, stroke=OUTLINE, stroke_width=SW)]
    for a, col in ((0, CORAL), (120, SUN), (240, OCEAN)):
        ball.append(path("M 55 55 L %s %s A 50 50 0 0 1 %s %s Z" % (
            fmt(55 + 50 * math.cos(math.radians(a))), fmt(55 + 50 * math.sin(math.radians(a))),
            fmt(55 + 50 * math.cos(math.radians(a + 60))), fmt(55 + 50 * math.sin(math.radians(a + 60)))),
            fill=col))
    ball += [circle(55, 55, 50, fill="none", stroke=OUTLINE, stroke_width=SW),
             circle(55, 55, 9, fill=WHITE, stroke=OUTLINE, stroke_width=2),
             path("M 28 30 Q 36 20 48 16", fill="none", stroke=WHITE, stroke_width=6)]
    write("spaBall", 110, 110, ball)
    write("spaGlass", 90, 120, [
        path("M 10 10 L 80 10 L 70 112 L 20 112 Z", fill=light(SKY, 0.4), stroke=OUTLINE, stroke_width=SW),
        path("M 15 44 L 75 44 L 70 108 L 20 108 Z", fill=light(OCEAN, 0.2)),
        path("M 10 10 L 80 10 L 70 112 L 20 112 Z", fill="none", stroke=OUTLINE, stroke_width=SW),
        line(26, 22, 30, 96, stroke=WHITE, stroke_width=6)])
    write("spaWand", 50, 140, [
        rect(20, 50, 10, 86, rx=5, fill=LAVENDER, stroke=OUTLINE, stroke_width=2),
        circle(25, 26, 20, fill=light(SKY, 0.6), opacity=0.8, stroke=OUTLINE, stroke_width=2),
        circle(25, 26, 14, fill="none", stroke=LAVENDER, stroke_width=5)])
    write("spaFishCatcher", 100, 220, [
        rect(44, 80, 12, 136, rx=6, fill=WOOD, stroke=OUTLINE, stroke_width=2),
        ellipse(50, 46, 44, 40, fill=light(MINT, 0.5), stroke=OUTLINE, stroke_width=SW),
        path("M 20 30 L 80 62 M 20 62 L 80 30 M 50 8 L 50 84 M 8 46 L 92 46", fill="none",
             stroke=dark(MINT, 0.2), stroke_width=2),
        ellipse(50, 46, 44, 40, fill="none", stroke=LEAF, stroke_width=6)])
    write("spaBubbleMaker", 100, 150, [
        rect(18, 50, 64, 96, rx=18, fill=PINK, stroke=OUTLINE, stroke_width=SW),
        rect(26, 84, 48, 34, rx=10, fill=WHITE),
        circle(50, 101, 10, fill=light(SKY, 0.3), stroke=OUTLINE, stroke_width=2),
        rect(34, 36, 32, 18, rx=5, fill=LAVENDER, stroke=OUTLINE, stroke_width=2),
        rect(46, 8, 8, 32, rx=4, fill=LAVENDER, stroke=OUTLINE, stroke_width=2),
        circle(50, 14, 12, fill="none", stroke=OUTLINE, stroke_width=5),
        circle(50, 14, 12, fill="none", stroke=LAVENDER, stroke_width=3)])
    write("spaShip", 160, 130, [
        path("M 6 80 L 154 80 Q 140 124 100 124 L 52 124 Q 18 124 6 80 Z", fill=CORAL,
             stroke=OUTLINE, stroke_width=SW),
        line(18, 96, 142, 96, stroke=WHITE, stroke_width=6),
        rect(76, 12, 8, 70, rx=3, fill=WOOD, stroke=OUTLINE, stroke_width=2),
        path("M 86 16 L 140 70 L 86 70 Z", fill=SUN, stroke=OUTLINE, stroke_width=SW),
        path("M 74 26 L 28 70 L 74 70 Z", fill=WHITE, stroke=OUTLINE, stroke_width=SW),
        circle(44, 106, 6, fill=light(SKY, 0.3), stroke=OUTLINE, stroke_width=2),
        circle(116, 106, 6, fill=light(SKY, 0.3), stroke=OUTLINE, stroke_width=2)])
    for n, col in ((1, ORANGE), (2, SUN)):
        write("spaFish%d" % n, 90, 60, [
            polygon([(62, 30), (86, 10), (86, 50)], fill=col, stroke=OUTLINE, stroke_width=2.4),
            ellipse(38, 30, 32, 22, fill=col, stroke=OUTLINE, stroke_width=2.4),
            circle(22, 25, 6, fill=WHITE), circle(21, 25, 3, fill=OUTLINE),
            path("M 40 12 Q 50 30 40 48", fill="none", stroke=light(col, 0.4), stroke_width=4)])


# ---- tap, tools, holders, bubbles, button -----------------------------------------------------

def tap():
    write("spaTap", 140, 120, [
        rect(84, 30, 36, 86, rx=10, fill=GREY, stroke=OUTLINE, stroke_width=SW),
        path("M 102 36 Q 102 14 70 14 Q 26 14 24 60 L 24 104 L 44 104 L 44 62 Q 46 36 70 36 Z",
             fill=light(GREY, 0.2), stroke=OUTLINE, stroke_width=SW),
        rect(16, 98, 36, 14, rx=6, fill=GREY, stroke=OUTLINE, stroke_width=2.4),
        path("M 60 22 Q 80 20 92 26", fill="none", stroke=WHITE, stroke_width=5)])
    write("spaTapHandle", 70, 40, [
        rect(4, 12, 62, 16, rx=8, fill=CORAL, stroke=OUTLINE, stroke_width=2.4),
        rect(27, 2, 16, 36, rx=8, fill=CORAL, stroke=OUTLINE, stroke_width=2.4),
        circle(35, 20, 6, fill=WHITE, stroke=OUTLINE, stroke_width=2)])
    write("spaTapWater", 35, 160, [
        path("M 6 0 L 29 0 Q 32 80 30 160 L 5 160 Q 3 80 6 0 Z", fill=light(OCEAN, 0.4), opacity=0.9,
             stroke=OUTLINE, stroke_width=1.6),
        line(14, 10, 13, 150, stroke=WHITE, stroke_width=4, opacity=0.8)])
    write("spaHintHand", 90, 100, [
        rect(34, 4, 22, 56, rx=11, fill=SKIN[0], stroke=OUTLINE, stroke_width=SW),
        path("M 18 52 Q 16 96 46 96 Q 76 96 74 58 L 70 44 Q 60 40 56 50 L 34 50 Q 22 42 18 52 Z",
             fill=SKIN[0], stroke=OUTLINE, stroke_width=SW),
        path("M 40 12 Q 44 8 50 12", fill="none", stroke=WHITE, stroke_width=3)])


def tools():
    write("spaHolder", 180, 180, [
        circle(90, 90, 84, fill=CREAM, stroke=OUTLINE, stroke_width=SW),
        circle(90, 90, 66, fill=light(MINT, 0.5)),
        path("M 44 52 Q 66 30 96 28", fill="none", stroke=WHITE, stroke_width=8)])
    write("spaBubbleBottle", 90, 140, [
        rect(12, 40, 66, 96, rx=22, fill=LAVENDER, stroke=OUTLINE, stroke_width=SW),
        rect(30, 18, 30, 26, rx=6, fill=SUN, stroke=OUTLINE, stroke_width=2.4),
        circle(45, 84, 18, fill=light(SKY, 0.5), stroke=OUTLINE, stroke_width=2),
        circle(40, 79, 5, fill=WHITE),
        circle(60, 12, 9, fill=light(SKY, 0.6), stroke=OUTLINE, stroke_width=2),
        circle(74, 26, 6, fill=light(SKY, 0.6), stroke=OUTLINE, stroke_width=2)])
    write("spaShampoo", 80, 150, [
        rect(8, 44, 64, 102, rx=18, fill=ORANGE, stroke=OUTLINE, stroke_width=SW),
        rect(18, 74, 44, 40, rx=10, fill=WHITE),
        path("M 40 84 Q 52 96 40 106 Q 28 96 40 84 Z", fill=light(OCEAN, 0.3)),
        rect(24, 22, 32, 26, rx=6, fill=PINK, stroke=OUTLINE, stroke_width=2.4),
        path("M 40 22 L 40 8 L 64 8", fill="none", stroke=OUTLINE, stroke_width=8),
        path("M 40 22 L 40 8 L 64 8", fill="none", stroke=PINK, stroke_width=4)])
    write("spaSoap", 110, 70, [
        rect(6, 12, 98, 52, rx=24, fill=PINK, stroke=OUTLINE, stroke_width=SW),
        path("M 24 26 Q 44 18 66 22", fill="none", stroke=WHITE, stroke_width=6),
        circle(84, 12, 9, fill=WHITE, stroke=OUTLINE, stroke_width=2),
        circle(98, 26, 6, fill=WHITE, stroke=OUTLINE, stroke_width=2)])
    write("spaShower", 100, 160, [
        rect(58, 60, 22, 96, rx=10, fill=GREY, stroke=OUTLINE, stroke_width=SW),
        path("M 6 36 Q 6 6 46 6 Q 86 6 86 36 L 86 58 L 6 58 Z", fill=light(GREY, 0.2),
             stroke=OUTLINE, stroke_width=SW),
        rect(2, 54, 88, 16, rx=8, fill=OCEAN, stroke=OUTLINE, stroke_width=2.4)] + [
        circle(14 + 16 * i, 62, 3, fill=WHITE) for i in range(5)])
    write("spaDryer", 160, 120, [
        rect(92, 56, 30, 60, rx=12, fill=dark(CORAL, 0.1), stroke=OUTLINE, stroke_width=SW),
        path("M 26 14 L 118 14 Q 154 14 154 46 Q 154 78 118 78 L 26 78 Z", fill=CORAL,
             stroke=OUTLINE, stroke_width=SW),
        rect(4, 22, 26, 48, rx=8, fill=GREY, stroke=OUTLINE, stroke_width=2.4),
        circle(118, 46, 18, fill=WHITE, stroke=OUTLINE, stroke_width=2.4),
        circle(118, 46, 7, fill=CORAL),
        path("M 46 26 Q 70 20 96 24", fill="none", stroke=WHITE, stroke_width=5)])
    write("spaTowel", 120, 120, [
        rect(8, 20, 104, 88, rx=14, fill=MINT, stroke=OUTLINE, stroke_width=SW),
        rect(8, 20, 104, 30, rx=14, fill=light(MINT, 0.4), stroke=OUTLINE, stroke_width=SW),
        line(14, 80, 106, 80, stroke=WHITE, stroke_width=8),
        line(14, 94, 106, 94, stroke=PINK, stroke_width=6)])
    write("spaTowelOpen", 180, 160, [
        path("M 14 20 Q 90 4 166 20 L 158 146 Q 90 160 22 146 Z", fill=MINT, stroke=OUTLINE,
             stroke_width=SW),
        path("M 24 110 Q 90 124 156 110", fill="none", stroke=WHITE, stroke_width=10),
        path("M 26 128 Q 90 142 154 128", fill="none", stroke=PINK, stroke_width=7),
        path("M 50 40 Q 90 50 130 40", fill="none", stroke=light(MINT, 0.4), stroke_width=8)])


def bubbles():
    # Bottle bubbles are tinted by the game: drawn near white so the tint carries.
    write("spaBubble", 60, 60, [
        circle(30, 30, 26, fill=WHITE, opacity=0.75, stroke=OUTLINE, stroke_width=1.6),
        circle(21, 20, 6, fill=WHITE),
        path("M 38 44 Q 46 38 46 30", fill="none", stroke=WHITE, stroke_width=3)])
    write("spaBubbleRainbow", 80, 80, [
        circle(40, 40, 35, fill=light(SKY, 0.6), opacity=0.7, stroke=OUTLINE, stroke_width=1.6),
        path("M 12 48 Q 18 70 40 74", fill="none", stroke=PINK, stroke_width=5),
        path("M 68 32 Q 64 14 48 8", fill="none", stroke=light(LAVENDER, 0.2), stroke_width=5),
        circle(28, 26, 8, fill=WHITE)])
    write("spaHome", 100, 100, round_home_button())


def main():
    room()
    tub()
    wave("spaWaveBack", light(OCEAN, 0.45), WHITE)
    wave("spaWave", light(OCEAN, 0.15), light(OCEAN, 0.55))
    characters()
    overlays()
    toys()
    tap()
    tools()
    bubbles()


if __name__ == "__main__":
    main()
