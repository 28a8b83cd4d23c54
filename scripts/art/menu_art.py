#!/usr/bin/env python3
"""Drawings of the main menu (scenes/MainPage.scene.json) and of the catalogue's generic sprites.

Writes assets/sprites/NAME.svg for each, in the house style of docs/art.md: the view box is the
catalogue size times 100, soft #4a3b52 outlines with round joins, the small warm palette, no text.
Run from anywhere:  python3 scripts/art/menu_art.py  (the output is committed with the script).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402,F401,F403

# ---- activity pictures, drawn in a 100 x 100 box; `s` is the outline width in that box

def pic_diaper(s, colour=SKY, pattern="stars"):
    out = [path("M14,30 Q50,22 86,30 L82,52 Q74,80 50,82 Q26,80 18,52 Z", colour, LINE, s)]
    out.append(path("M14,30 Q50,22 86,30 L85,38 Q50,31 15,38 Z", WHITE, LINE, s))  # waistband
    out.append(rect(8, 32, 14, 12, 5, SUN, LINE, s))  # tabs
    out.append(rect(78, 32, 14, 12, 5, SUN, LINE, s))
    if pattern == "stars":
        for x, y, r in ((36, 52, 6), (62, 54, 6), (50, 68, 5)):
            out.append(polygon(star_points(x, y, r, r * 0.45), WHITE))
    else:
        for x, y, r in ((36, 51, 5), (63, 51, 5), (50, 66, 4.5)):
            out.append(path(heart_path(x, y, r), WHITE))
    out.append(highlight(34, 44, 10, 4, 0.4, -8))
    return out


def pic_bed(s):
    out = [circle(78, 20, 9, SUN, LINE, s), circle(83, 16, 7.5, light(LAVENDER, 0.3))]  # moon
    out.append(rect(10, 30, 16, 56, 7, WOOD, LINE, s))  # headboard
    out.append(rect(80, 56, 12, 30, 5, WOOD, LINE, s))  # footboard
    out.append(rect(14, 58, 76, 16, 6, WHITE, LINE, s))  # mattress
    out.append(ellipse(34, 52, 12, 8, WHITE, LINE, s))  # pillow
    out.append(path("M42,50 Q66,44 86,52 L86,70 Q64,74 42,70 Z", LAVENDER, LINE, s))  # blanket
    out.append(highlight(58, 53, 10, 3, 0.45, -6))
    return out


def pic_bath(s):
    out = blob([(26, 44, 10), (40, 38, 12), (56, 40, 11), (70, 44, 10)], WHITE, s * 0.8)
    out.append(path("M22,40 Q24,30 32,33", "none", LINE, s * 0.8))
    out.append(ellipse(62, 34, 7, 6, SUN, LINE, s))  # duck
    out.append(circle(70, 27, 5, SUN, LINE, s))
    out.append(path("M74,27 L79,28 L74,30 Z", ORANGE, LINE, s * 0.6))
    out.append(circle(71, 26, 1.2, LINE))
    out.append(rect(8, 46, 84, 9, 4.5, OCEAN, LINE, s))  # rim
    out.append(path("M13,55 H87 V60 Q87,80 66,80 H34 Q13,80 13,60 Z", WHITE, LINE, s))
    out.append(rect(24, 79, 8, 8, 3, WOOD, LINE, s))
    out.append(rect(68, 79, 8, 8, 3, WOOD, LINE, s))
    out.append(highlight(30, 64, 9, 3.5, 0.9))
    return out


def pic_toilet(s):
    out = [rect(54, 16, 30, 36, 7, WHITE, LINE, s)]  # tank
    out.append(rect(60, 10, 18, 8, 3, light(OCEAN, 0.3), LINE, s))  # flush button
    out.append(path("M18,52 H84 Q84,72 62,76 L64,90 H36 L38,76 Q18,72 18,52 Z", WHITE, LINE, s))  # bowl
    out.append(ellipse(46, 52, 30, 8, light(OCEAN, 0.35), LINE, s))  # seat
    out.append(ellipse(46, 52, 18, 4, mix(OCEAN, LINE, 0.2)))
    out.append(highlight(34, 66, 6, 3, 0.6))
    return out


def pic_toothbrush(s):
    out = [group([
        rect(14, 44, 56, 12, 6, CORAL, LINE, s),  # handle
        rect(62, 46, 28, 8, 4, CORAL, LINE, s),
        rect(66, 30, 22, 16, 4, WHITE, LINE, s),  # bristles
        line(72, 32, 72, 44, light(OCEAN, 0.2), s * 0.7),
        line(78, 32, 78, 44, light(OCEAN, 0.2), s * 0.7),
        line(84, 32, 84, 44, light(OCEAN, 0.2), s * 0.7),
        highlight(30, 47, 10, 2, 0.5),
    ], "rotate(-28 50 50)")]
    out += blob([(70, 24, 7), (78, 20, 6), (84, 25, 5)], MINT, s * 0.8)  # paste
    out.append(path("M20,76 Q30,70 36,76 Q42,84 50,78", "none", OCEAN, s))  # a rinse splash
    out.append(circle(58, 78, 3, OCEAN))
    out.append(circle(28, 86, 2.5, OCEAN))
    return out


def pic_food(s):
    out = [path("M40,30 Q34,22 40,14", "none", GREY, s), path("M54,30 Q48,22 54,14", "none", GREY, s)]  # steam
    out.append(rect(62, 12, 8, 40, 4, GREY, LINE, s))  # spoon handle
    out.append(ellipse(66, 46, 9, 11, GREY, LINE, s))
    out.append(ellipse(50, 50, 38, 9, CREAM, LINE, s))  # porridge
    out.append(circle(38, 48, 4, CORAL, LINE, s * 0.7))  # berries
    out.append(circle(48, 46, 4, CORAL, LINE, s * 0.7))
    out.append(circle(58, 49, 4, LAVENDER, LINE, s * 0.7))
    out.append(path("M12,50 H88 Q86,82 50,84 Q14,82 12,50 Z", CORAL, LINE, s))  # bowl
    out.append(path("M20,60 H80", "none", WHITE, s * 1.6))
    out.append(highlight(28, 70, 7, 3, 0.5, 20))
    return out


def pic_dress(s):
    out = [path("M40,14 Q50,22 60,14", "none", LINE, s)]  # neckline
    out.append(path("M36,14 L30,20 L34,46 L20,84 Q50,92 80,84 L66,46 L70,20 L64,14 Q50,26 36,14 Z", PINK, LINE, s))
    out.append(path("M24,76 Q30,84 36,78 Q43,86 50,79 Q57,86 64,78 Q70,84 76,76", "none", LINE, s * 0.8))
    out.append(rect(32, 42, 36, 8, 4, LAVENDER, LINE, s))  # sash
    out.append(path("M50,46 L41,39 L41,53 Z", LAVENDER, LINE, s))  # bow
    out.append(path("M50,46 L59,39 L59,53 Z", LAVENDER, LINE, s))
    out.append(circle(50, 46, 3, LAVENDER, LINE, s))
    for x, y in ((36, 64), (52, 70), (64, 62), (44, 30)):
        out.append(circle(x, y, 2.5, WHITE))
    out.append(highlight(40, 26, 4, 7, 0.45))
    return out


def pic_doctor(s):
    out = [path("M36,30 V22 Q36,16 42,16 H58 Q64,16 64,22 V30", "none", LINE, s * 2.2)]  # handle
    out.append(path("M36,30 V22 Q36,16 42,16 H58 Q64,16 64,22 V30", "none", WOOD, s))
    out.append(rect(12, 28, 76, 56, 12, WHITE, LINE, s))
    out.append(rect(12, 28, 76, 12, 6, light(CORAL, 0.55), LINE, s))
    out.append(path("M44,46 H56 V56 H66 V68 H56 V78 H44 V68 H34 V56 H44 Z", CORAL, LINE, s))  # cross
    out.append(highlight(26, 52, 5, 12, 0.0))
    return out


def letter_block(x, y, size, colour, strokes, s, tilt=0):
    body = [rect(x, y, size, size, size * 0.18, colour, LINE, s)]
    body += [path(d, "none", WHITE, s * 2.2) for d in strokes(x, y, size)]
    body.append(highlight(x + size * 0.26, y + size * 0.2, size * 0.14, size * 0.06, 0.45))
    cx, cy = x + size / 2, y + size / 2
    return group(body, "rotate(%s %s %s)" % (num(tilt), num(cx), num(cy)) if tilt else None)


def pic_letters(s):
    def a(x, y, k):
        return ["M%s,%s L%s,%s L%s,%s" % tuple(num(v) for v in (x + k * .28, y + k * .78, x + k * .5, y + k * .22, x + k * .72, y + k * .78)),
                "M%s,%s H%s" % tuple(num(v) for v in (x + k * .37, y + k * .58, x + k * .63))]

    def b(x, y, k):
        return ["M%s,%s V%s H%s Q%s,%s %s,%s Q%s,%s %s,%s H%s" % tuple(num(v) for v in (
            x + k * .32, y + k * .22, y + k * .78, x + k * .52, x + k * .74, y + k * .78, x + k * .72, y + k * .62,
            x + k * .70, y + k * .5, x + k * .48, y + k * .5, x + k * .32)),
            "M%s,%s H%s Q%s,%s %s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
                x + k * .32, y + k * .22, x + k * .5, x + k * .68, y + k * .22, x + k * .66, y + k * .37,
                x + k * .64, y + k * .5, x + k * .48, y + k * .5))]

    def c(x, y, k):
        return ["M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
            x + k * .72, y + k * .3, x + k * .62, y + k * .2, x + k * .5, y + k * .22,
            x + k * .28, y + k * .26, x + k * .28, y + k * .5, x + k * .28, y + k * .76, x + k * .5, y + k * .78,
            x + k * .62, y + k * .8, x + k * .72, y + k * .7))]
    return [letter_block(10, 50, 38, CORAL, a, s, -6), letter_block(52, 50, 38, OCEAN, b, s, 5),
            letter_block(31, 12, 38, SUN, c, s, 3)]


def pic_hide_seek(s):
    out = [path("M30,44 Q30,16 50,16 Q70,16 70,44 Z", SKIN[0], LINE, s)]  # a head behind the bush
    out.append(path("M28,40 Q28,12 50,12 Q72,12 72,40 Q66,24 50,26 Q34,24 28,40 Z", BROWN_HAIR, LINE, s))
    out.append(ellipse(42, 38, 4, 5, LINE))
    out.append(ellipse(58, 38, 4, 5, LINE))
    out.append(circle(43.3, 36.3, 1.4, WHITE))
    out.append(circle(59.3, 36.3, 1.4, WHITE))
    out += blob([(20, 64, 14), (36, 54, 16), (52, 50, 16), (68, 54, 16), (82, 64, 13), (50, 70, 18), (28, 72, 12), (74, 72, 12)], LEAF, s)
    for x, y in ((30, 60), (58, 62), (74, 66), (44, 74)):
        out.append(path("M%s,%s q4,-4 8,0" % (num(x), num(y)), "none", dark(LEAF, 0.3), s * 0.8))
    out.append(circle(24, 58, 3, PINK))
    out.append(circle(66, 52, 3, SUN))
    return out


def pic_cake(s):
    out = [rect(47, 12, 6, 16, 3, LAVENDER, LINE, s)]  # candle
    out.append(path("M50,2 Q56,8 50,12 Q44,8 50,2 Z", SUN, LINE, s * 0.8))
    out.append(rect(22, 28, 56, 22, 8, PINK, LINE, s))  # top tier
    out.append(rect(12, 48, 76, 34, 10, CREAM, LINE, s))  # bottom tier
    out.append(path("M12,58 Q12,48 22,48 H78 Q88,48 88,58 Q82,66 76,58 Q70,68 62,58 Q56,68 50,58 Q44,68 38,58 Q32,68 26,58 Q18,66 12,58 Z", PINK, LINE, s))
    out.append(circle(36, 28, 4.5, CORAL, LINE, s * 0.8))
    out.append(circle(64, 28, 4.5, CORAL, LINE, s * 0.8))
    out.append(rect(8, 80, 84, 8, 4, WHITE, LINE, s))  # plate
    out.append(highlight(32, 34, 6, 2.5, 0.5))
    return out


PICTURES = {
    "Diaper": (lambda s: pic_diaper(s, SKY, "stars"), SKY),
    "Diaper2": (lambda s: pic_diaper(s, PINK, "hearts"), PINK),
    "Sleep": (pic_bed, LAVENDER),
    "Spa": (pic_bath, MINT),
    "Washroom": (pic_toilet, SKY),
    "Brush": (pic_toothbrush, MINT),
    "Eating": (pic_food, ORANGE),
    "DressUp": (pic_dress, LAVENDER),
    "Checkup": (pic_doctor, CORAL),
    "Learning": (pic_letters, SUN),
    "HideSeek": (pic_hide_seek, LEAF),
    "Cake": (pic_cake, PINK),
}


def activity_button(name, key):
    """A rounded square in a light tint of the activity's colour with its picture."""
    w, h = view_box(name)
    sw = outline_width(name)
    draw, colour = PICTURES[key]
    inset = sw / 2 + 1
    r = w * 0.2
    body = [rect(inset, inset, w - 2 * inset, h - 2 * inset, r, light(colour, 0.8))]
    body += frame(inset + w * 0.03, inset + w * 0.03, w - 2 * inset - w * 0.06, h - 2 * inset - w * 0.06, r - w * 0.03,
                  light(colour, 0.55), w * 0.06)
    body += frame(inset, inset, w - 2 * inset, h - 2 * inset, r, LINE, sw)
    k = (w - 2 * inset) * 0.84 / 100.0
    off = (w - 100 * k) / 2
    body.append(group(draw(sw / k), "translate(%s %s) scale(%s)" % (num(off), num(off + h * 0.01), num(k))))
    save(name, body)


