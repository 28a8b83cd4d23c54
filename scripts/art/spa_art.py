#!/usr/bin/env python3
"""Writes the drawings of the bath game (SpaLevel) into assets/sprites/ (style: docs/art.md).

Run: python3 scripts/art/spa_art.py [NAME...]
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
from style import *  # noqa: F401,F403

SW = 3  # the outline of sprites at least one world unit across


def ow(name, k=1.0):
    """The outline width of a sprite (thinner for small ones), or `k` of it for inner details."""
    return outline_width(name) * k

CHEEK = "#ff9fb0"
TILE = "#d9f3ee"
WATER_TOP = light(OCEAN, 0.35)

# Character looks: skin and hair colour (characters 0 to 3 of the house style).
KIDS = [
    dict(skin=SKIN[0], hair=BROWN_HAIR),
    dict(skin=SKIN[1], hair=BLACK_HAIR),
    dict(skin=SKIN[2], hair=BLACK_HAIR),
    dict(skin=SKIN[3], hair=GINGER_HAIR),
]


# ---- room and tub ----------------------------------------------------------------------------

def room():
    W, H = 1778, 1000
    out = [rect(0, 0, W, H, 0, TILE)]
    # the wall's tile joints as one shape
    grid = " ".join("M %d 0 L %d 760" % (x, x) for x in range(120, W, 120))
    grid += " " + " ".join("M 0 %d L %d %d" % (y, W, y) for y in range(120, 760, 120))
    out.append(path(grid, "none", light(MINT, 0.2), 4))
    # a wavy border along the wall and the floor below it
    d = "M 0 500 " + " ".join("Q %d %d %d 500" % (x + 45, 470 if (x // 90) % 2 else 530, x + 90)
                              for x in range(0, W, 90))
    out.append(path(d, "none", light(OCEAN, 0.45), 14))
    out.append(rect(0, 760, W, 240, 0, light(LAVENDER, 0.45)))
    # the floor tiles, two staggered rows, as one shape
    tiles = []
    for x0, y0 in [(x + 4, 764) for x in range(0, W, 160)] + [(x + 84, 884) for x in range(-160, W, 160)]:
        tiles.append("M %d %d h 152 v 112 h -152 Z" % (x0, y0))
    out.append(path(" ".join(tiles), light(LAVENDER, 0.6)))
    out.append(line(0, 760, W, 760, LINE, SW))
    # a round mirror above the tub, shelves behind the tool holders
    out.append(circle(889, 130, 96, light(SKY, 0.3), LINE, SW))
    out.append(path("M 840 95 Q 860 70 890 64", "none", WHITE, 12))
    for x in (129, 1649):
        for y in (340, 540, 740):
            out.append(rect(x - 110, y, 220, 22, 10, WOOD, LINE, SW))
    # a plant and soap bubbles on the wall
    out.append(rect(1460, 660, 90, 100, 14, CORAL, LINE, SW))
    for a, l in ((-40, 120), (-10, 150), (25, 130)):
        x2 = 1505 + l * math.sin(math.radians(a))
        y2 = 660 - l * math.cos(math.radians(a))
        out.append(path("M 1505 660 Q %s %s %s %s" % (num(1505 + (x2 - 1505) * 0.2), num(600),
                                                     num(x2), num(y2)), "none", LEAF, 22))
    for x, y, r in ((300, 120, 26), (360, 70, 14), (1420, 150, 30), (1480, 90, 16), (560, 220, 18),
                    (1230, 240, 20)):
        out.append(circle(x, y, r, WHITE, light(OCEAN, 0.3), 3, 'opacity="' + num(0.7) + '"'))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE))
    save("spaRoom", out)


def tub():
    # The back rim, seen above the water behind the character.
    save("spaTubBack", [
        rect(4, 10, 892, 126, 62, WHITE, LINE, SW),
        rect(40, 40, 820, 70, 34, light(SKY, 0.2)),
        path("M 80 24 Q 450 14 820 24", "none", light(SKY, 0.5), 6)])
    # The front: a round white tub on little feet, with a coral stripe.
    body = "M 10 40 Q 10 18 40 18 L 920 18 Q 950 18 950 40 Q 948 210 800 236 L 160 236 Q 12 210 10 40 Z"
    save("spaTubFront", [
        circle(200, 246, 28, SUN, LINE, SW),
        circle(760, 246, 28, SUN, LINE, SW),
        path(body, WHITE, LINE, SW),
        path("M 40 120 Q 480 150 920 120", "none", CORAL, 18),
        path("M 60 48 Q 480 38 900 48", "none", light(SKY, 0.4), 10),
        ellipse(820, 180, 60, 22, light(SKY, 0.6))])


def wave(name, fill, crest):
    W, H = 1100, 240
    d = "M 0 60 " + " ".join("Q %d %d %d 60" % (x + 55, 20 if (x // 110) % 2 else 100, x + 110)
                             for x in range(0, W, 110)) + " L %d %d L 0 %d Z" % (W, H, H)
    out = [path(d, fill, LINE, SW)]
    for x in range(60, W, 220):
        out.append(path("M %d 90 Q %d 70 %d 90" % (x, x + 30, x + 60), "none", crest, 8))
    for x, y, r in ((150, 52, 16), (420, 40, 12), (700, 56, 18), (930, 44, 12)):
        out.append(circle(x, y, r, WHITE, LINE, 2))
    save(name, out)


# ---- characters -------------------------------------------------------------------------------

HEAD = (120, 122, 100, 98)  # cx, cy, rx, ry in the head's box (240 x 240)


def head(skin):
    cx, cy, rx, ry = HEAD
    out = []
    for s in (-1, 1):
        out.append(circle(cx + s * (rx - 2), cy + 10, 20, skin, LINE, SW))
        out.append(circle(cx + s * (rx - 2), cy + 10, 8, dark(skin, 0.15)))
    out.append(ellipse(cx, cy, rx, ry, skin, LINE, SW))
    for x in (84, 156):
        out.append(ellipse(x, 128, 12, 14, LINE))
        out.append(circle(x + 4, 122, 4.5, WHITE))
    for s in (-1, 1):
        out.append(ellipse(cx + s * 60, 158, 17, 11, CHEEK, None, None, 'opacity="' + num(0.75) + '"'))
    out.append(path("M 120 146 Q 124 152 120 156", "none", dark(skin, 0.4), 2.6))
    out.append(path("M 96 170 Q 120 194 144 170 Q 120 180 96 170 Z", mix(CORAL, LINE, 0.25), LINE, 2.6))
    return out


def body(skin):
    # Neck, shoulders and arms resting in the water; the tub hides everything below y 200.
    out = [rect(142, 0, 56, 70, 18, skin, LINE, SW)]
    for s in (-1, 1):
        x = 170 + s * 120
        arm = "M %d 70 Q %d 60 %d 120 L %d 250 L %d 250 L %d 120 Q %d 90 %d 80 Z" % (
            170 + s * 80, x + s * 10, x + s * 20, x + s * 22, x - s * 26, x - s * 24, x - s * 30, 170 + s * 60)
        out.append(path(arm, skin, LINE, SW))
    out.append(path("M 58 120 Q 58 46 140 46 L 200 46 Q 282 46 282 120 L 268 260 L 72 260 Z", skin, LINE, SW))
    out.append(path("M 150 120 Q 170 132 190 120", "none", dark(skin, 0.25), 3))
    return out


# Hair coordinates: the hair box (280 x 200) is centred 45 above the head's centre, so a point of
# the head box is at (x + 20, y + 25) in the hair box.
def hair_bob(col):
    d = ("M 22 190 Q 6 70 60 38 Q 140 -6 220 38 Q 274 70 258 190 Q 244 198 230 190 "
         "Q 236 130 222 100 Q 200 86 176 94 Q 156 80 140 90 Q 124 80 104 94 Q 80 86 58 100 "
         "Q 44 130 50 190 Q 36 198 22 190 Z")
    return [path(d, col, LINE, SW),
            path("M 84 38 Q 110 24 140 22", "none", light(col, 0.35), 8)]


def hair_cap(col, low=104):
    d = ("M 36 %d Q 30 40 140 30 Q 250 40 244 %d Q 230 80 190 74 Q 140 90 90 74 Q 50 80 36 %d Z"
         % (low, low, low))
    return [path(d, col, LINE, SW),
            path("M 90 46 Q 116 36 146 36", "none", light(col, 0.3), 7)]


def hair_curly(col):
    curls = [(140 + 118 * math.cos(math.radians(a)), 120 + 84 * math.sin(math.radians(a)), 26)
             for a in range(190, 351, 20)]
    out = blob(curls, col, SW)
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
        out.append(path("M %s %s Q %s %s %s %s" % (num(x0 - 40), num(y0), num((x0 + x1) / 2 - 30),
                                                   num((y0 + y1) / 2 - 20), num(x1), num(y1)), "none", LINE, 40))
        out.append(path("M %s %s Q %s %s %s %s" % (num(x0 - 40), num(y0), num((x0 + x1) / 2 - 30),
                                                   num((y0 + y1) / 2 - 20), num(x1), num(y1)), "none", col, 34))
    out.append(path("M 66 150 Q 60 70 170 62 Q 280 70 274 150 Q 250 120 214 118 Q 170 134 126 118 "
                    "Q 90 120 66 150 Z", col, LINE, SW))
    out.append(path("M 120 84 Q 150 72 184 72", "none", light(col, 0.3), 7))
    return out


def characters():
    looks = [hair_bob, hair_curly, hair_cap, hair_cap]
    for i, k in enumerate(KIDS):
        save("spaHead%d" % i, head(k["skin"]))
        save("spaBody%d" % i, body(k["skin"]))
        save("spaHair%d" % i, looks[i](k["hair"]))
        save("spaHairBlown%d" % i, hair_blown(k["hair"]))
    save("spaHairClip", [
        path("M 30 25 L 6 8 Q 2 25 6 42 Z", PINK, LINE, ow("spaHairClip", 0.75)),
        path("M 30 25 L 54 8 Q 58 25 54 42 Z", PINK, LINE, ow("spaHairClip", 0.75)),
        circle(30, 25, 8, CORAL, LINE, ow("spaHairClip", 0.75))])
    curls = [(30 + i * 33, 56 + (8 if i % 2 else -4), 24) for i in range(7)]
    save("spaHairCurls1", blob(curls, BLACK_HAIR, ow("spaHairCurls1", 0.75)) + [
        path("M %s 50 q 8 -8 16 0" % num(x - 8), "none", light(BLACK_HAIR, 0.3), 2.4)
        for x, _, _ in curls[::2]])
    save("spaHairPuff2", [
        circle(50, 50, 44, BLACK_HAIR, LINE, SW),
        path("M 28 30 Q 40 18 56 20", "none", light(BLACK_HAIR, 0.3), 4),
        ellipse(50, 92, 16, 8, SUN, LINE, 2.4)])
    save("spaHairFringe3", [
        path("M 6 10 Q 100 -4 194 10 L 186 40 Q 166 66 150 40 Q 130 66 112 42 Q 92 66 74 42 "
             "Q 52 66 36 40 Q 16 62 6 10 Z", GINGER_HAIR, LINE, ow("spaHairFringe3"))])


# ---- overlays -----------------------------------------------------------------------------------

def overlays():
    save("spaFoam", blob([(30, 46, 20), (54, 34, 24), (76, 48, 18), (50, 58, 18)], WHITE, ow("spaFoam", 0.75))
          + [circle(48, 28, 6, light(SKY, 0.5))])
    save("spaSuds", [
        circle(x, y, r, light(SKY, 0.6), LINE, ow("spaSuds", 0.75), 'opacity="' + num(0.9) + '"')
        for x, y, r in ((28, 44, 20), (60, 30, 16), (70, 56, 18), (44, 64, 10))] + [
        circle(x - 6, y - 6, 4, WHITE) for x, y in ((28, 44), (60, 30), (70, 56))])
    drops = []
    for x, y, s in ((24, 30, 1.0), (58, 22, 0.8), (44, 64, 1.1)):
        d = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            num(x), num(y - 18 * s), num(x + 14 * s), num(y + 2 * s), num(x), num(y + 12 * s),
            num(x - 14 * s), num(y + 2 * s), num(x), num(y - 18 * s))
        drops.append(path(d, light(OCEAN, 0.3), LINE, 2))
        drops.append(circle(x - 3 * s, y + 1, 3, WHITE))
    save("spaDrops", drops)


# ---- toys -------------------------------------------------------------------------------------

def toys():
    ball = [circle(55, 55, 50, WHITE, LINE, SW)]
    for a, col in ((0, CORAL), (120, SUN), (240, OCEAN)):
        ball.append(path("M 55 55 L %s %s A 50 50 0 0 1 %s %s Z" % (
            num(55 + 50 * math.cos(math.radians(a))), num(55 + 50 * math.sin(math.radians(a))),
            num(55 + 50 * math.cos(math.radians(a + 60))), num(55 + 50 * math.sin(math.radians(a + 60)))), col))
    ball += [circle(55, 55, 50, "none", LINE, SW),
             circle(55, 55, 9, WHITE, LINE, 2),
             path("M 28 30 Q 36 20 48 16", "none", WHITE, 6)]
    save("spaBall", ball)
    save("spaGlass", [
        path("M 10 10 L 80 10 L 70 112 L 20 112 Z", light(SKY, 0.4), LINE, ow("spaGlass")),
        path("M 15 44 L 75 44 L 70 108 L 20 108 Z", light(OCEAN, 0.2)),
        path("M 10 10 L 80 10 L 70 112 L 20 112 Z", "none", LINE, ow("spaGlass")),
        line(26, 22, 30, 96, WHITE, 6)])
    save("spaWand", [
        rect(20, 50, 10, 86, 5, LAVENDER, LINE, ow("spaWand", 0.75)),
        circle(25, 26, 20, light(SKY, 0.6), LINE, ow("spaWand", 0.75), 'opacity="' + num(0.8) + '"'),
        circle(25, 26, 14, "none", LAVENDER, 5)])
    save("spaFishCatcher", [
        rect(44, 80, 12, 136, 6, WOOD, LINE, 2),
        ellipse(50, 46, 44, 40, light(MINT, 0.5), LINE, SW),
        path("M 20 30 L 80 62 M 20 62 L 80 30 M 50 8 L 50 84 M 8 46 L 92 46", "none", dark(MINT, 0.2), 2),
        ellipse(50, 46, 44, 40, "none", LEAF, 6)])
    save("spaBubbleMaker", [
        rect(18, 50, 64, 96, 18, PINK, LINE, SW),
        rect(26, 84, 48, 34, 10, WHITE),
        circle(50, 101, 10, light(SKY, 0.3), LINE, 2),
        rect(34, 36, 32, 18, 5, LAVENDER, LINE, 2),
        rect(46, 8, 8, 32, 4, LAVENDER, LINE, 2),
        circle(50, 14, 12, "none", LINE, 5),
        circle(50, 14, 12, "none", LAVENDER, 3)])
    save("spaShip", [
        path("M 6 80 L 154 80 Q 140 124 100 124 L 52 124 Q 18 124 6 80 Z", CORAL, LINE, SW),
        line(18, 96, 142, 96, WHITE, 6),
        rect(76, 12, 8, 70, 3, WOOD, LINE, 2),
        path("M 86 16 L 140 70 L 86 70 Z", SUN, LINE, SW),
        path("M 74 26 L 28 70 L 74 70 Z", WHITE, LINE, SW),
        circle(44, 106, 6, light(SKY, 0.3), LINE, 2),
        circle(116, 106, 6, light(SKY, 0.3), LINE, 2)])
    for n, col in ((1, ORANGE), (2, SUN)):
        save("spaFish%d" % n, [
            polygon([(62, 30), (86, 10), (86, 50)], col, LINE, 2.4),
            ellipse(38, 30, 32, 22, col, LINE, 2.4),
            circle(22, 25, 6, WHITE), circle(21, 25, 3, LINE),
            path("M 40 12 Q 50 30 40 48", "none", light(col, 0.4), 4)])


# ---- tap, tools, holders, bubbles, button -----------------------------------------------------

def tap():
    save("spaTap", [
        rect(84, 30, 36, 86, 10, GREY, LINE, SW),
        path("M 102 36 Q 102 14 70 14 Q 26 14 24 60 L 24 104 L 44 104 L 44 62 Q 46 36 70 36 Z", light(GREY, 0.2), LINE, SW),
        rect(16, 98, 36, 14, 6, GREY, LINE, 2.4),
        path("M 60 22 Q 80 20 92 26", "none", WHITE, 5)])
    save("spaTapHandle", [
        rect(4, 12, 62, 16, 8, CORAL, LINE, ow("spaTapHandle", 0.75)),
        rect(27, 2, 16, 36, 8, CORAL, LINE, ow("spaTapHandle", 0.75)),
        circle(35, 20, 6, WHITE, LINE, ow("spaTapHandle", 0.75))])
    save("spaTapWater", [
        path("M 6 0 L 29 0 Q 32 80 30 160 L 5 160 Q 3 80 6 0 Z", light(OCEAN, 0.4), LINE, ow("spaTapWater", 0.75), 'opacity="' + num(0.9) + '"'),
        line(14, 10, 13, 150, WHITE, 4, extra='opacity="' + num(0.8) + '"')])
    save("spaHintHand", [
        rect(34, 4, 22, 56, 11, SKIN[0], LINE, ow("spaHintHand")),
        path("M 18 52 Q 16 96 46 96 Q 76 96 74 58 L 70 44 Q 60 40 56 50 L 34 50 Q 22 42 18 52 Z", SKIN[0], LINE, ow("spaHintHand")),
        path("M 40 12 Q 44 8 50 12", "none", WHITE, 3)])


def tools():
    save("spaHolder", [
        circle(90, 90, 84, CREAM, LINE, SW),
        circle(90, 90, 66, light(MINT, 0.5)),
        path("M 44 52 Q 66 30 96 28", "none", WHITE, 8)])
    save("spaBubbleBottle", [
        rect(12, 40, 66, 96, 22, LAVENDER, LINE, ow("spaBubbleBottle")),
        rect(30, 18, 30, 26, 6, SUN, LINE, ow("spaBubbleBottle", 0.75)),
        circle(45, 84, 18, light(SKY, 0.5), LINE, ow("spaBubbleBottle", 0.75)),
        circle(40, 79, 5, WHITE),
        circle(60, 12, 9, light(SKY, 0.6), LINE, ow("spaBubbleBottle", 0.75)),
        circle(74, 26, 6, light(SKY, 0.6), LINE, ow("spaBubbleBottle", 0.75))])
    save("spaShampoo", [
        rect(8, 44, 64, 102, 18, ORANGE, LINE, ow("spaShampoo")),
        rect(18, 74, 44, 40, 10, WHITE),
        path("M 40 84 Q 52 96 40 106 Q 28 96 40 84 Z", light(OCEAN, 0.3)),
        rect(24, 22, 32, 26, 6, PINK, LINE, ow("spaShampoo", 0.75)),
        path("M 40 22 L 40 8 L 64 8", "none", LINE, 8),
        path("M 40 22 L 40 8 L 64 8", "none", PINK, 4)])
    save("spaSoap", [
        rect(6, 12, 98, 52, 24, PINK, LINE, ow("spaSoap")),
        path("M 24 26 Q 44 18 66 22", "none", WHITE, 6),
        circle(84, 12, 9, WHITE, LINE, ow("spaSoap", 0.75)),
        circle(98, 26, 6, WHITE, LINE, ow("spaSoap", 0.75))])
    save("spaShower", [
        rect(58, 60, 22, 96, 10, GREY, LINE, SW),
        path("M 6 36 Q 6 6 46 6 Q 86 6 86 36 L 86 58 L 6 58 Z", light(GREY, 0.2), LINE, SW),
        rect(2, 54, 88, 16, 8, OCEAN, LINE, 2.4)] + [
        circle(14 + 16 * i, 62, 3, WHITE) for i in range(5)])
    save("spaDryer", [
        rect(92, 56, 30, 60, 12, dark(CORAL, 0.1), LINE, SW),
        path("M 26 14 L 118 14 Q 154 14 154 46 Q 154 78 118 78 L 26 78 Z", CORAL, LINE, SW),
        rect(4, 22, 26, 48, 8, GREY, LINE, 2.4),
        circle(118, 46, 18, WHITE, LINE, 2.4),
        circle(118, 46, 7, CORAL),
        path("M 46 26 Q 70 20 96 24", "none", WHITE, 5)])
    save("spaTowel", [
        rect(8, 20, 104, 88, 14, MINT, LINE, SW),
        rect(8, 20, 104, 30, 14, light(MINT, 0.4), LINE, SW),
        line(14, 80, 106, 80, WHITE, 8),
        line(14, 94, 106, 94, PINK, 6)])
    save("spaTowelOpen", [
        path("M 14 20 Q 90 4 166 20 L 158 146 Q 90 160 22 146 Z", MINT, LINE, SW),
        path("M 24 110 Q 90 124 156 110", "none", WHITE, 10),
        path("M 26 128 Q 90 142 154 128", "none", PINK, 7),
        path("M 50 40 Q 90 50 130 40", "none", light(MINT, 0.4), 8)])


def bubbles():
    # Bottle bubbles are tinted by the game: drawn near white so the tint carries.
    save("spaBubble", [
        circle(30, 30, 26, WHITE, LINE, ow("spaBubble", 0.75), 'opacity="' + num(0.75) + '"'),
        circle(21, 20, 6, WHITE),
        path("M 38 44 Q 46 38 46 30", "none", WHITE, 3)])
    save("spaBubbleRainbow", [
        circle(40, 40, 35, light(SKY, 0.6), LINE, ow("spaBubbleRainbow", 0.75), 'opacity="' + num(0.7) + '"'),
        path("M 12 48 Q 18 70 40 74", "none", PINK, 5),
        path("M 68 32 Q 64 14 48 8", "none", light(LAVENDER, 0.2), 5),
        circle(28, 26, 8, WHITE)])
    round_button("spaHome", ORANGE, g_house)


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
    write_all(set(sys.argv[1:]))


if __name__ == "__main__":
    main()
