#!/usr/bin/env python3
"""Drawings of the three pickers (scenes/Selection, CakeSelection and mathSelection) and of the
two main-menu buttons that open them.

A picker is a room with one big card per game: the card is an activity tile of the main menu
(menu_art.activity_button) with the game's own picture, drawn in a 100 x 100 box. The kitchen and
the bakery share one room drawn in two wall colours; the learning corner has its own.
Run from anywhere:  python3 scripts/art/pickers.py [SPRITE...]  (the output is committed).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402,F401,F403
import menu_art  # noqa: E402
from menu_art import activity_button, pic_cake, pic_letters  # noqa: E402


# ---- the games' pictures (100 x 100 box; `s` is the outline width there)

def bowl(s, colour=CORAL):
    """A mixing bowl whose rim lies at y 52."""
    return [path("M10,52 H90 Q88,86 50,88 Q12,86 10,52 Z", colour, LINE, s),
            path("M20,62 H80", "none", WHITE, s * 1.6),
            highlight(26, 72, 7, 3, 0.5, 20)]


def pic_dough(s):
    out = [rect(58, 8, 9, 44, 4.5, WOOD, LINE, s), ellipse(62.5, 10, 8, 9, WOOD, LINE, s)]  # spoon
    out += blob([(34, 48, 14), (50, 42, 16), (66, 48, 13)], CREAM, s)  # the dough
    out.append(circles([(40, 44, 1.8), (56, 40, 1.8), (62, 47, 1.6)], light(WOOD, 0.45)))
    out += bowl(s)
    out.append(ellipse(24, 30, 7, 5, WHITE, LINE, s * 0.8))  # an egg beside it
    return out


def cupcake(s, cx=50, base=88, k=1.0, frosting=PINK, cherry=True):
    """A cupcake standing on `base`, k times the size of the big one."""
    def p(x, y):
        return "%s,%s" % (num(cx + (x - 50) * k), num(base + (y - 88) * k))
    out = [path("M%s L%s L%s L%s Z" % (p(24, 52), p(76, 52), p(68, 88), p(32, 88)), light(OCEAN, 0.35), LINE, s)]
    out.append(path("M%s L%s M%s L%s M%s L%s" % (p(38, 54), p(41, 86), p(50, 54), p(50, 86), p(62, 54), p(59, 86)),
                    "none", OCEAN, s * 0.8))
    out += blob([(cx + dx * k, base + dy * k, r * k) for dx, dy, r in
                 ((-18, -40, 11), (0, -44, 14), (18, -40, 11), (-8, -54, 11), (9, -54, 10), (0, -62, 8))], frosting, s)
    if cherry:
        out.append(path("M%s Q%s %s" % (p(52, 22), p(56, 12), p(62, 10)), "none", LINE, s))
        out.append(circle(cx, base - 66 * k, 6 * k, CORAL, LINE, s))
        out.append(highlight(cx - 2 * k, base - 68 * k, 2 * k, 1.2 * k, 0.6))
    out.append(highlight(cx - 10 * k, base - 50 * k, 5 * k, 2.5 * k, 0.5, -20))
    return out


def pic_cupcake(s):
    return cupcake(s)


def donut(s, cx=50, cy=54, r=36, icing=PINK):
    out = [ellipse(cx, cy, r, r * 0.8, light(WOOD, 0.35), LINE, s)]
    # the icing: a wavy ring inside the dough, its edge dipping between drips
    pts = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        k = 0.86 if i % 2 == 0 else 0.74
        pts.append((cx + math.cos(a) * r * k, cy + math.sin(a) * r * 0.8 * k))
    def mid(i):
        (x0, y0), (x1, y1) = pts[i % 12], pts[(i + 1) % 12]
        return (x0 + x1) / 2, (y0 + y1) / 2
    d = "M%s,%s " % tuple(num(v) for v in mid(11))
    for i in range(12):
        d += "Q%s,%s %s,%s " % tuple(num(v) for v in (*pts[i], *mid(i)))
    out.append(path(d + "Z", icing, LINE, s))
    out.append(ellipse(cx, cy - r * 0.02, r * 0.28, r * 0.2, light(WOOD, 0.6), LINE, s))  # the hole
    for (dx, dy, a), colour in zip(((-0.5, -0.3, 30), (0.1, -0.5, -20), (0.55, -0.15, 60), (-0.2, 0.35, -40),
                                    (0.45, 0.3, 10), (-0.65, 0.1, 80)), (SUN, OCEAN, LEAF, WHITE, SUN, LAVENDER)):
        x, y = cx + dx * r, cy + dy * r
        out.append(group([rect(x - r * 0.08, y - r * 0.025, r * 0.16, r * 0.05, r * 0.025, colour)],
                         "rotate(%s %s %s)" % (num(a), num(x), num(y))))
    out.append(highlight(cx - r * 0.5, cy - r * 0.45, r * 0.16, r * 0.07, 0.5, -25))
    return out


def pic_donuts(s):
    return donut(s)


def tall_glass(s, fill, top=24):
    """A tall glass from y 24 to 90 filled with `fill` up to `top`."""
    out = [path("M26,18 L34,90 H66 L74,18 Z", light(SKY, 0.55), LINE, s)]
    out.append(path("M%s,%s L34,88 H66 L%s,%s Z" % (num(26 + 8 * (top - 18) / 72), num(top),
                                                    num(74 - 8 * (top - 18) / 72), num(top)), fill))
    out.append(path("M26,18 L34,90 H66 L74,18 Z", "none", LINE, s))
    out.append(highlight(36, 48, 3, 14, 0.6))
    return out


def pic_shake(s):
    out = [path("M58,30 L70,4", "none", LINE, s * 3), path("M58,30 L70,4", "none", CORAL, s * 1.6)]  # straw
    out += tall_glass(s, light(PINK, 0.2), 30)
    out += blob([(34, 22, 9), (48, 16, 11), (62, 21, 9), (44, 26, 8), (56, 27, 8)], WHITE, s)  # cream
    out.append(circle(50, 8, 5, CORAL, LINE, s))
    out.append(circles([(44, 56, 2), (54, 66, 2), (48, 76, 2)], WHITE))
    return out


def pic_slush_glass(s):
    out = [path("M24,30 L30,88 Q50,94 70,88 L76,30 Z", light(SKY, 0.6), LINE, s)]
    for y0, y1, colour in ((66, 86, SUN), (48, 66, ORANGE), (32, 48, CORAL)):  # the colour layers
        x0, x1 = 24 + 6 * (y0 - 30) / 58, 24 + 6 * (y1 - 30) / 58
        out.append(path("M%s,%s L%s,%s H%s L%s,%s Z" % (num(x0 + 1.5), num(y0), num(x1 + 1.5), num(y1),
                                                      num(100 - x1 - 1.5), num(100 - x0 - 1.5), num(y0)), colour))
    out.append(path("M24,30 L30,88 Q50,94 70,88 L76,30 Z", "none", LINE, s))
    out += blob([(40, 26, 12), (56, 24, 13), (48, 16, 11)], light(PINK, 0.3), s)  # the ice-cream scoop
    out.append(path("M66,22 L82,6", "none", LINE, s * 2.6))  # a spoon
    out.append(path("M66,22 L82,6", "none", GREY, s * 1.2))
    out.append(highlight(34, 50, 3, 12, 0.55))
    return out


def pic_slush_making(s):
    out = [rect(20, 62, 60, 28, 8, CORAL, LINE, s)]  # the machine's base
    out.append(path("M26,62 V30 Q26,8 50,8 Q74,8 74,30 V62 Z", light(SKY, 0.55), LINE, s))  # its tank
    out.append(path("M28,62 V40 Q40,34 50,40 Q60,46 72,40 V62 Z", light(OCEAN, 0.3)))  # blue slush
    out.append(path("M26,62 V30 Q26,8 50,8 Q74,8 74,30 V62 Z", "none", LINE, s))
    out.append(circles([(38, 50, 3), (58, 54, 2.5), (48, 46, 2)], WHITE))
    out.append(rect(44, 68, 12, 8, 3, GREY, LINE, s))  # the tap
    out.append(circle(32, 76, 4, SUN, LINE, s * 0.8))
    out.append(highlight(36, 22, 4, 8, 0.55))
    return out


def pic_cakes(s):
    """The cake road: a cake on a stand with a cupcake beside it."""
    out = [group(pic_cake(s / 0.8), "translate(4 8) scale(0.8)")]
    out += cupcake(s, 80, 90, 0.42, frosting=light(LAVENDER, 0.2))
    return out


def pic_recipe(s):
    """The recipe studio: a chef's hat over a whisk and a bowl."""
    out = [path("M64,50 L80,12", "none", LINE, s * 2.4), path("M64,50 L80,12", "none", GREY, s)]  # whisk
    out.append(ellipse(82, 10, 6, 8, "none", LINE, s))
    out += bowl(s, OCEAN)
    out += blob([(30, 24, 11), (44, 16, 13), (58, 24, 11)], WHITE, s)  # the hat
    out.append(rect(28, 26, 32, 16, 4, WHITE, LINE, s))
    out.append(path("M32,36 H56", "none", light(GREY, 0.3), s))
    return out


