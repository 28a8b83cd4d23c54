#!/usr/bin/env python3
"""The four children of the bedtime and dress-up games (kid0..kid3), one build for all so that
clothes and outfit pieces drawn by those games fit every child. The figure's box is 260 x 460
with the pivot at its centre; the places the scenes put pieces at, in this box (y down):
head (130, 120) r 95, eyes (98, 130) (162, 130), mouth (130, 172), neck (130, 215), torso
x 45..215 y 210..350, hands (30, 335) (230, 335), feet (100, 432) (160, 432).
Run: python3 scripts/art/care_kids.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: F401,F403

HAIR = [BROWN_HAIR, BLACK_HAIR, BLACK_HAIR, GINGER_HAIR]
CLOTHES = [CORAL, OCEAN, SUN, LEAF]
HEAD = (130, 120, 95)
EYES = [(98, 130), (162, 130)]
HANDS = [(30, 335), (230, 335)]
FEET = [(100, 432), (160, 432)]


def hair_back(i, sw):
    cx, cy, r = HEAD
    c = HAIR[i]
    if i == 0:  # the bob reaches below the ears
        return [rect(cx - r - 12, cy - r + 10, 2 * r + 24, r + 70, 40, c, LINE, sw)]
    if i == 1:  # curls all round
        discs = [(cx + dx, cy + dy, 31) for dx, dy in ((-86, -8), (-76, -54), (-42, -80), (0, -86), (42, -80),
                                                       (76, -54), (86, -8))]
        return blob(discs, c, sw)
    if i == 2:  # two puffs
        return blob([(cx - 90, cy - 72, 42), (cx + 90, cy - 72, 42)], c, sw)
    return [ellipse(cx, cy - 12, r + 8, r + 6, c, LINE, sw)]


def hair_front(i, sw):
    """The hair over the top of the head: the head's own outline above, a hairline below."""
    cx, cy, r = HEAD
    c = HAIR[i]
    # where the hairline meets the sides of the head, and how low it dips in the middle
    side, dip = {0: (8, 58), 1: (-18, 48), 2: (-22, 44), 3: (-12, 44)}[i]
    y = cy + side
    x = (r * r - side * side) ** 0.5
    d = "M%s,%s A%s,%s 0 %d 1 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        num(cx - x), num(y), num(r), num(r), 1 if side > 0 else 0, num(cx + x), num(y),
        num(cx + r * 0.55), num(cy - dip - 10), num(cx), num(cy - dip),
        num(cx - r * 0.55), num(cy - dip + (20 if i == 0 else -10)), num(cx - x), num(y))
    out = [path(d, c, LINE, sw * 0.8)]
    if i == 3:  # the ginger fringe: short points along the hairline
        pts = [(cx - 60 + k * 20, cy - dip + 6 + (k % 2) * 12) for k in range(7)]
        out.append(polygon([(cx - 66, cy - dip - 6)] + pts + [(cx + 66, cy - dip - 6)], c, LINE, sw * 0.6))
    out.append(highlight(cx - 40, cy - r + 22, 22, 8, 0.3, -20))
    return out


def face(sw):
    out = []
    for x, y in EYES:
        out += [circle(x, y, 13, LINE), circle(x + 4, y - 5, 4.5, WHITE)]
    out += [ellipse(76, 160, 14, 9, PINK, extra='opacity="0.8"'), ellipse(184, 160, 14, 9, PINK, extra='opacity="0.8"')]
    return out


def kid(i):
    name = "kid%d" % i
    sw = outline_width(name)
    skin, cl = SKIN[i], CLOTHES[i]
    out = hair_back(i, sw)
    # legs and feet
    for x in (82, 138):
        out.append(rect(x, 340, 40, 90, 16, skin, LINE, sw))
    for x, y in FEET:
        out.append(ellipse(x, y, 30, 15, dark(cl, 0.45), LINE, sw))
    # arms, hands
    out.append(path("M60,222 Q30,260 26,330", "none", LINE, 34 + 2 * sw))
    out.append(path("M200,222 Q230,260 234,330", "none", LINE, 34 + 2 * sw))
    out.append(path("M60,222 Q30,260 26,330", "none", cl, 34))
    out.append(path("M200,222 Q230,260 234,330", "none", cl, 34))
    for x, y in HANDS:
        out.append(circle(x, y, 17, skin, LINE, sw))
    # torso: overalls for the ginger child, a tee and shorts for the others
    out.append(rect(45, 208, 170, 145, 40, cl, LINE, sw))
    if i == 3:
        out += [rect(75, 250, 110, 100, 18, dark(cl, 0.2), LINE, sw * 0.7), circle(95, 262, 6, SUN), circle(165, 262, 6, SUN)]
    else:
        out.append(rect(70, 320, 120, 40, 14, dark(cl, 0.25), LINE, sw * 0.7))
    out.append(highlight(88, 232, 26, 9, 0.4))
    # neck and head
    out.append(rect(114, 196, 32, 26, 10, skin, LINE, sw))
    cx, cy, r = HEAD
    out += [circle(cx - r + 2, cy + 12, 16, skin, LINE, sw), circle(cx + r - 2, cy + 12, 16, skin, LINE, sw)]
    out.append(circle(cx, cy, r, skin, LINE, sw))
    out += hair_front(i, sw)
    out += face(sw)
    save(name, out)


def draw():
    for i in range(4):
        kid(i)


if __name__ == "__main__":
    draw()
    write_all(set(sys.argv[1:]) or None)