# ---- characters: a head about 1.1 times the body's width, big eyes, pink cheeks, small smile

CHARACTERS = [
    dict(skin=SKIN[0], hair=BROWN_HAIR, style="bob", clothes=CORAL),
    dict(skin=SKIN[1], hair=BLACK_HAIR, style="curls", clothes=OCEAN),
    dict(skin=SKIN[2], hair=BLACK_HAIR, style="puffs", clothes=SUN),
    dict(skin=SKIN[3], hair=GINGER_HAIR, style="fringe", clothes=LEAF),
]


def character(i, w, h, sw, mouth=True):
    """Child i standing in an 80 x 110 box scaled to w x h; without `mouth` the face has no smile
    (scenes that lay their own lips over it)."""
    c = CHARACTERS[i]
    k = w / 80.0
    cx, hy, hr = 40, 36, 25  # head centre and radius (in an 80 x 110 box)
    bw = 2 * hr / 1.1
    skin, hair, clothes = c["skin"], c["hair"], c["clothes"]
    out = []
    # hair behind the head
    if c["style"] == "bob":
        out.append(path("M13,40 Q12,9 40,9 Q68,9 67,40 L68,62 Q40,68 12,62 Z", hair, LINE, sw))
    elif c["style"] == "curls":
        out += blob([(18, 30, 9), (24, 18, 10), (40, 12, 11), (56, 18, 10), (62, 30, 9), (16, 42, 7), (64, 42, 7)], hair, sw)
    elif c["style"] == "puffs":
        out.append(circle(15, 20, 11, hair, LINE, sw))
        out.append(circle(65, 20, 11, hair, LINE, sw))
        out.append(circle(15, 20, 4, SUN, LINE, sw * 0.8))
        out.append(circle(65, 20, 4, SUN, LINE, sw * 0.8))
    # legs and shoes
    out.append(rect(cx - 12, 90, 9, 12, 4, skin, LINE, sw))
    out.append(rect(cx + 3, 90, 9, 12, 4, skin, LINE, sw))
    out.append(ellipse(cx - 9, 104, 8, 4.5, dark(clothes, 0.3), LINE, sw))
    out.append(ellipse(cx + 9, 104, 8, 4.5, dark(clothes, 0.3), LINE, sw))
    # arms behind the body
    out.append(rect(cx - bw / 2 - 7, 62, 10, 24, 5, clothes, LINE, sw))
    out.append(rect(cx + bw / 2 - 3, 62, 10, 24, 5, clothes, LINE, sw))
    out.append(circle(cx - bw / 2 - 2, 87, 5, skin, LINE, sw))
    out.append(circle(cx + bw / 2 + 2, 87, 5, skin, LINE, sw))
    # body
    if i in (0, 2):  # a dress
        out.append(path("M%s,60 Q%s,56 %s,60 L%s,93 Q%s,97 %s,93 Z" % tuple(num(v) for v in (
            cx - bw / 2 + 3, cx, cx + bw / 2 - 3, cx + bw / 2 + 3, cx, cx - bw / 2 - 3)), clothes, LINE, sw))
        out.append(path("M%s,86 Q%s,90 %s,86" % (num(cx - bw / 2), num(cx), num(cx + bw / 2)), "none", light(clothes, 0.5), sw))
    else:  # a top and trousers / overalls
        out.append(rect(cx - bw / 2 + 2, 78, bw - 4, 16, 5, dark(clothes, 0.2) if i == 1 else clothes, LINE, sw))
        out.append(rect(cx - bw / 2, 58, bw, 28, 9, clothes if i == 1 else light(SUN, 0.3), LINE, sw))
        if i == 3:  # overall bib and straps
            out.append(rect(cx - 10, 66, 20, 22, 4, clothes, LINE, sw))
            out.append(line(cx - 8, 67, cx - 14, 59, clothes, sw * 2))
            out.append(line(cx + 8, 67, cx + 14, 59, clothes, sw * 2))
            out.append(circle(cx, 74, 2, WHITE))
        else:
            out.append(polygon(star_points(cx, 71, 6, 2.8), WHITE))
    out.append(highlight(cx - 9, 66, 4, 2, 0.45))
    # head
    out.append(rect(cx - 5, 56, 10, 6, 2, skin))
    out.append(circle(cx - hr + 1, hy + 3, 4.5, skin, LINE, sw))  # ears
    out.append(circle(cx + hr - 1, hy + 3, 4.5, skin, LINE, sw))
    out.append(circle(cx, hy, hr, skin, LINE, sw))
    # hair over the forehead
    if c["style"] == "bob":
        out.append(path("M16,36 Q14,10 40,10 Q66,10 64,36 Q56,24 44,24 Q46,30 38,30 Q30,24 16,36 Z", hair, LINE, sw))
    elif c["style"] == "curls":
        out += blob([(22, 26, 7), (32, 19, 8), (44, 17, 8), (55, 21, 7.5), (60, 29, 6)], hair, sw)
    elif c["style"] == "puffs":
        out.append(path("M16,34 Q16,11 40,11 Q64,11 64,34 Q52,20 40,21 Q28,20 16,34 Z", hair, LINE, sw))
    else:
        out.append(path("M15,38 Q12,10 40,10 Q68,10 65,38 L60,28 L55,32 L50,26 L44,31 L38,26 L32,31 L26,26 L20,32 Z", hair, LINE, sw))
    # face
    for ex in (cx - 9, cx + 9):
        out.append(ellipse(ex, hy + 4, 4, 5, LINE))
        out.append(circle(ex + 1.4, hy + 2.2, 1.5, WHITE))
    out.append(ellipse(cx - 16, hy + 12, 4.5, 3, PINK, extra='opacity="0.8"'))
    out.append(ellipse(cx + 16, hy + 12, 4.5, 3, PINK, extra='opacity="0.8"'))
    if mouth:
        out.append(path("M%s,%s Q%s,%s %s,%s" % (num(cx - 5), num(hy + 14), num(cx), num(hy + 19), num(cx + 5), num(hy + 14)),
                        "none", LINE, sw))
    out.append(highlight(cx - 11, hy - 12, 6, 3, 0.35, -25))
    return group(out, "scale(%s %s)" % (num(k), num(h / 110.0))) if (k != 1 or h != 110) else group(out)