def oven(s, tins):
    """An oven with `tins` cake tins behind its window."""
    out = [rect(10, 10, 80, 80, 12, GREY, LINE, s), rect(10, 10, 80, 16, 8, dark(GREY, 0.15), LINE, s)]
    out.append(circles([(24, 18, 3.5), (36, 18, 3.5)], WHITE))
    out.append(rect(64, 15, 18, 6, 3, SUN, LINE, s * 0.7))
    out.append(rect(18, 34, 64, 46, 8, light(ORANGE, 0.55), LINE, s))  # the window, warm inside
    w = 56 / tins
    colours = (PINK, SUN, LAVENDER, MINT)
    for i in range(tins):
        x = 22 + w * i
        out.append(path("M%s,62 H%s L%s,74 H%s Z" % (num(x + 1), num(x + w - 1), num(x + w - 3), num(x + 3)),
                        WOOD, LINE, s * 0.7))
        out.append(path("M%s,62 Q%s,%s %s,62 Z" % (num(x + 2), num(x + w / 2), num(62 - w * 0.55), num(x + w - 2)),
                        colours[i % 4], LINE, s * 0.7))
    out.append(highlight(28, 42, 8, 3, 0.6))
    return out


def pic_oven3(s):
    return oven(s, 3)


def pic_oven4(s):
    return oven(s, 4)


