#!/usr/bin/env python3
"""Drawings of the picture quiz ("Level4b"): a sunny meadow, the cream board, four animals a
small child knows (monkey, rabbit, puppy, mouse) and their foods (banana, carrot, bone, cheese),
the plate with its question-mark bubble, the wooden shelf the foods lie on and the three buttons
(the selection, the main menu and done).

    python3 scripts/art/quiz_art.py [NAME...]
"""
import sys

from style import *  # noqa: F401,F403


def p(*values):
    return tuple(num(v) for v in values)


def eyes(xl, xr, y, r, sw):
    out = []
    for x in (xl, xr):
        out += [circle(x, y, r, LINE), circle(x - r * 0.3, y - r * 0.35, r * 0.35, WHITE)]
    return out


def smile(cx, cy, w, sw):
    return path("M%s,%s Q%s,%s %s,%s" % p(cx - w, cy, cx, cy + w * 0.9, cx + w, cy), "none", LINE, sw)


def cheeks(xl, xr, y, r):
    return [ellipse(x, y, r, r * 0.6, PINK, extra='opacity="0.8"') for x in (xl, xr)]


def whiskers(cx, cy, sw):
    out = []
    for side in (-1, 1):
        for dy in (-6, 6):
            out.append(line(cx + side * 18, cy + dy * 0.4, cx + side * 52, cy + dy * 1.6, LINE, sw * 0.6))
    return out


# ---- the animals (280 x 280), each a head over a small round body ---------------------------------

def monkey():
    name = "quizMonkey"
    w, h = view_box(name)
    sw = outline_width(name)
    fur, face = WOOD, light(WOOD, 0.6)
    body = [ellipse(140, 236, 66, 40, fur, LINE, sw),
            ellipse(140, 244, 38, 24, face),
            path("M196,238 C250,236 262,190 236,172", "none", LINE, sw * 3.2),
            path("M196,238 C250,236 262,190 236,172", "none", fur, sw * 1.6)]
    body += blob([(58, 118, 30), (222, 118, 30), (140, 118, 80)], fur, sw)
    body += [circle(58, 118, 17, face), circle(222, 118, 17, face)]
    body += [circle(114, 112, 32, face), circle(166, 112, 32, face), ellipse(140, 150, 56, 38, face)]
    body += eyes(116, 164, 110, 10, sw)
    body += [circle(132, 140, 3.5, LINE), circle(148, 140, 3.5, LINE), smile(140, 156, 20, sw)]
    body += cheeks(98, 182, 140, 11)
    body.append(highlight(100, 62, 22, 10, 0.4, -25))
    save(name, body)


def rabbit():
    name = "quizRabbit"
    w, h = view_box(name)
    sw = outline_width(name)
    fur = "#f6f1fa"
    body = [ellipse(140, 240, 62, 36, fur, LINE, sw)]
    for cx, rot in ((106, -10), (174, 10)):
        t = 'transform="rotate(%s %s %s)"' % (rot, cx, 70)
        body += [ellipse(cx, 70, 24, 60, fur, LINE, sw, t), ellipse(cx, 74, 12, 44, PINK, extra=t)]
    body += [circle(140, 158, 70, fur, LINE, sw)]
    body += eyes(114, 166, 146, 10, sw)
    body += [path("M132,170 L148,170 L140,179 Z", PINK, LINE, sw * 0.6),
             path("M140,179 V186 M140,186 Q128,196 120,188 M140,186 Q152,196 160,188", "none", LINE, sw * 0.8),
             rect(134, 188, 12, 10, 2, WHITE, LINE, sw * 0.6)]
    body += whiskers(140, 176, sw)
    body += cheeks(98, 182, 176, 11)
    body.append(highlight(110, 112, 20, 9, 0.5, -25))
    save(name, body)


def dog():
    name = "quizDog"
    w, h = view_box(name)
    sw = outline_width(name)
    coat, ear = light(ORANGE, 0.55), dark(WOOD, 0.1)
    body = [ellipse(140, 238, 64, 38, coat, LINE, sw),
            path("M200,236 C236,230 244,206 232,190", "none", LINE, sw * 3.2),
            path("M200,236 C236,230 244,206 232,190", "none", coat, sw * 1.6)]
    body += [circle(140, 132, 78, coat, LINE, sw), ellipse(168, 112, 26, 22, light(WOOD, 0.25))]
    for cx, rot in ((66, 18), (214, -18)):
        t = 'transform="rotate(%s %s %s)"' % (rot, cx, 120)
        body.append(ellipse(cx, 128, 26, 52, ear, LINE, sw, t))
    body += [ellipse(140, 158, 40, 30, WHITE, LINE, sw * 0.7)]
    body += eyes(114, 168, 118, 10, sw)
    body += [ellipse(140, 146, 14, 10, LINE), circle(136, 143, 3.5, WHITE),
             path("M140,156 V166 M140,166 Q128,176 120,168 M140,166 Q152,176 160,168", "none", LINE, sw * 0.8),
             path("M134,172 Q140,192 146,172 Z", CORAL, LINE, sw * 0.6)]
    body += cheeks(94, 186, 152, 11)
    body.append(highlight(100, 80, 22, 10, 0.45, -25))
    save(name, body)