def characters():
    for i in range(4):
        name = "menuCharacter%d" % i
        w, h = view_box(name)
        save(name, [character(i, w, h, outline_width(name))])


# ---- panels and cards

def bunting(w, y, n, colours, s, sag=18, size=34):
    out = [path("M%s,%s Q%s,%s %s,%s" % (num(w * 0.08), num(y), num(w / 2), num(y + sag * 2), num(w * 0.92), num(y)), "none", LINE, s)]
    for i in range(n):
        t = (i + 0.5) / n
        x = w * 0.08 + (w * 0.84) * t
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        out.append(polygon([(x - size / 2, yy), (x + size / 2, yy), (x, yy + size * 1.05)], colours[i % len(colours)], LINE, s))
    return out


def panel(name, rim, flags=None, fill=CREAM):
    w, h = view_box(name)
    sw = outline_width(name)
    inset = sw / 2 + 1
    r = min(w, h) * 0.09
    border = min(w, h) * 0.035
    body = framed_rect(inset, inset, w - 2 * inset, h - 2 * inset, r, fill, sw, rim, border)
    body.append(highlight(inset + r * 1.4, inset + border * 0.5, r * 0.9, border * 0.22, 0.5))
    if flags:
        body += bunting(w, inset + border + 12, flags, [CORAL, SUN, MINT, OCEAN, LAVENDER, PINK], sw)
    save(name, body)


