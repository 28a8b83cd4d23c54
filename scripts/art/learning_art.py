#!/usr/bin/env python3
"""Drawings of the learning scene ("Learning"): a playroom, the tracing board with its six letters
and five numbers (a pale track with dots to follow, and the coloured stroke the crayon reveals),
the crayon, the matching board's picture cards (apple, ball, fish, star) and their joined state,
the slime strand, the activity popup with its three pictures and the buttons.

    python3 scripts/art/learning_art.py [NAME...]
"""
import math
import os
import sys

from style import *  # noqa: F401,F403

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import learning_glyphs as G  # noqa: E402

PALETTE = {"CORAL": CORAL, "OCEAN": OCEAN, "LEAF": LEAF, "SUN": SUN, "LAVENDER": LAVENDER,
           "ORANGE": ORANGE, "PINK": PINK, "MINT": MINT}
PICTURES = ["Apple", "Ball", "Fish", "Star"]


def glyph_d(strokes, k=100.0, ox=G.GLYPH_W / 2, oy=G.GLYPH_H / 2, dx=0, dy=0):
    """The strokes as one SVG path, world units to view-box units (y down)."""
    parts = []
    for s in strokes:
        pts_ = ["%s,%s" % (num(dx + (x + ox) * k), num(dy + (oy - y) * k)) for x, y in s]
        parts.append("M" + " L".join(pts_))
    return " ".join(parts)


def stroke(d, colour, width, extra=""):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" ' \
           'stroke-linecap="round"%s/>' % (d, colour, num(width), " " + extra if extra else "")


def glyph(name, strokes, colour):
    """The pale track with its outline, and the coloured stroke (same box) the masks reveal."""
    d = glyph_d(strokes)
    w = G.STROKE * 100
    save("learnGlyph" + name, [stroke(d, LINE, w + 8), stroke(d, light(GREY, 0.55), w),
                               stroke(d, WHITE, 6, 'stroke-dasharray="4 16" opacity="0.9"')])
    save("learnGlyph" + name + "Colour", [stroke(d, LINE, w + 8), stroke(d, colour, w),
                                          stroke(d, WHITE, 10, 'opacity="0.35"')])


def room():
    name = "learnRoom"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, light(SUN, 0.75)), rect(0, h * 0.8, w, h * 0.2, 0, light(WOOD, 0.45)),
            rect(0, h * 0.78, w, 14, 0, light(WOOD, 0.2))]
    for k, c in enumerate((CORAL, OCEAN, LEAF, SUN, LAVENDER, PINK, MINT, ORANGE, CORAL)):
        x = 60 + k * 200
        body.append(polygon([(x, 40), (x + 120, 40), (x + 60, 130)], light(c, 0.2)))
    body.append(path("M0,40 H%s" % num(w), "none", light(WOOD, 0.2), 5))
    save(name, body)


def board(name, paper, rim):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, 50, paper, sw, rim, 26))


def dot():
    name = "learnTraceDot"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [circle(w / 2, h / 2, w / 2 - sw, WHITE, LINE, sw)])


def mask():
    name = "learnTraceMask"
    w, h = view_box(name)
    save(name, [circle(w / 2, h / 2, w / 2, WHITE)])


def crayon():
    name = "learnCrayon"
    w, h = view_box(name)
    sw = outline_width(name)
    cx = w / 2
    body = [polygon([(cx, sw + 1), (cx + w * 0.3, h * 0.2), (cx - w * 0.3, h * 0.2)], dark(CORAL, 0.1), LINE, sw),
            rect(cx - w * 0.34, h * 0.19, w * 0.68, h * 0.78, 10, CORAL, LINE, sw),
            rect(cx - w * 0.34, h * 0.42, w * 0.68, h * 0.2, 0, WHITE, LINE, sw * 0.7),
            highlight(cx - w * 0.15, h * 0.5, w * 0.06, h * 0.2, 0.45)]
    # the tip is the pivot: the drawing points down to it
    save(name, [group(body, "rotate(180 %s %s)" % (num(cx), num(h / 2)))])


def picture(kind, cx, cy, r, sw):
    if kind == "Apple":
        return [path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
                    cx, cy - r * 0.55, cx - r * 1.25, cy - r * 1.0, cx - r * 1.15, cy + r * 1.05, cx, cy + r * 0.85,
                    cx + r * 1.15, cy + r * 1.05, cx + r * 1.25, cy - r * 1.0, cx, cy - r * 0.55)), CORAL, LINE, sw),
                path("M%s,%s L%s,%s" % (num(cx), num(cy - r * 0.55), num(cx + r * 0.1), num(cy - r * 0.95)),
                     "none", WOOD, sw * 1.6),
                ellipse(cx + r * 0.35, cy - r * 0.85, r * 0.3, r * 0.14, LEAF, LINE, sw * 0.7),
                highlight(cx - r * 0.45, cy - r * 0.2, r * 0.18, r * 0.28, 0.5, 20)]
    if kind == "Ball":
        return [circle(cx, cy, r, SUN, LINE, sw),
                path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (
                    cx - r, cy, cx - r * 0.3, cy - r * 0.6, cx + r * 0.3, cy + r * 0.6, cx + r, cy)), "none", CORAL,
                     sw * 3),
                path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (
                    cx, cy - r, cx + r * 0.5, cy - r * 0.3, cx - r * 0.5, cy + r * 0.3, cx, cy + r)), "none", OCEAN,
                     sw * 3),
                circle(cx, cy, r, "none", LINE, sw),
                highlight(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.14, 0.55, -30)]
    if kind == "Fish":
        return [polygon([(cx + r * 0.55, cy), (cx + r * 1.15, cy - r * 0.6), (cx + r * 1.15, cy + r * 0.6)],
                        dark(OCEAN, 0.1), LINE, sw),
                ellipse(cx - r * 0.15, cy, r * 0.85, r * 0.6, OCEAN, LINE, sw),
                circle(cx - r * 0.55, cy - r * 0.12, r * 0.12, LINE),
                circle(cx - r * 0.58, cy - r * 0.16, r * 0.04, WHITE),
                path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (
                    cx - r * 0.05, cy - r * 0.35, cx + r * 0.15, cy - r * 0.1, cx + r * 0.15, cy + r * 0.1,
                    cx - r * 0.05, cy + r * 0.35)), "none", LINE, sw * 0.7),
                highlight(cx - r * 0.3, cy - r * 0.32, r * 0.25, r * 0.08, 0.5)]
    return [polygon(star_points(cx, cy + r * 0.08, r * 1.05, r * 0.47), SUN, LINE, sw, 'stroke-linejoin="round"'),
            highlight(cx - r * 0.25, cy - r * 0.2, r * 0.15, r * 0.08, 0.6, -30)]