def pic_cars(s):
    out = [path("M12,66 Q12,54 24,52 L34,34 Q38,28 46,28 H62 Q70,28 74,36 L80,52 Q90,54 90,66 V70 H12 Z",
                CORAL, LINE, s)]
    out.append(path("M38,50 L44,36 H56 V50 Z", light(SKY, 0.4), LINE, s))
    out.append(path("M62,36 H66 Q69,36 71,40 L74,50 H62 Z", light(SKY, 0.4), LINE, s))
    for x in (30, 72):
        out.append(circle(x, 72, 11, LINE))
        out.append(circle(x, 72, 5, GREY))
    out.append(circle(86, 60, 3, SUN, LINE, s * 0.7))
    out.append(highlight(26, 58, 6, 2.5, 0.55))
    return out


def pic_photo(s):
    out = [rect(28, 22, 22, 12, 4, dark(GREY, 0.3), LINE, s)]
    out.append(rect(10, 30, 80, 54, 12, OCEAN, LINE, s))
    out.append(circle(50, 57, 20, WHITE, LINE, s))
    out.append(circle(50, 57, 13, dark(OCEAN, 0.4), LINE, s))
    out.append(circle(45, 52, 4, WHITE, extra='opacity="0.8"'))
    out.append(rect(72, 36, 10, 7, 3, SUN, LINE, s * 0.7))
    out.append(polygon(star_points(84, 18, 8, 3.5), SUN, LINE, s * 0.7))
    out.append(highlight(22, 40, 6, 2.5, 0.5))
    return out