def card(name, fill, inner, floor, lock=False):
    w, h = view_box(name)
    sw = outline_width(name)
    inset = sw / 2 + 1
    band = 14 - inset
    body = [rect(inset, inset, w - 2 * inset, h - 2 * inset, 26, inner),
            path("M14,%s Q%s,%s %s,%s V%s Q%s,%s %s,%s H%s Q14,%s 14,%s Z" % tuple(num(v) for v in (
                h * 0.7, w / 2, h * 0.64, w - 14, h * 0.7, h - 32, w - 14, h - 14, w - 32, h - 14, 32, h - 14, h - 32)), floor)]
    body += frame(inset + band / 2, inset + band / 2, w - 2 * inset - band, h - 2 * inset - band, 26 - band / 2, fill, band)
    body += frame(inset, inset, w - 2 * inset, h - 2 * inset, 26, LINE, sw)
    body.append(highlight(44, 28, 22, 6, 0.5))
    if lock:
        body += [path("M%s,%s V%s Q%s,%s %s,%s Q%s,%s %s,%s V%s" % tuple(num(v) for v in (
                    w / 2 - 20, h / 2 - 4, h / 2 - 22, w / 2 - 20, h / 2 - 42, w / 2, h / 2 - 42,
                    w / 2 + 20, h / 2 - 42, w / 2 + 20, h / 2 - 22, h / 2 - 4)), "none", LINE, sw * 3.4),
                 path("M%s,%s V%s Q%s,%s %s,%s Q%s,%s %s,%s V%s" % tuple(num(v) for v in (
                    w / 2 - 20, h / 2 - 4, h / 2 - 22, w / 2 - 20, h / 2 - 42, w / 2, h / 2 - 42,
                    w / 2 + 20, h / 2 - 42, w / 2 + 20, h / 2 - 22, h / 2 - 4)), "none", GREY, sw * 1.6),
                 rect(w / 2 - 32, h / 2 - 8, 64, 50, 12, SUN, LINE, sw),
                 circle(w / 2, h / 2 + 12, 6, LINE), rect(w / 2 - 2.5, h / 2 + 12, 5, 14, 2.5, LINE)]
    save(name, body)


