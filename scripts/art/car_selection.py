#!/usr/bin/env python3
"""Writes the drawings of the car selection screen (CarSelection) into assets/sprites/.

Run: python3 scripts/art/car_selection.py
Twelve toy cars, each 2.4 x 1.3 world units, wheels resting on the bottom edge of the
box (the top of the belt). Cars on the two right belts (1, 2, 5, 6, 9, 10) drive off to
the right and face right; the others face left.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flat import *  # noqa: F401,F403

W, H = 240, 130
SW = 2.6
GLASS = light(SKY, 0.2)


def wheel(x, r=20, y=None):
    y = H - r - 3 if y is None else y
    return [circle(x, y, r, fill=OUTLINE, stroke=OUTLINE, stroke_width=SW),
            circle(x, y, r * 0.5, fill=GREY, stroke=OUTLINE, stroke_width=2),
            circle(x, y, r * 0.18, fill=WHITE)]


def headlight(x, y):
    return ellipse(x, y, 6, 8, fill=SUN, stroke=OUTLINE, stroke_width=2)


def taillight(x, y):
    return rect(x - 4, y - 6, 8, 12, rx=3, fill=CORAL, stroke=OUTLINE, stroke_width=2)


def shine(x, y, w=22, h=6):
    return ellipse(x, y, w, h, fill=WHITE, opacity=0.45)


def body(d, col):
    return path(d, fill=col, stroke=OUTLINE, stroke_width=SW)


def glass(d):
    return path(d, fill=GLASS, stroke=OUTLINE, stroke_width=2.2)


def sedan(col, roof_sign=False):
    out = [body("M 60 64 L 86 28 Q 90 24 96 24 L 150 24 Q 158 24 162 30 L 190 64 Z", col),
           glass("M 74 62 L 92 34 L 120 34 L 120 62 Z"), glass("M 130 62 L 130 34 L 154 34 L 176 62 Z"),
           body("M 10 100 L 10 78 Q 10 62 30 62 L 200 62 Q 230 64 232 84 L 232 100 Q 232 106 226 106 L 16 106 Q 10 106 10 100 Z", col),
           line(125, 68, 125, 100, stroke=dark(col, 0.35), stroke_width=2),
           rect(134, 74, 14, 4, rx=2, fill=dark(col, 0.35)), rect(84, 74, 14, 4, rx=2, fill=dark(col, 0.35)),
           headlight(224, 78), taillight(14, 76), shine(60, 70)]
    if roof_sign:
        out.insert(0, rect(106, 8, 40, 18, rx=5, fill=WHITE, stroke=OUTLINE, stroke_width=2.2))
        out.insert(1, rect(112, 13, 28, 8, rx=2, fill=OUTLINE))
        out.insert(2, rect(112, 13, 7, 4, fill=WHITE))
        out.insert(3, rect(126, 13, 7, 4, fill=WHITE))
        out.insert(4, rect(119, 17, 7, 4, fill=WHITE))
        out.insert(5, rect(133, 17, 7, 4, fill=WHITE))
        for k, x in enumerate(range(24, 216, 12)):
            out.append(rect(x, 86 + (k % 2) * 6, 12, 6, fill=OUTLINE))
    return out + wheel(58) + wheel(184)


def van(col):
    out = [body("M 12 100 L 12 26 Q 12 12 28 12 L 168 12 Q 180 12 188 22 L 222 62 Q 232 70 232 86 L 232 100 Q 232 106 226 106 L 18 106 Q 12 106 12 100 Z", col),
           glass("M 170 22 L 204 62 L 170 62 Z"),
           glass("M 28 26 L 68 26 L 68 56 L 28 56 Z"), glass("M 80 26 L 120 26 L 120 56 L 80 56 Z"),
           glass("M 132 26 L 158 26 L 158 56 L 132 56 Z"),
           line(164, 22, 164, 100, stroke=dark(col, 0.35), stroke_width=2),
           rect(12, 70, 220, 10, fill=WHITE, opacity=0.7),
           headlight(226, 84), taillight(16, 84), shine(44, 20, 20, 4)]
    return out + wheel(60) + wheel(186)


def jeep(col):
    out = [circle(22, 70, 17, fill=OUTLINE, stroke=OUTLINE, stroke_width=SW), circle(22, 70, 8, fill=GREY),
           path("M 70 58 L 76 22 L 160 22 L 168 58", fill="none", stroke=OUTLINE, stroke_width=9),
           path("M 70 58 L 76 22 L 160 22 L 168 58", fill="none", stroke=dark(col, 0.2), stroke_width=5),
           glass("M 170 58 L 180 28 L 188 28 L 186 58 Z"),
           body("M 18 100 L 18 60 Q 18 54 24 54 L 224 54 Q 232 54 232 62 L 232 100 Q 232 106 226 106 L 24 106 Q 18 106 18 100 Z", col),
           rect(20, 50, 212, 10, rx=4, fill=dark(col, 0.25), stroke=OUTLINE, stroke_width=2),
           rect(212, 66, 18, 26, rx=4, fill=light(GREY, 0.3), stroke=OUTLINE, stroke_width=2),
           headlight(222, 66), taillight(22, 74), shine(70, 72)]
    for x in (216, 222):
        out.append(line(x, 70, x, 88, stroke=OUTLINE, stroke_width=1.6))
    return out + wheel(62, 23) + wheel(184, 23)


def convertible(col):
    out = [glass("M 150 60 L 164 30 L 170 30 L 162 60 Z"),
           rect(88, 44, 26, 22, rx=8, fill=dark(col, 0.35), stroke=OUTLINE, stroke_width=2),
           rect(118, 44, 26, 22, rx=8, fill=dark(col, 0.35), stroke=OUTLINE, stroke_width=2),
           body("M 8 98 L 8 72 Q 8 60 26 60 L 196 60 Q 230 62 234 84 L 234 98 Q 234 106 226 106 L 16 106 Q 8 106 8 98 Z", col),
           path("M 10 80 L 232 80", stroke=WHITE, stroke_width=6, opacity=0.75),
           headlight(226, 76), taillight(14, 74), shine(52, 68)]
    return out + wheel(56) + wheel(186)


def pickup(col):
    out = [body("M 132 64 L 140 26 Q 142 20 150 20 L 180 20 Q 188 20 192 28 L 212 64 Z", col),
           glass("M 148 60 L 154 30 L 180 30 L 196 60 Z"),
           body("M 8 100 L 8 56 Q 8 50 14 50 L 26 50 L 26 64 L 210 64 Q 232 66 232 86 L 232 100 Q 232 106 226 106 L 14 106 Q 8 106 8 100 Z", col),
           rect(26, 58, 104, 8, rx=3, fill=dark(col, 0.3)),
           rect(44, 40, 22, 20, rx=4, fill=light(WOOD, 0.2), stroke=OUTLINE, stroke_width=2),
           rect(72, 44, 20, 16, rx=4, fill=SUN, stroke=OUTLINE, stroke_width=2),
           line(132, 70, 132, 100, stroke=dark(col, 0.35), stroke_width=2),
           headlight(224, 80), taillight(12, 66), shine(64, 80)]
    return out + wheel(58, 22) + wheel(186, 22)


def bus(col):
    out = [body("M 10 100 L 10 22 Q 10 8 26 8 L 206 8 Q 226 8 230 28 L 232 100 Q 232 106 226 106 L 16 106 Q 10 106 10 100 Z", col)]
    for x in (22, 64, 106, 148):
        out.append(glass("M %d 20 L %d 20 L %d 52 L %d 52 Z" % (x, x + 34, x + 34, x)))
    out += [glass("M 192 20 L 214 20 Q 222 20 223 30 L 226 60 L 192 60 Z"),
            rect(10, 64, 222, 8, fill=WHITE, opacity=0.7),
            rect(196, 64, 26, 36, rx=4, fill="none", stroke=dark(col, 0.35), stroke_width=2),
            headlight(226, 88), taillight(14, 88), shine(36, 14, 16, 3)]
    return out + wheel(54) + wheel(172)


def beetle(col):
    out = [body("M 10 100 Q 10 74 30 66 Q 52 14 124 14 Q 192 14 212 62 Q 232 70 232 92 L 232 100 Q 232 106 224 106 L 18 106 Q 10 106 10 100 Z", col),
           glass("M 64 60 Q 76 28 118 26 L 118 60 Z"), glass("M 128 26 Q 170 28 184 60 L 128 60 Z"),
           path("M 20 92 L 224 92", stroke=dark(col, 0.25), stroke_width=2),
           headlight(220, 76), taillight(16, 82), shine(90, 20, 24, 4)]
    return out + wheel(58, 22) + wheel(182, 22)


def racer(col):
    out = [rect(6, 26, 12, 40, rx=3, fill=dark(col, 0.25), stroke=OUTLINE, stroke_width=2),
           rect(2, 22, 44, 12, rx=5, fill=col, stroke=OUTLINE, stroke_width=SW),
           body("M 14 96 L 14 70 Q 14 58 30 56 L 92 52 Q 110 30 140 32 Q 160 34 168 52 L 212 62 Q 236 68 236 90 L 236 96 Q 236 106 226 106 L 22 106 Q 14 106 14 96 Z", col),
           glass("M 104 52 Q 116 38 138 38 Q 152 40 158 52 Z"),
           path("M 18 80 L 232 80", stroke=WHITE, stroke_width=8),
           circle(84, 78, 15, fill=WHITE, stroke=OUTLINE, stroke_width=2),
           circle(84, 78, 6, fill=SUN),
           headlight(228, 76), shine(190, 68, 16, 4)]
    return out + wheel(60, 21) + wheel(190, 21)


def firetruck(col):
    out = [body("M 10 100 L 10 40 Q 10 34 16 34 L 150 34 L 150 100 Z", col),
           body("M 150 100 L 150 20 Q 150 12 160 12 L 196 12 Q 206 12 212 22 L 230 54 Q 234 60 234 70 L 234 100 Q 234 106 228 106 L 16 106 Q 10 106 10 100 Z", col),
           glass("M 168 22 L 196 22 Q 202 22 206 28 L 220 54 L 168 54 Z"),
           rect(160, 2, 22, 12, rx=5, fill=OCEAN, stroke=OUTLINE, stroke_width=2),
           path("M 16 30 L 140 30", stroke=OUTLINE, stroke_width=14),
           path("M 16 30 L 140 30", stroke=light(GREY, 0.4), stroke_width=9)]
    for x in range(30, 140, 18):
        out.append(line(x, 24, x, 36, stroke=OUTLINE, stroke_width=2.4))
    out += [rect(24, 50, 110, 36, rx=6, fill=dark(col, 0.2), stroke=OUTLINE, stroke_width=2),
            line(40, 56, 40, 80, stroke=light(GREY, 0.4), stroke_width=3), line(64, 56, 64, 80, stroke=light(GREY, 0.4), stroke_width=3),
            line(88, 56, 88, 80, stroke=light(GREY, 0.4), stroke_width=3), line(112, 56, 112, 80, stroke=light(GREY, 0.4), stroke_width=3),
            rect(10, 90, 224, 8, fill=WHITE, opacity=0.7),
            headlight(228, 74), taillight(14, 60), shine(190, 18, 10, 3)]
    return out + wheel(52) + wheel(188)


def icecream(col):
    out = [polygon([(86, 26), (104, 26), (95, 50)], fill=light(WOOD, 0.4), stroke=OUTLINE, stroke_width=2),
           circle(95, 20, 13, fill=PINK, stroke=OUTLINE, stroke_width=2),
           circle(92, 8, 3, fill=CORAL),
           body("M 12 100 L 12 36 Q 12 28 20 28 L 166 28 Q 178 28 186 40 L 222 68 Q 232 74 232 88 L 232 100 Q 232 106 226 106 L 18 106 Q 12 106 12 100 Z", col),
           glass("M 170 38 L 204 66 L 170 66 Z"),
           rect(30, 42, 110, 30, rx=6, fill=CREAM, stroke=OUTLINE, stroke_width=2)]
    for i, x in enumerate(range(24, 160, 20)):
        out.append(path("M %d 28 Q %d 40 %d 28" % (x, x + 10, x + 20), fill=[WHITE, PINK][i % 2], stroke=OUTLINE, stroke_width=1.8))
    out += [circle(62, 57, 8, fill=SUN), circle(84, 57, 8, fill=PINK), circle(106, 57, 8, fill=MINT),
            headlight(226, 86), taillight(16, 86), shine(48, 84, 14, 4)]
    return out + wheel(58) + wheel(186)


def police(col):
    out = [rect(104, 12, 16, 12, rx=4, fill=OCEAN, stroke=OUTLINE, stroke_width=2),
           rect(120, 12, 16, 12, rx=4, fill=CORAL, stroke=OUTLINE, stroke_width=2),
           body("M 68 62 L 92 28 Q 96 22 104 22 L 144 22 Q 152 22 158 28 L 188 62 Z", col),
           glass("M 82 60 L 98 32 L 122 32 L 122 60 Z"), glass("M 130 60 L 130 32 L 150 32 L 172 60 Z"),
           body("M 8 98 L 8 76 Q 8 62 26 60 L 200 60 Q 232 64 234 86 L 234 98 Q 234 106 226 106 L 16 106 Q 8 106 8 98 Z", col),
           rect(8, 74, 226, 12, fill=WHITE),
           path(round_star_path(120, 80, 10, 5), fill=SUN, stroke=OUTLINE, stroke_width=1.6),
           headlight(226, 76), taillight(14, 72), shine(56, 68)]
    return out + wheel(58) + wheel(188)


CARS = [
    ("car1", sedan, CORAL),
    ("car2", van, OCEAN),
    ("car3", lambda c: sedan(c, roof_sign=True), SUN),
    ("car4", jeep, LEAF),
    ("car5", convertible, LAVENDER),
    ("car6", pickup, ORANGE),
    ("car7", bus, MINT),
    ("car8", beetle, PINK),
    ("car9", racer, dark(OCEAN, 0.35)),
    ("car10", firetruck, dark(CORAL, 0.12)),
    ("car11", icecream, dark(MINT, 0.25)),
    ("car12", police, dark(LAVENDER, 0.2)),
]


def cars():
    for i, (name, fn, col) in enumerate(CARS):
        faces_right = (i % 4) in (0, 1)
        parts = fn(col)
        if not faces_right:
            parts = [group(parts, transform="translate(%d 0) scale(-1 1)" % W)]
        write(name, W, H, parts)


def belt_parts():
    # belt: a dark rubber band with a lighter running surface
    write("carBelt", 760, 70, [
        rect(3, 6, 754, 58, rx=29, fill=mix(GREY, OUTLINE, 0.55), stroke=OUTLINE, stroke_width=2.2),
        rect(16, 12, 728, 12, rx=6, fill=mix(GREY, OUTLINE, 0.25)),
        rect(30, 14, 120, 5, rx=2.5, fill=WHITE, opacity=0.3)])
    write("carBeltStripe", 12, 50, [rect(2, 5, 8, 40, rx=4, fill=light(GREY, 0.3), stroke=OUTLINE, stroke_width=1.2)])
    # roller: a wheel with spokes, so that its turning shows
    out = [circle(25, 25, 22, fill=light(GREY, 0.2), stroke=OUTLINE, stroke_width=1.8),
           circle(25, 25, 15, fill=GREY, stroke=OUTLINE, stroke_width=1.4)]
    for a in (0, 60, 120):
        r = math.radians(a)
        out.append(line(25 - 15 * math.cos(r), 25 - 15 * math.sin(r), 25 + 15 * math.cos(r), 25 + 15 * math.sin(r),
                        stroke=OUTLINE, stroke_width=2.2))
    out.append(circle(25, 25, 5, fill=SUN, stroke=OUTLINE, stroke_width=1.4))
    write("carRoller", 50, 50, out)


def buttons():
    write("carHomeButton", 100, 100, round_home_button())
    # arrow button: the scene writes the arrow on it
    write("carArrowButton", 130, 110, [
        rect(3, 3, 124, 104, rx=36, fill=OCEAN, stroke=OUTLINE, stroke_width=3),
        rect(14, 10, 102, 30, rx=15, fill=WHITE, opacity=0.3),
        rect(22, 26, 86, 62, rx=28, fill=dark(OCEAN, 0.18))])
    # page mark: the scene writes the page number on it
    write("carPageMark", 110, 110, [
        circle(55, 55, 52, fill=SUN, stroke=OUTLINE, stroke_width=3),
        circle(55, 55, 40, fill=WHITE, stroke=OUTLINE, stroke_width=2.4),
        ellipse(40, 32, 10, 5, fill=WHITE, opacity=0.6, transform="rotate(-30 40 32)")])


def background():
    W_, H_ = 1778, 1000
    out = [rect(0, 0, W_, H_, fill=light(SKY, 0.15))]
    # soft clouds
    for cx, cy, s in ((240, 120, 1.0), (1480, 90, 1.2), (860, 200, 0.8)):
        for dx, dy, r in ((-50, 10, 34), (0, -8, 46), (52, 8, 36)):
            out.append(circle(cx + dx * s, cy + dy * s, r * s, fill=WHITE, opacity=0.9))
    # rolling hills far away
    out.append(path("M 0 520 Q 300 400 640 500 Q 980 600 1300 470 Q 1560 380 1778 470 L 1778 1000 L 0 1000 Z",
                    fill=light(MINT, 0.35)))
    # the garage: a big friendly building in the middle
    gx0, gx1, gy = 640, 1138, 330
    out.append(rect(gx0, gy, gx1 - gx0, 620, fill=light(CORAL, 0.55)))
    out.append(polygon([(gx0 - 50, gy + 10), (889, gy - 120), (gx1 + 50, gy + 10)], fill=light(CORAL, 0.25)))
    out.append(rect(gx0 + 90, gy + 120, gx1 - gx0 - 180, 460, rx=30, fill=light(GREY, 0.55)))
    for y in range(gy + 150, gy + 560, 46):
        out.append(line(gx0 + 100, y, gx1 - 100, y, stroke=light(GREY, 0.2), stroke_width=6))
    out.append(circle(889, gy - 30, 44, fill=light(SUN, 0.3)))
    out.append(path(round_star_path(889, gy - 30, 28, 13), fill=WHITE, opacity=0.85))
    # trees on both sides
    for tx in (90, 560, 1220, 1700):
        out.append(rect(tx - 12, 380, 24, 160, rx=10, fill=light(WOOD, 0.4)))
        out.append(circle(tx, 360, 70, fill=light(LEAF, 0.45)))
    # road along the bottom, with a dashed middle line
    out.append(rect(0, 880, W_, 120, fill=light(GREY, 0.25)))
    out.append(rect(0, 870, W_, 14, fill=WHITE))
    for x in range(20, W_, 120):
        out.append(rect(x, 936, 60, 10, rx=5, fill=WHITE))
    write("carBackground", W_, H_, out)


if __name__ == "__main__":
    cars()
    belt_parts()
    buttons()
    background()