def pic_quiz(s):
    """The picture quiz: a framed apple and a question bubble."""
    out = [rect(8, 22, 58, 62, 8, WHITE, LINE, s), rect(14, 28, 46, 50, 5, light(SKY, 0.5))]
    out.append(path("M37,40 Q28,32 21,40 Q14,52 24,66 Q30,74 37,70 Q44,74 50,66 Q60,52 53,40 Q46,32 37,40 Z",
                    CORAL, LINE, s))
    out.append(path("M37,40 Q38,32 42,28", "none", LINE, s))
    out.append(path("M40,34 Q48,26 54,32 Q46,36 40,34 Z", LEAF, LINE, s * 0.8))
    out.append(highlight(28, 48, 3, 6, 0.55))
    out.append(path("M66,10 H90 Q94,10 94,14 V38 Q94,42 90,42 H78 L70,50 L72,42 H66 Q62,42 62,38 V14 Q62,10 66,10 Z",
                    SUN, LINE, s))
    out.append(path("M72,22 Q72,16 78,16 Q84,16 84,22 Q84,26 78,28 V31", "none", WHITE, s * 1.8))
    out.append(circle(78, 36, 2.2, WHITE))
    return out


def pic_shapes(s):
    out = [rect(8, 14, 84, 72, 10, WOOD, LINE, s), rect(14, 20, 72, 60, 6, light(WOOD, 0.45))]
    out.append(circle(32, 38, 11, CORAL, LINE, s))
    out.append(rect(56, 27, 22, 22, 4, OCEAN, LINE, s))
    out.append(polygon([(32, 52), (44, 73), (20, 73)], LEAF, LINE, s))
    out.append(polygon(star_points(67, 63, 13, 6), SUN, LINE, s))
    out.append(highlight(28, 33, 3.5, 2, 0.55))
    return out


GAMES = {
    "pickDough": (pic_dough, CORAL),
    "pickCupCake": (pic_cupcake, PINK),
    "pickDonuts": (pic_donuts, ORANGE),
    "pickShake": (pic_shake, PINK),
    "pickSlushGlass": (pic_slush_glass, SUN),
    "pickSlushMaking": (pic_slush_making, SKY),
    "pickCakes": (pic_cakes, LAVENDER),
    "pickRecipe": (pic_recipe, MINT),
    "pickOven3": (pic_oven3, ORANGE),
    "pickOven4": (pic_oven4, CORAL),
    "pickCars": (pic_cars, SKY),
    "pickPhoto": (pic_photo, MINT),
    "pickLearning": (pic_letters, SUN),
    "pickQuiz": (pic_quiz, SKY),
    "pickShapes": (pic_shapes, LEAF),
}


# ---- the rooms (1778 x 1000, the whole screen; a few large shapes, detail in small ones)

def shelf(x, y, w):
    return [rect(x, y, w, 22, 8, WOOD), rect(x, y + 14, w, 8, 4, dark(WOOD, 0.2)),
            rect(x + 40, y + 22, 18, 30, 4, dark(WOOD, 0.15)), rect(x + w - 58, y + 22, 18, 30, 4, dark(WOOD, 0.15))]