def title():
    name = "menuTitle"
    w, h = view_box(name)
    sw = outline_width(name)
    body = []
    # folded ribbon ends behind the band
    for side in (-1, 1):
        x0 = w / 2 + side * (w / 2 - 4)
        x1 = w / 2 + side * (w / 2 - 110)
        body.append(polygon([(x0, 46), (x1, 46), (x1, 128), (x0, 128), (x0 - side * 36, 87)], dark(CORAL, 0.15), LINE, sw))
        body.append(polygon([(x1, 112), (x1 + side * 40, 128), (x1, 128)], dark(CORAL, 0.45), LINE, sw))
    body.append(path("M86,26 Q%s,8 %s,26 V112 Q%s,94 86,112 Z" % (num(w / 2), num(w - 86), num(w / 2)), CORAL, LINE, sw))
    body.append(path("M104,38 Q%s,22 %s,38" % (num(w / 2), num(w - 104)), "none", light(CORAL, 0.5), sw * 1.6))
    # a row of toy pictures on the band: heart, star, sun face, star, heart
    cy = 66
    body.append(path(heart_path(190, cy, 20), PINK, LINE, sw))
    body.append(polygon(star_points(275, cy + 2, 28, 13), SUN, LINE, sw))
    body.append(circle(w / 2, cy, 40, SUN, LINE, sw))
    for ex in (w / 2 - 13, w / 2 + 13):
        body.append(ellipse(ex, cy - 6, 5, 6.5, LINE))
        body.append(circle(ex + 1.6, cy - 8, 1.8, WHITE))
    body.append(ellipse(w / 2 - 24, cy + 8, 6, 4, PINK))
    body.append(ellipse(w / 2 + 24, cy + 8, 6, 4, PINK))
    body.append(path("M%s,%s Q%s,%s %s,%s" % (num(w / 2 - 10), num(cy + 12), num(w / 2), num(cy + 22), num(w / 2 + 10), num(cy + 12)), "none", LINE, sw))
    body.append(polygon(star_points(w - 275, cy + 2, 28, 13), MINT, LINE, sw))
    body.append(path(heart_path(w - 190, cy, 20), LAVENDER, LINE, sw))
    for x, y, r in ((130, 60, 6), (w - 130, 60, 6), (232, 96, 4), (w - 232, 96, 4)):
        body.append(circle(x, y, r, WHITE))
    save(name, body)