def card(kind, joined):
    name = "learnCard" + kind + ("Joined" if joined else "")
    w, h = view_box(name)
    sw = outline_width(name)
    rim = LEAF if joined else OCEAN
    body = framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, w * 0.2, light(MINT, 0.6) if joined else WHITE, sw, rim, 10)
    body += picture(kind, w / 2, h / 2 + 4, w * 0.3, sw)
    if joined:
        body += [polygon(star_points(w * 0.8, h * 0.2, w * 0.11, w * 0.05), SUN, LINE, sw * 0.8),
                 polygon(star_points(w * 0.2, h * 0.82, w * 0.08, w * 0.035), SUN, LINE, sw * 0.8)]
    save(name, body)


def slime():
    name = "learnSlime"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(0, h * 0.1, w, h * 0.8, h * 0.4, LEAF, LINE, sw),
                rect(w * 0.05, h * 0.22, w * 0.9, h * 0.2, h * 0.1, light(LEAF, 0.45))])


def pop_panel():
    name = "learnPopPanel"
    w, h = view_box(name)
    sw = outline_width(name)
    body = framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, h * 0.09, CREAM, sw, SUN, h * 0.035)
    save(name, body)


def pick(name, colour, inner):
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(sw, sw, w - 2 * sw, h - 2 * sw, w * 0.2, dark(colour, 0.15), LINE, sw),
            rect(sw * 3, sw * 2, w - sw * 6, h - sw * 6, w * 0.18, light(colour, 0.55))]
    body += inner(w, h, sw)
    save(name, body)


def pick_glyphs(chars, glyphs):
    def inner(w, h, sw):
        out = []
        table = {n: (s, c) for n, s, _, c in glyphs}
        k = w / 14.5
        for i, ch in enumerate(chars):
            strokes, c = table[ch]
            d = glyph_d(strokes, k, dx=w * 0.06 + i * w * 0.29, dy=h * 0.22)
            out += [stroke(d, LINE, k * 1.2), stroke(d, PALETTE[c], k * 0.8)]
        return out
    return inner


def pick_pairs(w, h, sw):
    out = framed_rect(w * 0.12, h * 0.22, w * 0.32, w * 0.32, w * 0.06, WHITE, sw * 0.8)
    out += framed_rect(w * 0.58, h * 0.52, w * 0.32, w * 0.32, w * 0.06, WHITE, sw * 0.8)
    out += picture("Apple", w * 0.28, h * 0.39, w * 0.1, sw * 0.8)
    out += picture("Apple", w * 0.74, h * 0.69, w * 0.1, sw * 0.8)
    out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (
        w * 0.44, h * 0.38, w * 0.6, h * 0.38, w * 0.55, h * 0.66, w * 0.6, h * 0.66)), "none", LEAF, sw * 4))
    return out


def g_question(s):
    d = "M36,38 C36,20 64,20 64,38 C64,50 50,50 50,62"
    return [path(d, "none", LINE, s * 6), path(d, "none", WHITE, s * 3.6),
            circle(50, 76, 6, WHITE, LINE, s)]


def g_tick(s):
    d = "M30,52 L44,66 L70,36"
    return [path(d, "none", LINE, s * 6), path(d, "none", WHITE, s * 3.6)]


def draw_all():
    room()
    board("learnBoard", CREAM, WOOD)
    board("learnMatchBoard", light(SKY, 0.4), OCEAN)
    for n, strokes, _, c in G.LETTERS + G.NUMBERS:
        glyph(n, strokes, PALETTE[c])
    dot()
    mask()
    crayon()
    for kind in PICTURES:
        card(kind, False)
        card(kind, True)
    slime()
    pop_panel()
    pick("learnPickLetters", CORAL, pick_glyphs("ABC", G.LETTERS))
    pick("learnPickNumbers", OCEAN, pick_glyphs("123", G.NUMBERS))
    pick("learnPickPairs", LEAF, pick_pairs)
    rounded_button("learnHomeButton", ORANGE, g_house)
    rounded_button("learnDoneButton", LEAF, g_tick)
    rounded_button("learnQuizButton", LAVENDER, g_question)


if __name__ == "__main__":
    draw_all()
    write_all(set(sys.argv[1:]) or None)