def mouse():
    name = "quizMouse"
    w, h = view_box(name)
    sw = outline_width(name)
    fur = light(GREY, 0.15)
    body = [path("M196,246 C246,246 256,208 236,196 C222,188 212,204 226,210", "none", PINK, sw * 1.4),
            ellipse(140, 238, 60, 38, fur, LINE, sw)]
    for cx in (76, 204):
        body += [circle(cx, 92, 48, fur, LINE, sw), circle(cx, 94, 30, PINK)]
    body += [ellipse(140, 156, 72, 64, fur, LINE, sw)]
    body += eyes(116, 164, 146, 10, sw)
    body += [circle(140, 174, 9, PINK, LINE, sw * 0.6), smile(140, 186, 12, sw * 0.8)]
    body += whiskers(140, 176, sw)
    body += cheeks(98, 182, 176, 11)
    body.append(highlight(110, 114, 20, 9, 0.5, -25))
    save(name, body)


# ---- the foods (140 x 140) ------------------------------------------------------------------------

def banana():
    name = "quizBanana"
    w, h = view_box(name)
    sw = outline_width(name)
    outer = "M22,40 C22,96 70,124 118,96 C126,92 124,84 116,86 C78,98 48,78 40,40 Z"
    body = [path(outer, SUN, LINE, sw),
            path("M36,52 C44,84 76,100 108,92", "none", dark(SUN, 0.2), sw * 0.6),
            rect(24, 26, 14, 18, 4, dark(WOOD, 0.1), LINE, sw * 0.8),
            circle(119, 91, 4, dark(WOOD, 0.2))]
    body.append(highlight(42, 78, 10, 4, 0.5, 40))
    save(name, body)


def carrot():
    name = "quizCarrot"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [path("M70,44 C52,30 46,14 54,10 C62,16 66,28 70,40 Z", LEAF, LINE, sw * 0.8),
            path("M70,44 C70,22 80,8 88,10 C90,22 80,34 72,44 Z", dark(LEAF, 0.1), LINE, sw * 0.8),
            path("M70,44 C74,26 92,20 98,26 C92,36 80,42 72,46 Z", LEAF, LINE, sw * 0.8),
            path("M48,48 C60,38 86,38 96,50 C98,60 80,104 66,128 C60,134 56,130 56,122 C50,96 42,62 48,48 Z",
                 ORANGE, LINE, sw),
            path("M58,66 H72 M60,86 H76 M62,104 H72", "none", dark(ORANGE, 0.3), sw * 0.6)]
    body.append(highlight(60, 58, 6, 3, 0.5, -30))
    save(name, body)


def bone():
    name = "quizBone"
    w, h = view_box(name)
    sw = outline_width(name)
    t = 'transform="rotate(-35 70 70)"'
    knobs = [(30, 58, 16), (30, 82, 16), (110, 58, 16), (110, 82, 16)]
    shape = blob(knobs, CREAM, sw) + [rect(28, 56, 84, 28, 10, CREAM)]
    body = [group([rect(28, 56, 84, 28, 10, LINE, LINE, 2 * sw)] + shape +
                  [highlight(52, 62, 16, 3, 0.6)], extra=t)]
    save(name, body)


def cheese():
    name = "quizCheese"
    w, h = view_box(name)
    sw = outline_width(name)
    top = light(SUN, 0.3)
    body = [path("M16,62 L116,30 L126,56 L126,112 L16,112 Z", SUN, LINE, sw),
            path("M16,62 L116,30 L126,56 Z", top, LINE, sw * 0.8),
            circles([(44, 84, 9), (80, 96, 7), (100, 74, 10), (58, 104, 5)], dark(SUN, 0.2))]
    body.append(highlight(60, 52, 14, 4, 0.55, -18))
    save(name, body)


# ---- the board, the plate and the question mark, the shelf, the meadow ------------------------------