# ---- sky, clouds, the cat

def clouds():
    shapes = {
        "menuCloudSmall": [(60, 66, 30), (100, 50, 38), (148, 62, 32), (180, 76, 22), (38, 80, 20), (110, 78, 26)],
        "menuCloudBig": [(70, 90, 40), (130, 62, 50), (196, 56, 48), (256, 78, 42), (300, 100, 28), (40, 108, 24), (180, 104, 36)],
        "menuCloudPair": [(42, 60, 24), (80, 46, 30), (116, 62, 24), (164, 64, 22), (200, 48, 28), (238, 62, 24)],
    }
    for name, circles in shapes.items():
        sw = outline_width(name)
        body = blob(circles, WHITE, sw)
        x, y, r = circles[1]
        body.append(ellipse(x - r * 0.2, y - r * 0.45, r * 0.45, r * 0.15, SKY, extra='opacity="0.5"'))
        save(name, body)


CAT, CAT_DARK, CAT_LIGHT = ORANGE, dark(ORANGE, 0.22), CREAM


def cat_face(cx, cy, sw, closed=False):
    out = []
    if closed:
        for ex in (cx - 13, cx + 13):
            out.append(path("M%s,%s Q%s,%s %s,%s" % (num(ex - 6), num(cy), num(ex), num(cy + 5), num(ex + 6), num(cy)), "none", LINE, sw))
    else:
        for ex in (cx - 13, cx + 13):
            out.append(ellipse(ex, cy, 5, 6.5, LINE))
            out.append(circle(ex + 1.6, cy - 2, 1.8, WHITE))
    out.append(ellipse(cx, cy + 12, 10, 7, CAT_LIGHT))
    out.append(path("M%s,%s L%s,%s L%s,%s Z" % (num(cx - 4), num(cy + 8), num(cx + 4), num(cy + 8), num(cx), num(cy + 12)), PINK, LINE, sw * 0.8))
    out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
        num(cx - 6), num(cy + 15), num(cx - 3), num(cy + 18), num(cx), num(cy + 14), num(cx + 3), num(cy + 18), num(cx + 6), num(cy + 15)), "none", LINE, sw * 0.8))
    for side in (-1, 1):
        for dy in (-2, 3):
            out.append(line(cx + side * 12, cy + 12 + dy * 0.5, cx + side * 30, cy + 10 + dy * 1.4, LINE, sw * 0.6))
    out.append(ellipse(cx - 20, cy + 9, 4, 2.6, PINK, extra='opacity="0.8"'))
    out.append(ellipse(cx + 20, cy + 9, 4, 2.6, PINK, extra='opacity="0.8"'))
    return out