def kitchen(name, wall, tiles):
    w, h = view_box(name)
    body = [rect(0, 0, w, 760, 0, wall)]
    # wall tiles above the counter, one shape per colour
    body.append(path(" ".join("M%s,%s h70 v70 h-70 Z" % (num(x), num(y)) for x in range(0, int(w), 160)
                              for y in (600, 680)) + " " +
                     " ".join("M%s,%s h70 v70 h-70 Z" % (num(x + 80), num(y + 40)) for x in range(0, int(w), 160)
                              for y in (560, 640)), light(tiles, 0.55)))
    # a window with the sky and a curtain at the top right
    body += [rect(1420, 40, 300, 230, 24, light(SKY, 0.3)), circle(1640, 110, 40, light(SUN, 0.3)),
             rect(1420, 150, 300, 10, 5, light(WOOD, 0.3)), rect(1565, 40, 10, 230, 5, light(WOOD, 0.3))]
    body += [path("M1400,30 H1500 Q1470,140 1500,290 H1400 Z", light(CORAL, 0.45)),
             path("M1740,30 H1640 Q1670,140 1640,290 H1740 Z", light(CORAL, 0.45))]
    # the counter along the bottom, with drawers
    body += [rect(0, 760, w, 40, 0, light(WOOD, 0.2)), rect(0, 800, w, 200, 0, light(WOOD, 0.45))]
    body.append(path(" ".join("M%s,830 h250 v130 h-250 Z" % num(x) for x in range(40, int(w) - 200, 300)),
                     light(WOOD, 0.6)))
    body.append(circles([(x + 125, 860, 10) for x in range(40, int(w) - 200, 300)], dark(WOOD, 0.1)))
    # jars on a high shelf between the home button and the window, above the cards
    body += shelf(720, 200, 340)
    for x, colour, hgt in ((760, SUN, 70), (850, PINK, 90), (960, MINT, 60)):
        body += [rect(x, 200 - hgt, 60, hgt, 14, light(colour, 0.35)), rect(x + 8, 192 - hgt, 44, 14, 6, light(WOOD, 0.2))]
    save(name, body)


def classroom(name):
    w, h = view_box(name)
    body = [rect(0, 0, w, 780, 0, light(LEAF, 0.82)), rect(0, 780, w, 220, 0, light(WOOD, 0.45)),
            rect(0, 770, w, 22, 0, light(WOOD, 0.2))]
    # bunting across the top, and a sunny window
    body += menu_art.bunting(w, 80, 14, (CORAL, SUN, OCEAN, LEAF, PINK, LAVENDER), 2, sag=40, size=44)
    body += [rect(1440, 150, 270, 220, 24, light(SKY, 0.3)), circle(1640, 220, 36, light(SUN, 0.3)),
             rect(1570, 150, 10, 220, 5, light(WOOD, 0.3)), rect(1440, 255, 270, 10, 5, light(WOOD, 0.3))]
    # a rug and building blocks on the floor
    body.append(ellipse(889, 900, 620, 70, light(LAVENDER, 0.5)))
    for x, y, colour in ((120, 860, CORAL), (200, 860, OCEAN), (160, 800, SUN), (1560, 870, LEAF), (1640, 870, PINK)):
        body.append(rect(x, y, 70, 70, 12, light(colour, 0.3)))
    save(name, body)


# ---- the main menu's two buttons (round, as rate and more games)

def g_cupcake(s):
    return [path("M30,54 H70 L64,80 H36 Z", WHITE, LINE, s), path("M42,56 L44,78 M50,56 V78 M58,56 L56,78", "none", LINE, s * 0.7)] + \
        blob([(36, 50, 9), (50, 44, 12), (64, 50, 9), (50, 34, 8)], WHITE, s) + [circle(50, 24, 5, CORAL, LINE, s)]


def g_shapes(s):
    return [circle(36, 38, 13, WHITE, LINE, s), rect(54, 26, 24, 24, 5, WHITE, LINE, s),
            polygon([(50, 52), (66, 78), (34, 78)], WHITE, LINE, s)]


def pickers():
    for name, (draw, colour) in GAMES.items():
        menu_art.PICTURES[name] = (draw, colour)
        activity_button(name, name)
    kitchen("pickerKitchen", light(SUN, 0.78), SKY)
    kitchen("pickerBakery", light(PINK, 0.8), LAVENDER)
    classroom("pickerClassroom")
    round_button("menuKitchen", PINK, g_cupcake)
    round_button("menuLearning", LAVENDER, g_shapes)


def main():
    pickers()
    write_all(set(sys.argv[1:]))


if __name__ == "__main__":
    main()