def board():
    name = "quizBoard"
    w, h = view_box(name)
    sw = outline_width(name)
    rim = min(w, h) * 0.035
    r = min(w, h) * 0.09
    body = framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, r, CREAM, sw, rim=light(SUN, 0.2), rim_width=rim)
    # a dotted path from the animal to the plate: "this one goes there"
    body.append(circles([(x, h * 0.5, 7) for x in range(400, 640, 40)], light(SUN, 0.1)))
    body.append(path("M640,%s l-18,-16 M640,%s l-18,16" % p(h * 0.5, h * 0.5), "none", light(SUN, 0.1), 12))
    body.append(highlight(w * 0.12, h * 0.12, w * 0.06, h * 0.025, 0.5))
    save(name, body)


def plate():
    name = "quizPlate"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [ellipse(w / 2, h / 2, w / 2 - sw - 1, h / 2 - sw - 1, WHITE, LINE, sw),
            ellipse(w / 2, h / 2 + 2, w * 0.32, h * 0.28, light(SKY, 0.5), dark(SKY, 0.1), sw * 0.7),
            highlight(w * 0.28, h * 0.3, w * 0.08, h * 0.06, 0.6)]
    save(name, body)


def question_mark():
    name = "quizQMark"
    w, h = view_box(name)
    sw = outline_width(name)
    hook = "M74,78 C74,44 126,44 126,76 C126,100 100,102 100,124"
    body = [circle(w / 2, h / 2, w / 2 - sw - 1, LAVENDER, LINE, sw),
            circle(w / 2, h / 2, w / 2 - sw * 4, light(LAVENDER, 0.35)),
            path(hook, "none", LINE, 30), path(hook, "none", WHITE, 20),
            circle(100, 152, 14, WHITE, LINE, sw),
            highlight(62, 52, 18, 9, 0.5, -30)]
    save(name, body)


def shelf():
    name = "quizShelf"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(sw, h * 0.3, w - 2 * sw, h * 0.7 - sw, 18, WOOD, LINE, sw),
            rect(sw, sw, w - 2 * sw, h * 0.42, 18, light(WOOD, 0.3), LINE, sw),
            path("M60,%s C300,%s 620,%s 880,%s" % p(h * 0.7, h * 0.64, h * 0.76, h * 0.7), "none",
                 dark(WOOD, 0.15), sw * 0.8),
            highlight(120, h * 0.18, 60, 5, 0.5)]
    save(name, body)


def meadow():
    name = "quizMeadow"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, SKY),
            circle(1600, 130, 80, light(SUN, 0.2)), circle(1600, 130, 62, SUN),
            path("M0,%s C300,%s 600,%s 900,%s C1200,%s 1500,%s %s,%s V%s H0 Z" % p(
                h * 0.62, h * 0.5, h * 0.56, h * 0.6, h * 0.64, h * 0.52, w, h * 0.58, h), light(LEAF, 0.45)),
            path("M0,%s C400,%s 800,%s 1200,%s C1450,%s 1650,%s %s,%s V%s H0 Z" % p(
                h * 0.74, h * 0.68, h * 0.78, h * 0.72, h * 0.69, h * 0.7, w, h * 0.72, h), light(LEAF, 0.2))]
    for x, y, s in ((180, 120, 1.0), (760, 70, 0.8), (1240, 150, 0.9)):
        body += blob([(x, y, 40 * s), (x + 45 * s, y - 15 * s, 50 * s), (x + 95 * s, y, 38 * s)], WHITE, 3)
    flowers = [(90, 880), (260, 940), (1530, 900), (1700, 950), (1380, 960), (420, 860)]
    for k, (x, y) in enumerate(flowers):
        petal = (PINK, SUN, WHITE, LAVENDER)[k % 4]
        body.append(line(x, y + 8, x, y + 40, dark(LEAF, 0.2), 5))
        body.append(circles([(x + dx, y + dy, 10) for dx, dy in ((-11, 0), (11, 0), (0, -11), (0, 11))], petal))
        body.append(circle(x, y, 7, SUN if petal != SUN else ORANGE))
    save(name, body)


def draw_all():
    monkey()
    rabbit()
    dog()
    mouse()
    banana()
    carrot()
    bone()
    cheese()
    board()
    plate()
    question_mark()
    shelf()
    meadow()
    rounded_button("quizHomeButton", OCEAN, g_grid)
    rounded_button("quizMainButton", ORANGE, g_house)
    rounded_button("quizDoneButton", LEAF, g_tick)


if __name__ == "__main__":
    draw_all()
    write_all(set(sys.argv[1:]) or None)