def cat():
    # Head (90 x 80): sits on the body's top, drawn over it.
    name = "menuCatHead"
    sw = outline_width(name)
    body = [path("M12,34 L14,4 L38,20 Z", CAT, LINE, sw), path("M78,34 L76,4 L52,20 Z", CAT, LINE, sw),
            path("M18,26 L19,12 L30,20 Z", PINK), path("M72,26 L71,12 L60,20 Z", PINK),
            ellipse(45, 46, 37, 30, CAT, LINE, sw)]
    body += [path("M38,18 L40,27 M45,17 V27 M52,18 L50,27", "none", CAT_DARK, sw * 1.2)]
    body += cat_face(45, 44, sw)
    body.append(highlight(26, 30, 8, 4, 0.45, -30))
    save(name, body)

    # Body (130 x 100): sitting, tail curling up on the left. The head (centred 0.75 above) covers
    # the neck; the paw hangs from the middle of its right edge (130, 40).
    name = "menuCatBody"
    sw = outline_width(name)
    tail = "M36,84 Q10,86 12,58 Q14,38 26,42"  # its outline stays inside the box
    body = [path(tail, "none", LINE, 14 + 2 * sw),
            path(tail, "none", CAT, 14),
            path("M7,60 L17,61 M8,71 L19,70", "none", CAT_DARK, sw * 1.2),
            # the neck rises under the head (drawn over it); the right shoulder reaches the box's
            # edge next to the paw's pivot
            path("M32,97 Q20,60 40,30 Q50,10 66,8 Q86,8 100,22 Q112,30 122,30 Q130,32 129.5,42 Q129,54 114,58 "
                 "Q114,80 106,97 Z", CAT, LINE, sw),
            ellipse(68, 70, 20, 22, CAT_LIGHT),
            path("M104,38 L112,42 M100,50 L110,52 M36,56 L46,58 M34,72 L44,72", "none", CAT_DARK, sw * 1.2),
            ellipse(52, 94, 13, 6, CAT, LINE, sw), ellipse(82, 94, 13, 6, CAT, LINE, sw),
            highlight(56, 34, 12, 5, 0.4, -15)]
    save(name, body)

    # Paw (50 x 20, fixed at its left middle): the raised front leg.
    name = "menuCatPaw"
    sw = outline_width(name)
    # The leg's left end is open (no outline) so that it runs on from the body's shoulder.
    body = [rect(0, 2.5, 40, 15, 0, CAT), path("M0,2.5 H40 M0,17.5 H40", "none", LINE, sw),
            ellipse(40, 10, 9, 8.5, CAT, LINE, sw),
            path("M14,4 V9 M22,4 V9", "none", CAT_DARK, sw * 1.2), ellipse(42, 10, 4, 4, PINK),
            highlight(14, 6, 7, 1.6, 0.45)]
    save(name, body)

    # Lying down (180 x 100), asleep.
    name = "menuCatLying"
    sw = outline_width(name)
    tail = "M146,74 Q172,72 168,50 Q166,36 156,38"  # its outline stays inside the box
    body = [path(tail, "none", LINE, 12 + 2 * sw),
            path(tail, "none", CAT, 12),
            ellipse(104, 68, 62, 26, CAT, LINE, sw),
            path("M96,44 L98,56 M112,44 L112,56 M128,46 L126,57 M144,52 L140,60", "none", CAT_DARK, sw * 1.2),
            ellipse(60, 90, 16, 7, CAT, LINE, sw), ellipse(96, 92, 16, 6, CAT, LINE, sw),
            path("M16,44 L18,14 L40,30 Z", CAT, LINE, sw), path("M70,44 L68,14 L46,30 Z", CAT, LINE, sw),
            path("M22,36 L23,22 L33,30 Z", PINK), path("M64,36 L63,22 L53,30 Z", PINK),
            ellipse(43, 56, 32, 27, CAT, LINE, sw)]
    body += cat_face(43, 54, sw, closed=True)
    body += [highlight(84, 52, 16, 5, 0.4, -8)]
    # z z: the cat sleeps
    body += [path("M82,10 H92 L82,20 H92", "none", LINE, sw), path("M98,4 H104 L98,10 H104", "none", LINE, sw * 0.8)]
    save(name, body)


def background():
    name = "background"
    w, h = view_box(name)
    body = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>' % (SKY, light(SKY, 0.75)),
            # Each shape costs nanosvg a pass over its rows: the sky stops where the first hill
            # begins, and each hill where the next one covers it.
            rect(0, 0, w, 602, 0, "url(#sky)"),
            circle(300, 170, 120, light(SUN, 0.6), extra='opacity="0.6"'),
            circle(300, 170, 78, light(SUN, 0.2)),
            path("M0,600 Q260,480 560,560 Q900,460 1240,540 Q1520,470 1778,530 V700 H0 Z", light(MINT, 0.45)),
            path("M0,690 Q420,600 860,660 Q1300,590 1778,650 V1000 H0 Z", light(LEAF, 0.55)),
            path("M1140,1000 Q1200,820 1380,760 Q1560,730 1778,740 V1000 Z", light(LEAF, 0.45)),
            ellipse(1245, 752, 110, 22, light(LEAF, 0.3), extra='opacity="0.7"'),  # where the cat sits
            ]
    # a tree at the right and a few bushes and flowers
    body += [rect(1640, 420, 36, 220, 14, light(WOOD, 0.35)),
             circle(1658, 380, 96, light(LEAF, 0.35)), circle(1600, 440, 62, light(LEAF, 0.4)),
             circle(1716, 450, 66, light(LEAF, 0.4)), circle(1630, 350, 30, light(LEAF, 0.55))]
    flowers = ((1180, 900, PINK), (1260, 950, SUN), (1560, 920, LAVENDER), (1700, 880, CORAL), (1080, 970, WHITE),
               (1620, 980, PINK), (1320, 870, WHITE), (1070, 770, SUN), (80, 700, PINK), (40, 960, SUN))
    for colour in (PINK, SUN, LAVENDER, CORAL, WHITE):  # petals, one shape per colour
        body.append(circles([(x + dx, y + dy, 9) for x, y, c in flowers if c == colour
                             for dx, dy in ((-10, 0), (10, 0), (0, -10), (0, 10))], light(colour, 0.2)))
    body.append(circles([(x, y, 7) for x, y, c in flowers if c != SUN], light(SUN, 0.1)))
    body.append(circles([(x, y, 7) for x, y, c in flowers if c == SUN], WHITE))
    body.append(circles([(520, 560, 60), (600, 575, 42), (880, 520, 50), (1350, 540, 40)], light(MINT, 0.25)))
    save(name, body)


# ---- generic catalogue sprites (tinted by their components: drawn white or in their own colour)

