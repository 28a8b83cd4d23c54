#!/usr/bin/env python3
"""Writes the drawings of the photo game (PhotoGame) into assets/sprites/.

Run: python3 scripts/art/photo_game.py
The three children are stacked by the scene from a body (photoKidN, 2.0 x 2.4), a face
(photoFaceN, 1.8 x 1.7, its centre 2.0 above the body's), the shared open eyes and mouth
on the face (0.15 above and 0.45 below its centre), eyelids that cover the open eyes for a
blink (photoEyesClosedN, the same box as the open eyes) and two arms (photoArmN, hanging
from a shoulder pivot near their top, 1.05 left and right of the character's centre).
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flat import *  # noqa: F401,F403

SW = 3
BG_W, BG_H = 1778, 1000
GROUND = 640  # the children stand at about y 670 of a background

# Character looks: skin, hair, outfit colour (characters 0 to 2 of the house style).
KIDS = [
    dict(skin=SKIN[0], hair=HAIR_BROWN, cloth=CORAL),
    dict(skin=SKIN[1], hair=HAIR_BLACK, cloth=OCEAN),
    dict(skin=SKIN[2], hair=HAIR_BLACK, cloth=SUN),
]


# ---- faces -------------------------------------------------------------------------------

FW, FH = 180, 170
HEAD = (90, 94, 72, 70)  # cx, cy, rx, ry
EYE_Y = 70               # the eye sprite's centre in face units
EYES_X = (65, 115)


def union(shapes, fill, sw=SW):
    """Overlapping circles drawn as one shape: outlines first, the fills on top."""
    out = [circle(x, y, r + sw / 2, fill=OUTLINE) for x, y, r in shapes]
    out += [circle(x, y, r, fill=fill) for x, y, r in shapes]
    return out


def head(skin):
    cx, cy, rx, ry = HEAD
    out = []
    for s in (-1, 1):
        out.append(circle(cx + s * (rx - 2), cy + 8, 14, fill=skin, stroke=OUTLINE, stroke_width=SW))
        out.append(circle(cx + s * (rx - 2), cy + 8, 6, fill=dark(skin, 0.15)))
    out.append(ellipse(cx, cy, rx, ry, fill=skin, stroke=OUTLINE, stroke_width=SW))
    for s in (-1, 1):
        out.append(ellipse(cx + s * 48, 114, 15, 10, fill=CHEEK, opacity=0.7))
    out.append(path("M 85 104 Q 90 109 95 104", fill="none", stroke=dark(skin, 0.45), stroke_width=2.4))
    return out


def hair_bob(col):
    d = ("M 12 136 Q 2 62 36 28 Q 90 -8 144 28 Q 178 62 168 136 Q 158 142 148 136 "
         "Q 152 92 144 64 Q 132 54 118 58 Q 104 48 90 56 Q 76 48 62 58 Q 48 54 36 64 "
         "Q 28 92 32 136 Q 22 142 12 136 Z")
    return [path(d, fill=col, stroke=OUTLINE, stroke_width=SW),
            path("M 54 24 Q 70 14 90 14", fill="none", stroke=light(col, 0.35), stroke_width=6)]


def hair_curls(col):
    cx, cy, rx, ry = HEAD
    curls = []
    # a ring of curls round the top of the head and a row above the forehead, all clear of the eyes
    for i in range(9):
        a = math.radians(190 + i * 160 / 8)
        curls.append((cx + rx * 0.98 * math.cos(a), cy + ry * math.sin(a) - 4, 18))
    for x, y in ((56, 36), (78, 32), (102, 32), (124, 36)):
        curls.append((x, y, 17))
    out = union(curls, col)
    for x, y, r in curls[::2]:
        out.append(path("M %s %s q 6 -6 12 0" % (fmt(x - 6), fmt(y + 2)), fill="none",
                        stroke=light(col, 0.3), stroke_width=2.4))
    return out


def hair_puffs(col):
    out = []
    for s in (-1, 1):
        x = 90 + s * 62
        out.append(circle(x, 30, 27, fill=col, stroke=OUTLINE, stroke_width=SW))
        out.append(path("M %d 16 Q %d 10 %d 14" % (x - 14, x - 6, x + 2), fill="none",
                        stroke=light(col, 0.3), stroke_width=3))
    cap = "M 22 84 Q 20 30 90 24 Q 160 30 158 84 Q 150 58 120 52 Q 90 64 60 52 Q 30 58 22 84 Z"
    out.append(path(cap, fill=col, stroke=OUTLINE, stroke_width=SW))
    for s in (-1, 1):
        x = 90 + s * 44
        out.append(ellipse(x, 40, 9, 12, fill=SUN, stroke=OUTLINE, stroke_width=2.4,
                           transform="rotate(%d %d 40)" % (s * 35, x)))
    return out


HAIR = [hair_bob, hair_curls, hair_puffs]


def faces():
    for i, k in enumerate(KIDS):
        write("photoFace%d" % i, FW, FH, head(k["skin"]) + HAIR[i](k["hair"]))


def eyes():
    out = []
    for x in (25, 75):
        out.append(ellipse(x, 15, 11, 13, fill=OUTLINE))
        out.append(circle(x + 3.5, 10, 4, fill=WHITE))
    write("photoEyesOpen", 100, 30, out)
    # Eyelids in the child's skin, a little larger than the open eyes so nothing shows through.
    for i, k in enumerate(KIDS):
        out = []
        for x in (25, 75):
            out.append(ellipse(x, 15, 14, 14.5, fill=k["skin"]))
            out.append(path("M %d 14 Q %d 23 %d 14" % (x - 12, x, x + 12), fill="none",
                            stroke=OUTLINE, stroke_width=3))
        write("photoEyesClosed%d" % i, 100, 30, out)


def mouth():
    write("photoMouth", 50, 20, [
        path("M 7 5 Q 25 8 43 5 Q 40 17 25 17 Q 10 17 7 5 Z", fill=mix(CORAL, OUTLINE, 0.3),
             stroke=OUTLINE, stroke_width=2.2),
        ellipse(25, 14, 7, 2.5, fill=PINK)])


# ---- bodies and arms -----------------------------------------------------------------------

BW, BH = 200, 240
TEE2 = light(SUN, 0.6)  # the striped top under the dungarees


def legs(skin, shoe, top=160, trousers=None):
    out = []
    for x in (72, 128):
        if trousers:
            out.append(rect(x - 17, top, 34, 206 - top, rx=10, fill=trousers, stroke=OUTLINE, stroke_width=SW))
            out.append(rect(x - 12, 200, 24, 14, fill=skin, stroke=OUTLINE, stroke_width=SW))
        else:
            out.append(rect(x - 13, top, 26, 214 - top, rx=10, fill=skin, stroke=OUTLINE, stroke_width=SW))
        out.append(path("M %d 236 L %d 224 Q %d 210 %d 212 Q %d 212 %d 224 L %d 236 Z" % (
            x - 22, x - 22, x - 18, x, x + 22, x + 24, x + 24), fill=shoe, stroke=OUTLINE, stroke_width=SW))
        out.append(ellipse(x - 6, 220, 7, 3, fill=WHITE, opacity=0.5))
    return out


def neck(skin):
    return [rect(82, 0, 36, 34, rx=8, fill=skin, stroke=OUTLINE, stroke_width=SW)]


SHOULDERS = "M 6 64 Q 8 30 48 24 L 152 24 Q 192 30 194 64"


def kid0(k):
    c = k["cloth"]
    out = legs(k["skin"], dark(c, 0.3))
    out += neck(k["skin"])
    out.append(path(SHOULDERS + " L 186 110 Q 196 150 198 176 Q 100 190 2 176 Q 4 150 14 110 Z",
                    fill=c, stroke=OUTLINE, stroke_width=SW))
    out.append(path("M 8 160 Q 100 174 192 160", fill="none", stroke=WHITE, stroke_width=7, opacity=0.8))
    out.append(path("M 70 24 Q 100 50 130 24", fill=WHITE, stroke=OUTLINE, stroke_width=SW))
    for y in (76, 104):
        out.append(circle(100, y, 6, fill=WHITE, stroke=OUTLINE, stroke_width=2))
    out.append(path(heart_path(150, 126, 26, 24), fill=PINK, stroke=OUTLINE, stroke_width=2.2))
    return out


def kid1(k):
    c = k["cloth"]
    out = legs(k["skin"], WHITE, top=150)
    out += neck(k["skin"])
    out.append(path("M 24 118 L 176 118 L 184 168 Q 100 178 16 168 Z", fill=dark(c, 0.3),
                    stroke=OUTLINE, stroke_width=SW))
    out.append(line(100, 140, 100, 170, stroke=OUTLINE, stroke_width=2.4))
    out.append(path(SHOULDERS + " L 184 100 Q 188 124 180 134 Q 100 142 20 134 Q 12 124 16 100 Z",
                    fill=c, stroke=OUTLINE, stroke_width=SW))
    out.append(path("M 74 24 Q 100 44 126 24", fill="none", stroke=OUTLINE, stroke_width=SW))
    out.append(path(round_star_path(100, 82, 24, 11), fill=SUN, stroke=OUTLINE, stroke_width=2.2))
    out.append(ellipse(46, 52, 14, 6, fill=WHITE, opacity=0.35))
    return out


def kid2(k):
    c = k["cloth"]
    out = legs(k["skin"], CORAL, top=150, trousers=c)
    out += neck(k["skin"])
    out.append(path(SHOULDERS + " L 186 104 Q 190 130 184 150 Q 100 160 16 150 Q 10 130 14 104 Z",
                    fill=TEE2, stroke=OUTLINE, stroke_width=SW))
    for y in (54, 76):
        out.append(path("M 12 %d L 188 %d" % (y, y), stroke=light(ORANGE, 0.35), stroke_width=6))
    # dungarees: bib, straps with buttons, and a pocket
    out.append(path("M 44 84 L 156 84 L 166 150 Q 178 168 170 176 L 30 176 Q 22 168 34 150 Z",
                    fill=c, stroke=OUTLINE, stroke_width=SW))
    for s in (-1, 1):
        x = 100 + s * 46
        out.append(line(x, 24, x, 88, stroke=OUTLINE, stroke_width=14))
        out.append(line(x, 24, x, 88, stroke=c, stroke_width=8))
        out.append(circle(x, 90, 6, fill=WHITE, stroke=OUTLINE, stroke_width=2))
    out.append(rect(76, 104, 48, 36, rx=10, fill=light(ORANGE, 0.3), stroke=OUTLINE, stroke_width=2.4))
    out.append(path(heart_path(100, 122, 18, 16), fill=WHITE))
    out.append(line(100, 150, 100, 176, stroke=OUTLINE, stroke_width=2.4))
    return out


def bodies():
    for i, (k, fn) in enumerate(zip(KIDS, (kid0, kid1, kid2))):
        write("photoKid%d" % i, BW, BH, fn(k))


def arms():
    # 40 x 140; the shoulder pivot is 14 below the top in the middle
    sleeves = [KIDS[0]["cloth"], KIDS[1]["cloth"], TEE2]
    for i, k in enumerate(KIDS):
        out = [rect(9, 36, 22, 84, rx=11, fill=k["skin"], stroke=OUTLINE, stroke_width=SW),
               circle(20, 119, 17, fill=k["skin"], stroke=OUTLINE, stroke_width=SW),
               path("M 12 112 Q 20 106 28 112", fill="none", stroke=dark(k["skin"], 0.4), stroke_width=2),
               rect(3, 2, 34, 52, rx=16, fill=sleeves[i], stroke=OUTLINE, stroke_width=SW)]
        if i == 2:
            out.append(path("M 7 24 L 33 24", stroke=light(ORANGE, 0.35), stroke_width=6))
        out.append(ellipse(14, 16, 5, 9, fill=WHITE, opacity=0.35))
        write("photoArm%d" % i, 40, 140, out)


# ---- frame, dim layer and buttons ----------------------------------------------------------

def frame():
    W, H = 360, 380
    out = [rect(4, 4, W - 8, H - 8, rx=26, fill=CREAM, stroke=OUTLINE, stroke_width=SW),
           rect(26, 26, W - 52, H - 52, rx=14, fill=light(SKY, 0.35), stroke=OUTLINE, stroke_width=2.4),
           path("M 27 300 Q 120 270 200 292 Q 280 312 333 286 L 333 340 Q 333 354 319 354 L 41 354 Q 27 354 27 340 Z",
                fill=light(MINT, 0.3)),
           circle(300, 68, 20, fill=light(SUN, 0.2))]
    for x, y, a in ((44, 24, -30), (316, 24, 30)):
        out.append(rect(x - 30, y - 10, 60, 20, rx=4, fill=light(SUN, 0.4), opacity=0.9,
                        transform="rotate(%d %d %d)" % (a, x, y)))
    out.append(path(round_star_path(330, 352, 18, 8), fill=SUN, stroke=OUTLINE, stroke_width=2))
    out.append(path(heart_path(30, 352, 28, 26), fill=PINK, stroke=OUTLINE, stroke_width=2))
    write("photoFrame", W, H, out)


def dim():
    write("photoDim", BG_W, BG_H, [rect(0, 0, BG_W, BG_H, fill="#000000")])


def buttons():
    write("photoHomeButton", 100, 100, round_home_button())
    write("photoCameraButton", 130, 130, [
        rect(3, 3, 124, 124, rx=36, fill=CORAL, stroke=OUTLINE, stroke_width=3),
        rect(16, 10, 98, 28, rx=14, fill=WHITE, opacity=0.3),
        rect(50, 30, 30, 16, rx=5, fill=WHITE, stroke=OUTLINE, stroke_width=2.6),
        rect(22, 40, 86, 62, rx=14, fill=WHITE, stroke=OUTLINE, stroke_width=3),
        circle(65, 71, 22, fill=OCEAN, stroke=OUTLINE, stroke_width=3),
        circle(65, 71, 10, fill=dark(OCEAN, 0.4)),
        circle(59, 65, 5, fill=WHITE),
        circle(94, 52, 5, fill=SUN, stroke=OUTLINE, stroke_width=1.6)])
    # the tray behind the background choices; the scene shows it over the picture
    write("photoScroller", 1000, 130, [
        rect(3, 3, 994, 124, rx=40, fill=WHITE, opacity=0.75, stroke=OUTLINE, stroke_width=3),
        rect(30, 12, 940, 14, rx=7, fill=WHITE, opacity=0.6)])


# ---- backgrounds ---------------------------------------------------------------------------

def cloud(cx, cy, s, fill=WHITE, opacity=0.95):
    return [circle(cx + dx * s, cy + dy * s, r * s, fill=fill, opacity=opacity)
            for dx, dy, r in ((-56, 12, 36), (0, -8, 50), (58, 10, 38), (0, 20, 34))]


def sun(cx, cy, r):
    out = []
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(cx + (r + 14) * math.cos(a), cy + (r + 14) * math.sin(a),
                        cx + (r + 40) * math.cos(a), cy + (r + 40) * math.sin(a),
                        stroke=light(SUN, 0.2), stroke_width=12))
    out.append(circle(cx, cy, r, fill=SUN))
    out.append(circle(cx - r * 0.3, cy - r * 0.3, r * 0.25, fill=WHITE, opacity=0.4))
    return out


def tree(x, y, s=1.0):
    return [rect(x - 16 * s, y - 150 * s, 32 * s, 150 * s, rx=12 * s, fill=light(WOOD, 0.15)),
            circle(x, y - 190 * s, 80 * s, fill=light(LEAF, 0.15)),
            circle(x - 50 * s, y - 150 * s, 50 * s, fill=light(LEAF, 0.15)),
            circle(x + 52 * s, y - 156 * s, 54 * s, fill=light(LEAF, 0.15)),
            circle(x - 24 * s, y - 214 * s, 22 * s, fill=light(LEAF, 0.45))]


def flower(x, y, col):
    out = [line(x, y, x, y + 40, stroke=dark(LEAF, 0.1), stroke_width=6)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + 14 * math.cos(a), y + 14 * math.sin(a), 11, fill=col))
    out.append(circle(x, y, 9, fill=SUN))
    return out


def bg_park():
    out = [rect(0, 0, BG_W, BG_H, fill=light(SKY, 0.2))]
    out += sun(1560, 150, 70)
    out += cloud(300, 150, 1.2) + cloud(950, 100, 0.9)
    out.append(path("M 0 560 Q 300 440 620 540 Q 900 620 1200 520 Q 1500 430 1778 540 L 1778 1000 L 0 1000 Z",
                    fill=light(LEAF, 0.5)))
    out += tree(180, 640, 1.2) + tree(1600, 650, 1.1) + tree(560, 560, 0.7) + tree(1260, 560, 0.7)
    out.append(path("M 0 %d Q 889 %d 1778 %d L 1778 1000 L 0 1000 Z" % (GROUND, GROUND - 30, GROUND),
                    fill=light(LEAF, 0.3)))
    out.append(path("M 720 1000 Q 800 800 889 %d Q 980 800 1060 1000 Z" % (GROUND - 14), fill=light(SUN, 0.5)))
    for i, (x, y) in enumerate(((120, 760), (320, 880), (480, 720), (1320, 740), (1480, 880), (1680, 760),
                                (620, 930), (1180, 920))):
        out += flower(x, y, [CORAL, PINK, LAVENDER, WHITE][i % 4])
    for x in (380, 1420):
        for dx, r in ((-40, 40), (0, 54), (44, 42)):
            out.append(circle(x + dx, GROUND + 10, r, fill=dark(LEAF, 0.05)))
    return out


def bg_beach():
    out = [rect(0, 0, BG_W, BG_H, fill=light(SKY, 0.3))]
    out += sun(260, 160, 80)
    out += cloud(900, 130, 1.0) + cloud(1450, 200, 0.8)
    out.append(rect(0, 440, BG_W, 220, fill=OCEAN))
    out.append(rect(0, 440, BG_W, 30, fill=light(OCEAN, 0.3)))
    for y in (510, 580):
        for x in range(40, BG_W, 220):
            out.append(path("M %d %d q 30 -18 60 0 q 30 18 60 0" % (x + (y // 7) % 90, y), fill="none",
                            stroke=light(OCEAN, 0.5), stroke_width=8))
    # sailing boat far out
    out.append(path("M 1320 440 L 1440 440 L 1416 470 L 1344 470 Z", fill=CORAL))
    out.append(polygon([(1384, 436), (1384, 340), (1436, 430)], fill=WHITE))
    out.append(path("M 0 620 Q 400 580 889 610 Q 1400 640 1778 600 L 1778 1000 L 0 1000 Z",
                    fill=light(SUN, 0.55)))
    out.append(path("M 0 620 Q 400 580 889 610 Q 1400 640 1778 600", fill="none",
                    stroke=WHITE, stroke_width=14, opacity=0.8))
    # umbrella and towel
    out.append(line(300, 430, 330, 780, stroke=light(WOOD, 0.2), stroke_width=12))
    cols = [CORAL, WHITE, CORAL, WHITE]
    for i in range(4):
        a0, a1 = math.radians(180 + i * 45), math.radians(180 + (i + 1) * 45)
        out.append(path("M 300 440 L %s %s Q %s %s %s %s Z" % (
            fmt(300 + 190 * math.cos(a0)), fmt(470 + 130 * math.sin(a0)),
            fmt(300 + 200 * math.cos((a0 + a1) / 2)), fmt(440 + 150 * math.sin((a0 + a1) / 2)),
            fmt(300 + 190 * math.cos(a1)), fmt(470 + 130 * math.sin(a1))), fill=cols[i]))
    out.append(polygon([(130, 860), (420, 820), (470, 900), (180, 950)], fill=MINT))
    out.append(polygon([(150, 878), (430, 840), (440, 856), (160, 894)], fill=WHITE, opacity=0.7))
    # ball, bucket, starfish, shells
    out.append(circle(1450, 820, 56, fill=WHITE))
    out.append(path("M 1394 820 A 56 56 0 0 1 1450 764 L 1450 820 Z", fill=CORAL))
    out.append(path("M 1506 820 A 56 56 0 0 1 1450 876 L 1450 820 Z", fill=OCEAN))
    out.append(path("M 1580 800 L 1680 800 L 1664 890 L 1596 890 Z", fill=light(OCEAN, 0.2)))
    out.append(path("M 1592 800 Q 1630 740 1668 800", fill="none", stroke=dark(OCEAN, 0.2), stroke_width=6))
    out.append(path(round_star_path(1180, 900, 40, 18), fill=ORANGE))
    out.append(path(round_star_path(620, 930, 30, 13, rot=-60), fill=CORAL))
    for x, y in ((760, 820), (1040, 860)):
        out.append(path("M %d %d q 24 -46 48 0 Z" % (x - 24, y), fill=PINK))
    return out


def bg_space():
    deep = mix(LAVENDER, OUTLINE, 0.78)
    out = [rect(0, 0, BG_W, BG_H, fill=deep)]
    rnd = random.Random(6)
    for _ in range(70):
        x, y = rnd.uniform(0, BG_W), rnd.uniform(0, 620)
        out.append(circle(x, y, rnd.choice((3, 4, 5)), fill=WHITE, opacity=rnd.choice((0.5, 0.8, 1))))
    for x, y, r in ((420, 120, 24), (1260, 90, 20), (900, 260, 16), (1660, 330, 22), (120, 380, 18)):
        out.append(path(round_star_path(x, y, r, r * 0.45), fill=SUN))
    # ringed planet, small planet, moon
    out.append(ellipse(1450, 190, 150, 34, fill="none", stroke=light(SUN, 0.3), stroke_width=14,
                       transform="rotate(-16 1450 190)"))
    out.append(circle(1450, 190, 90, fill=ORANGE))
    out.append(path("M 1370 150 Q 1450 130 1530 160", fill="none", stroke=light(ORANGE, 0.4), stroke_width=14))
    out.append(path("M 1300 190 A 150 34 0 0 0 1600 190", fill="none", stroke=light(SUN, 0.3),
                    stroke_width=14, transform="rotate(-16 1450 190)"))
    out.append(circle(260, 200, 56, fill=MINT))
    out.append(circle(244, 188, 14, fill=light(MINT, 0.4)))
    out.append(circle(282, 220, 10, fill=dark(MINT, 0.15)))
    # a little rocket
    out.append(group([path("M 0 -70 Q 30 -40 30 20 L -30 20 Q -30 -40 0 -70 Z", fill=WHITE),
                      circle(0, -18, 13, fill=SKY),
                      polygon([(-30, 0), (-52, 34), (-30, 24)], fill=CORAL),
                      polygon([(30, 0), (52, 34), (30, 24)], fill=CORAL),
                      path("M -18 20 Q 0 70 18 20 Z", fill=ORANGE)],
                     transform="translate(720 160) rotate(30)"))
    # the moon's surface the children stand on
    out.append(path("M 0 %d Q 450 %d 889 %d Q 1330 %d 1778 %d L 1778 1000 L 0 1000 Z" % (
        GROUND - 20, GROUND - 80, GROUND - 10, GROUND + 40, GROUND - 40), fill=light(GREY, 0.2)))
    for x, y, rx in ((220, 760, 90), (640, 900, 60), (1240, 780, 70), (1560, 920, 110), (980, 960, 40)):
        out.append(ellipse(x, y, rx, rx * 0.32, fill=dark(GREY, 0.12)))
        out.append(ellipse(x, y - rx * 0.06, rx * 0.8, rx * 0.2, fill=mix(GREY, OUTLINE, 0.2)))
    return out


def bg_castle():
    out = [rect(0, 0, BG_W, BG_H, fill=light(LAVENDER, 0.55))]
    # rainbow
    for i, c in enumerate((CORAL, ORANGE, SUN, LEAF, OCEAN)):
        r = 700 - i * 34
        out.append(path("M %d 700 A %d %d 0 0 1 %d 700" % (889 - r, r, r, 889 + r), fill="none",
                        stroke=light(c, 0.45), stroke_width=34))
    out += cloud(260, 160, 1.1) + cloud(1540, 130, 1.0)
    # castle: towers with cone roofs and flags, a wall with battlements and a gate
    wall = light(PINK, 0.5)
    out.append(rect(560, 400, 658, 260, fill=wall))
    for x in range(560, 1218, 94):
        out.append(rect(x, 364, 52, 40, fill=wall))
    for tx, ty, tw in ((500, 300, 150), (1128, 300, 150), (814, 250, 150)):
        out.append(rect(tx, ty, tw, 660 - ty, fill=light(PINK, 0.3)))
        out.append(polygon([(tx - 20, ty), (tx + tw / 2, ty - 150), (tx + tw + 20, ty)], fill=light(LAVENDER, 0.1)))
        out.append(line(tx + tw / 2, ty - 150, tx + tw / 2, ty - 210, stroke=OUTLINE, stroke_width=5))
        out.append(polygon([(tx + tw / 2, ty - 210), (tx + tw / 2 + 54, ty - 194), (tx + tw / 2, ty - 176)], fill=CORAL))
        out.append(rect(tx + tw / 2 - 22, ty + 50, 44, 70, rx=22, fill=light(OCEAN, 0.4)))
    out.append(path("M 819 660 L 819 520 Q 819 450 889 450 Q 959 450 959 520 L 959 660 Z", fill=light(WOOD, 0.25)))
    for x in (844, 874, 904, 934):
        out.append(line(x, 470, x, 660, stroke=light(WOOD, 0.05), stroke_width=6))
    out.append(path(heart_path(889, 400, 50, 46), fill=CORAL))
    # meadow
    out.append(path("M 0 %d Q 889 %d 1778 %d L 1778 1000 L 0 1000 Z" % (GROUND, GROUND - 40, GROUND),
                    fill=light(LEAF, 0.4)))
    out.append(path("M 780 1000 Q 840 800 889 %d Q 940 800 1000 1000 Z" % (GROUND - 20), fill=light(SUN, 0.55)))
    for i, (x, y) in enumerate(((160, 760), (420, 880), (1360, 760), (1620, 880), (620, 950), (1160, 950))):
        out += flower(x, y, [PINK, LAVENDER, WHITE][i % 3])
    return out


def fish(x, y, s, col, left=False):
    g = [ellipse(0, 0, 52, 32, fill=col),
         polygon([(44, 0), (84, -28), (84, 28)], fill=col),
         circle(-26, -6, 8, fill=WHITE), circle(-28, -6, 4, fill=OUTLINE),
         path("M -6 -24 Q 10 0 -6 24", fill="none", stroke=light(col, 0.4), stroke_width=5)]
    t = "translate(%s %s) scale(%s %s)" % (fmt(x), fmt(y), fmt(-s if left else s), fmt(s))
    return group(g, transform=t)


def seaweed(x, h, col):
    d = "M %d 1000 Q %d %d %d %d Q %d %d %d %d" % (x, x - 40, 1000 - h * 0.3, x, 1000 - h * 0.5,
                                                  x + 40, 1000 - h * 0.75, x, 1000 - h)
    return path(d, fill="none", stroke=col, stroke_width=26)


def bg_sea():
    out = [rect(0, 0, BG_W, BG_H, fill=mix(OCEAN, SKY, 0.35)),
           rect(0, 0, BG_W, 120, fill=light(SKY, 0.1), opacity=0.3),
           rect(0, 0, BG_W, 220, fill=light(SKY, 0.1), opacity=0.25),
           rect(0, 0, BG_W, 320, fill=light(SKY, 0.1), opacity=0.2)]
    for x in range(0, BG_W, 160):
        out.append(polygon([(x + 40, 0), (x + 90, 0), (x + 20, 600), (x - 10, 600)], fill=WHITE, opacity=0.08))
    out.append(path("M 0 %d Q 500 %d 889 %d Q 1300 %d 1778 %d L 1778 1000 L 0 1000 Z" % (
        GROUND + 10, GROUND - 40, GROUND, GROUND + 40, GROUND - 10), fill=light(SUN, 0.45)))
    for x, h, c in ((90, 520, LEAF), (170, 380, MINT), (1600, 560, LEAF), (1690, 400, MINT), (520, 300, LEAF),
                    (1280, 320, MINT)):
        out.append(seaweed(x, h, light(c, 0.1)))
    out.append(fish(380, 260, 1.2, CORAL))
    out.append(fish(1350, 200, 1.0, SUN, left=True))
    out.append(fish(1500, 470, 0.8, LAVENDER))
    out.append(fish(260, 520, 0.7, ORANGE, left=True))
    rnd = random.Random(3)
    for _ in range(22):
        x, y = rnd.uniform(80, BG_W - 80), rnd.uniform(40, 600)
        r = rnd.choice((8, 12, 16))
        out.append(circle(x, y, r, fill="none", stroke=WHITE, stroke_width=4, opacity=0.7))
    out.append(path(round_star_path(400, 880, 48, 22), fill=CORAL))
    out.append(path(round_star_path(1420, 860, 40, 18, rot=-70), fill=ORANGE))
    for x, y in ((700, 930), (1100, 900)):
        out.append(path("M %d %d q 26 -50 52 0 Z" % (x - 26, y), fill=PINK))
    # treasure chest
    out.append(rect(1530, 700, 150, 100, rx=10, fill=WOOD))
    out.append(path("M 1530 710 Q 1605 640 1680 710 Z", fill=light(WOOD, 0.2)))
    out.append(rect(1592, 712, 26, 30, rx=4, fill=SUN))
    return out


def pine(x, y, s):
    out = [rect(x - 14 * s, y - 40 * s, 28 * s, 40 * s, fill=light(WOOD, 0.2))]
    for i, (w, h) in enumerate(((110, 110), (90, 100), (66, 90))):
        ty = y - 40 * s - i * 70 * s
        out.append(polygon([(x - w * s, ty), (x, ty - h * s - 40 * s), (x + w * s, ty)], fill=dark(LEAF, 0.1)))
        out.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            fmt(x - w * 0.45 * s), fmt(ty - h * 0.62 * s), fmt(x - w * 0.2 * s), fmt(ty - h * 0.5 * s),
            fmt(x), fmt(ty - h * 0.62 * s), fmt(x + w * 0.2 * s), fmt(ty - h * 0.5 * s),
            fmt(x + w * 0.45 * s), fmt(ty - h * 0.62 * s)), fill=WHITE))
        out.append(polygon([(x - w * 0.45 * s, ty - h * 0.62 * s), (x, ty - h * s - 40 * s),
                            (x + w * 0.45 * s, ty - h * 0.62 * s)], fill=WHITE))
    return out


def bg_snow():
    out = [rect(0, 0, BG_W, BG_H, fill=light(SKY, 0.45))]
    out += cloud(380, 130, 1.1, fill=WHITE) + cloud(1380, 110, 1.3, fill=WHITE)
    out.append(path("M 0 520 Q 360 380 760 500 Q 1100 600 1400 460 Q 1600 380 1778 440 L 1778 1000 L 0 1000 Z",
                    fill=light(SKY, 0.75)))
    out += pine(150, 660, 1.2) + pine(500, 560, 0.8) + pine(1300, 560, 0.8) + pine(1640, 680, 1.3)
    out.append(path("M 0 %d Q 889 %d 1778 %d L 1778 1000 L 0 1000 Z" % (GROUND, GROUND - 40, GROUND), fill=WHITE))
    for x, y, rx in ((300, 860, 160), (1400, 900, 200)):
        out.append(ellipse(x, y, rx, 26, fill=light(SKY, 0.55)))
    # snowman
    sx = 1420
    out += [circle(sx, 800, 90, fill=WHITE, stroke=light(SKY, 0.1), stroke_width=4),
            circle(sx, 670, 62, fill=WHITE, stroke=light(SKY, 0.1), stroke_width=4),
            rect(sx - 56, 700, 112, 22, rx=11, fill=CORAL),
            rect(sx + 18, 712, 24, 60, rx=10, fill=CORAL),
            circle(sx - 20, 656, 7, fill=OUTLINE), circle(sx + 20, 656, 7, fill=OUTLINE),
            polygon([(sx, 672), (sx + 44, 682), (sx, 688)], fill=ORANGE),
            rect(sx - 46, 590, 92, 24, rx=8, fill=OCEAN),
            path("M %d 596 Q %d 520 %d 596 Z" % (sx - 36, sx, sx + 36), fill=OCEAN),
            circle(sx, 540, 14, fill=WHITE),
            circle(sx, 780, 8, fill=OUTLINE), circle(sx, 820, 8, fill=OUTLINE)]
    rnd = random.Random(9)
    for _ in range(60):
        x, y = rnd.uniform(0, BG_W), rnd.uniform(0, 960)
        out.append(circle(x, y, rnd.choice((5, 7, 9)), fill=WHITE, opacity=0.9))
    return out


def backgrounds():
    for name, fn in (("photoBgPark", bg_park), ("photoBgBeach", bg_beach), ("photoBgSpace", bg_space),
                     ("photoBgCastle", bg_castle), ("photoBgSea", bg_sea), ("photoBgSnow", bg_snow)):
        write(name, BG_W, BG_H, fn())


if __name__ == "__main__":
    faces()
    eyes()
    mouth()
    bodies()
    arms()
    frame()
    dim()
    buttons()
    backgrounds()