def generic():
    sw = outline_width("square")
    save("square", [rect(sw / 2 + 0.5, sw / 2 + 0.5, 100 - sw - 1, 100 - sw - 1, 8, WHITE, LINE, sw)])
    save("circle", [circle(50, 50, 50 - sw / 2 - 0.5, WHITE, LINE, sw)])
    save("triangle", [polygon([(50, sw + 1), (100 - sw, 100 - sw / 2 - 1), (sw, 100 - sw / 2 - 1)], WHITE, LINE, sw)])
    sw = outline_width("star")
    save("star", [polygon(star_points(25, 26.5, 23.5, 11), SUN, LINE, sw), highlight(19, 17, 4, 2, 0.55, -30)])

    # hand: pointing up, the fingertip on the pivot (30% across, 90% up)
    sw = outline_width("hand")
    skin = SKIN[0]
    save("hand", [rect(18, 10, 22, 56, 11, skin, LINE, sw),                      # index finger
                  path("M16,56 Q14,40 30,42 H72 Q90,44 88,66 L86,88 Q82,106 62,106 H40 Q20,106 17,88 Z", skin, LINE, sw),
                  path("M44,46 V62 M60,46 V62 M74,48 V62", "none", dark(skin, 0.35), sw),
                  path("M16,64 Q4,62 6,76 Q10,88 22,88", skin, LINE, sw),       # thumb
                  rect(28, 104, 52, 14, 6, OCEAN, LINE, sw),                     # sleeve
                  highlight(26, 22, 3, 8, 0.5)])

    for name, colour in (("panel", CREAM),):
        w, h = view_box(name)
        s = outline_width(name)
        save(name, [rect(s / 2 + 1, s / 2 + 1, w - s - 2, h - s - 2, 44, colour, LINE, s),
                    rect(22, 22, w - 44, h - 44, 30, "none", light(WOOD, 0.55), s * 2),
                    highlight(110, 40, 60, 8, 0.6)])
    rounded_button("button", OCEAN, None)

    # baby bottle: standing on its pivot (10% up)
    name = "bottle"
    sw = outline_width(name)
    save(name, [path("M36,24 Q36,4 45,4 Q54,4 54,24 Z", light(CORAL, 0.4), LINE, sw),      # teat
                rect(24, 22, 42, 22, 7, LAVENDER, LINE, sw),                                  # collar
                rect(18, 42, 54, 156, 18, light(SKY, 0.4), LINE, sw),                        # body
                path("M20,96 H70 V180 Q70,196 54,196 H36 Q20,196 20,180 Z", WHITE),          # milk
                rect(18, 42, 54, 156, 18, "none", LINE, sw),
                path("M56,70 H66 M58,100 H66 M56,130 H66 M58,160 H66", "none", OCEAN, sw),
                path(heart_path(40, 140, 8), PINK),
                highlight(28, 70, 4, 16, 0.6)])

    # tissue: a soft white sheet with a folded corner
    name = "tissue"
    sw = outline_width(name)
    save(name, [path("M14,18 Q40,8 74,14 Q110,6 136,18 Q144,60 136,100 Q146,140 134,182 Q104,194 74,186 Q40,196 16,184 Q4,140 14,100 Q6,60 14,18 Z",
                     WHITE, LINE, sw),
                path("M136,100 Q146,140 134,182 Q112,188 96,186 Q108,150 136,100 Z", light(SKY, 0.6), LINE, sw),
                path("M40,60 q8,-6 16,0 q8,6 16,0 M60,110 q8,-6 16,0 q8,6 16,0 M34,150 q8,-6 16,0 q8,6 16,0", "none", light(OCEAN, 0.55), sw),
                highlight(48, 34, 22, 6, 0.0)])


def menu():
    background()
    clouds()
    cat()
    characters()
    for key in ("Diaper", "Diaper2", "Spa", "DressUp", "HideSeek", "Eating", "Cake", "Washroom", "Checkup", "Learning"):
        activity_button("tile" + key, key)
    for key in ("Diaper", "Sleep", "Spa", "Washroom", "Brush", "Eating", "DressUp", "Checkup", "Learning", "HideSeek"):
        activity_button("menuLevel" + key, key)
    title()
    round_button("menuPlay", LEAF, g_play)
    rounded_button("menuSelection", OCEAN, g_tiles)
    round_button("menuHome", ORANGE, g_house)
    round_button("menuRate", SUN, g_star)
    round_button("menuMoreGames", MINT, g_grid)
    round_button("menuClose", CORAL, g_cross)
    panel("menuLevelPanel", ORANGE, flags=9)
    panel("menuCharacterPanel", LEAF, flags=9)
    panel("exitPanel", CORAL)
    card("menuCharacterCard", WHITE, light(SKY, 0.4), light(MINT, 0.3))
    card("menuBlackLayer", mix(GREY, LINE, 0.35), mix(GREY, LINE, 0.15), mix(GREY, LINE, 0.25), lock=True)
    rounded_button("exitNo", LEAF, g_play)
    rounded_button("exitQuit", CORAL, g_door)


def main():
    menu()
    generic()
    write_all(set(sys.argv[1:]))


if __name__ == "__main__":
    main()
