#!/usr/bin/env python3
"""Drawings of the dough kitchen scenes ("CupCakeDoughMaking", "DonutsDoughMaking"): a sunny
kitchen with a shelf along the top, the mixing bowl with its front rim and its ingredient layers,
the flour bag, the water jug, the egg and its four cracking pictures, the milk jug, the sugar jar,
the streams they pour, the wooden spoon, the hand mixer with its beaters, the hint hand, the
mixing bar and the level-complete panel with its pictures and buttons.

    python3 scripts/art/dough_art.py [NAME...]
"""
import sys

from style import *  # noqa: F401,F403

DOUGH = "#f5d9a0"
YOLK = "#ffc23d"
BOWL = OCEAN


# ---- the kitchen ---------------------------------------------------------------------------

def kitchen():
    name = "doughKitchen"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, light(MINT, 0.72))]
    # big wall stripes, a window with a sun and a plant, the counter
    for x in range(0, int(w), 220):
        body.append(rect(x, 0, 110, h * 0.74, 0, light(MINT, 0.6)))
    body += [rect(240, 110, 420, 300, 36, light(SKY, 0.25)), circle(560, 190, 50, light(SUN, 0.2)),
             rect(232, 102, 436, 316, 40, "none", WOOD, 14), line(450, 110, 450, 410, WOOD, 10),
             rect(200, 400, 500, 24, 10, dark(WOOD, 0.1)),
             rect(1160, 120, 330, 16, 6, WOOD)]
    for k, c in enumerate((CORAL, SUN, LAVENDER)):
        x = 1180 + k * 105
        body += [rect(x, 40, 80, 80, 18, light(c, 0.25)), rect(x + 10, 26, 60, 18, 6, dark(c, 0.15))]
    top = h * 0.74
    body += [rect(0, top, w, h - top, 0, light(WOOD, 0.25)), rect(0, top - 12, w, 36, 12, dark(WOOD, 0.12))]
    for x in range(50, int(w), 350):
        body += [rect(x, top + 90, 290, h - top - 130, 28, light(WOOD, 0.4)),
                 circle(x + 145, top + 150, 12, dark(WOOD, 0.3))]
    save(name, body)


def shelf():
    name = "doughShelf"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, dark(WOOD, 0.05)), rect(0, h - 12, w, 12, 0, dark(WOOD, 0.35))]
    # a garland of little flags hangs from the shelf
    flags = []
    for k, x in enumerate(range(40, int(w), 90)):
        c = (CORAL, SUN, LEAF, OCEAN, PINK)[k % 5]
        flags.append(polygon([(x, 6), (x + 44, 6), (x + 22, h - 8)], c, LINE, 2))
    save(name, body + flags)


# ---- the bowl ------------------------------------------------------------------------------

def bowl_body(cx, rim, bottom, rx):
    """The bowl's round body from the rim's ends down to its bottom."""
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (num(cx - rx), num(rim), num(cx - rx + 10), num(bottom), num(cx), num(bottom),
                                                  num(cx + rx - 10), num(bottom), num(cx + rx), num(rim))


def bowl():
    name = "doughBowl"
    w, h = view_box(name)
    sw = outline_width(name)
    # the rim ellipse sits 0.45 above the pivot, the bottom 0.9 below it
    cx, rim, bottom = w / 2, h / 2 - 45, h / 2 + 90
    rx, ry = 155, 40
    body = [path(bowl_body(cx, rim, bottom, rx), BOWL, LINE, sw),
        ellipse(cx, rim, rx, ry, dark(BOWL, 0.1), LINE, sw),
        ellipse(cx, rim + 4, rx - 14, ry - 10, dark(BOWL, 0.45))]
    save(name, body)


def bowl_front():
    name = "doughBowlFront"
    w, h = view_box(name)
    sw = outline_width(name)
    # the front sprite's top is the bowl's rim line; the lower arc of the rim bounds it
    cx, rim, bottom = w / 2, 2.5, h - 4
    rx, ry = 155, 40
    body = [path("M%s,%s A%s,%s 0 0 0 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        num(cx - rx), num(rim), num(rx), num(ry), num(cx + rx), num(rim), num(cx + rx - 10), num(bottom), num(cx), num(bottom),
        num(cx - rx + 10), num(bottom), num(cx - rx), num(rim)), BOWL, LINE, sw),
        path("M%s,%s A%s,%s 0 0 0 %s,%s" % (num(cx - 118), num(rim + 62), num(118), num(30), num(cx + 118), num(rim + 62)),
             "none", light(BOWL, 0.5), sw * 2.5),
        circles([(cx - 60, rim + 92, 9), (cx, rim + 100, 9), (cx + 60, rim + 92, 9)], WHITE),
        highlight(cx - 100, rim + 52, 24, 12, 0.45, -20)]
    save(name, body)


def surface(name, colour, dots=None, rx_frac=0.45):
    w, h = view_box(name)
    sw = outline_width(name) * 0.7
    body = [ellipse(w / 2, h / 2, w * rx_frac, h * 0.4, colour, dark(colour, 0.35), sw)]
    if dots:
        body.append(circles(dots, dark(colour, 0.12)))
    save(name, body)


def layers():
    surface("doughLayerFlour", CREAM, [(90, 30, 5), (140, 24, 4), (180, 34, 5)], 0.48)
    surface("doughLayerWater", light(SKY, 0.2), None, 0.44)
    surface("doughLayerMilk", WHITE, None, 0.4)
    surface("doughLayerSugar", WHITE, [(100, 28, 4), (130, 34, 3), (160, 26, 4), (190, 32, 3)], 0.36)
    name = "doughLayerEgg"
    w, h = view_box(name)
    save(name, [ellipse(w / 2, h / 2, w * 0.46, h * 0.44, WHITE, LINE, 1.6),
                circle(w / 2 + 4, h / 2, h * 0.26, YOLK, LINE, 1.6), highlight(w / 2 - 4, h / 2 - 6, 6, 4, 0.6)])
    name = "doughLayerMixed"
    w, h = view_box(name)
    save(name, [ellipse(w / 2, h / 2, w * 0.47, h * 0.42, DOUGH, dark(DOUGH, 0.3), 2),
                path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (num(w * 0.3), num(h * 0.5), num(w * 0.4), num(h * 0.25), num(w * 0.52),
                                                          num(h * 0.45), num(w * 0.64), num(h * 0.65), num(w * 0.72), num(h * 0.42)),
                     "none", dark(DOUGH, 0.2), 4),
                highlight(w * 0.3, h * 0.35, 30, 8, 0.5)])


# ---- the tools -----------------------------------------------------------------------------

def flour():
    name = "doughFlour"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [path("M22,40 Q20,22 40,18 L90,18 Q110,22 108,40 L112,150 Q112,164 98,164 L32,164 Q18,164 18,150 Z",
                 CREAM, LINE, sw),
            path("M30,18 L42,4 L88,4 L100,18", light(WOOD, 0.5), LINE, sw),
            circle(65, 98, 26, light(SUN, 0.3), LINE, sw * 0.7),
            path("M56,104 Q65,80 74,104 M65,86 L65,112", "none", dark(SUN, 0.3), sw),
            highlight(38, 48, 10, 22, 0.5)]
    save(name, body)


def stream(name, colour, dots=False, thin=False):
    """A pour falling from the top-left corner (the spout) in an arc into the bowl."""
    w, h = view_box(name)
    wd = 9 if thin else 18
    d = "M6,%s Q%s,%s %s,%s" % (num(wd), num(w * 0.7), num(h * 0.05), num(w * 0.82), num(h - 8))
    body = [path(d, "none", dark(colour, 0.35), wd + 6), path(d, "none", colour, wd)]
    if dots:
        body.append(circles([(w * 0.5, h * 0.3, 5), (w * 0.68, h * 0.5, 4), (w * 0.9, h * 0.62, 5),
                             (w * 0.62, h * 0.75, 4), (w * 0.86, h * 0.9, 4)], colour))
    save(name, body)


def water_jug():
    name = "doughWaterJug"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [path("M20,150 L26,40 L18,20 L96,20 L112,6 L118,18 L104,40 L110,150 Q110,164 96,164 L34,164 Q20,164 20,150 Z",
                 light(SKY, 0.55), LINE, sw, 'fill-opacity="0.85"'),
            path("M108,62 Q146,66 140,104 Q136,132 108,130", "none", LINE, sw * 4),
            path("M108,62 Q146,66 140,104 Q136,132 108,130", "none", light(SKY, 0.4), sw * 2),
            highlight(40, 70, 8, 30, 0.6)]
    save(name, body)
    name = "doughJugWater"
    w, h = view_box(name)
    save(name, [rect(4, 4, w - 8, h - 10, 12, OCEAN, extra='opacity="0.7"'),
                rect(10, 6, w - 20, 10, 5, light(OCEAN, 0.5), extra='opacity="0.8"')])


def egg():
    name = "doughEgg"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M45,6 C78,6 86,60 84,76 C82,98 64,106 45,106 C26,106 8,98 6,76 C4,60 12,6 45,6 Z",
                     CREAM, LINE, sw), highlight(30, 34, 8, 14, 0.6, 20)])


def egg_crack(step):
    """The egg cracking over the bowl: 0 cracked, 1 opening, 2 the yolk drops, 3 empty halves."""
    name = "doughEggCrack%d" % step
    w, h = view_box(name)
    sw = outline_width(name)
    cx = w / 2
    shell_top = "M%s,20 C%s,20 %s,66 %s,80 L%s,70 L%s,82 L%s,70 L%s,80 C%s,66 %s,20 %s,20 Z" % (
        num(cx), num(cx + 40), num(cx + 42), num(cx + 42), num(cx + 22), num(cx), num(cx - 22), num(cx - 42), num(cx - 42), num(cx - 40), num(cx))
    shell_bottom = "M%s,80 L%s,70 L%s,82 L%s,70 L%s,80 C%s,110 %s,124 %s,124 C%s,124 %s,110 %s,80 Z" % (
        num(cx - 42), num(cx - 22), num(cx), num(cx + 22), num(cx + 42), num(cx + 42), num(cx + 24), num(cx), num(cx - 24), num(cx - 42),
        num(cx - 42))
    if step == 0:
        body = [path(shell_top, CREAM, LINE, sw), path(shell_bottom, CREAM, LINE, sw)]
    else:
        spread = (0, 14, 26, 40)[step]
        tilt = (0, 12, 24, 34)[step]
        body = []
        if step >= 2:
            drop = 88 if step == 2 else 138
            body += [ellipse(cx, drop + 10, 22, 16, WHITE, LINE, sw * 0.7), circle(cx, drop + 10, 11, YOLK, LINE, sw * 0.7)]
        body += [group([path(shell_top, CREAM, LINE, sw)], "translate(%s %s) rotate(%s %s 80)" % (
                     num(-spread), num(-spread * 0.4), num(-tilt), num(cx))),
                 group([path(shell_bottom, CREAM, LINE, sw)], "translate(%s %s) rotate(%s %s 80)" % (
                     num(spread), num(spread * 0.2), num(tilt), num(cx)))]
    save(name, body)


def milk_jug():
    name = "doughMilkJug"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M30,56 L42,30 L42,14 L98,14 L98,30 L110,56 L112,160 Q112,174 98,174 L42,174 Q28,174 28,160 Z",
                     WHITE, LINE, sw),
                rect(40, 4, 60, 16, 6, OCEAN, LINE, sw),
                rect(29, 92, 82, 42, 0, light(OCEAN, 0.35)),
                path("M52,126 Q70,100 88,126 Z", WHITE, LINE, sw * 0.6),
                highlight(46, 70, 8, 18, 0.5)])


def sugar():
    name = "doughSugar"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(14, 40, 92, 104, 22, light(PINK, 0.5), LINE, sw),
                rect(10, 16, 100, 30, 12, PINK, LINE, sw),
                rect(44, 4, 32, 16, 6, dark(PINK, 0.15), LINE, sw),
                rect(28, 66, 64, 50, 12, WHITE, LINE, sw * 0.6),
                circles([(48, 86, 5), (62, 96, 5), (76, 86, 5), (56, 104, 4), (70, 104, 4)], light(PINK, 0.2)),
                highlight(30, 60, 6, 14, 0.5)])


def spoon():
    name = "doughSpoon"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(w / 2 - 9, 8, 18, 140, 9, WOOD, LINE, sw),
                ellipse(w / 2, 170, 28, 42, light(WOOD, 0.15), LINE, sw),
                ellipse(w / 2, 170, 18, 30, dark(WOOD, 0.15)),
                highlight(w / 2 - 4, 40, 3, 24, 0.45)])


def mixer():
    name = "doughMixer"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M30,70 Q30,20 90,20 L140,20 Q170,20 170,56 L170,110 Q170,140 140,140 L60,140 Q30,140 30,110 Z",
                     LAVENDER, LINE, sw),
                path("M150,40 Q178,40 178,70", "none", LINE, sw),
                rect(52, 40, 80, 30, 14, light(LAVENDER, 0.45), LINE, sw * 0.7),
                circle(74, 100, 12, SUN, LINE, sw * 0.7), circle(110, 100, 12, CORAL, LINE, sw * 0.7),
                rect(60, 136, 80, 22, 8, dark(LAVENDER, 0.2), LINE, sw),
                highlight(58, 44, 16, 8, 0.5, -15)])
    name = "doughBeaters"
    w, h = view_box(name)
    sw = outline_width(name)
    body = []
    for cx in (w * 0.32, w * 0.68):
        body += [rect(cx - 5, 0, 10, 50, 4, GREY, LINE, sw),
                 path("M%s,46 Q%s,100 %s,104 Q%s,100 %s,46" % (num(cx - 18), num(cx - 20), num(cx), num(cx + 20), num(cx + 18)),
                      "none", LINE, sw * 2.6),
                 path("M%s,46 Q%s,100 %s,104 Q%s,100 %s,46" % (num(cx - 18), num(cx - 20), num(cx), num(cx + 20), num(cx + 18)),
                      "none", GREY, sw * 1.2),
                 line(cx, 48, cx, 102, LINE, sw)]
    save(name, body)


# ---- the interface -------------------------------------------------------------------------

def bar():
    bar_back("doughBarBack")
    bar_fill("doughBarFill", LEAF)
    name = "doughBarIcon"
    w, h = view_box(name)
    save(name, [circle(30, 30, 26, light(LAVENDER, 0.3), LINE, 3),
                path("M18,20 Q18,40 30,44 Q42,40 42,20", "none", LINE, 3), line(30, 12, 30, 44, LINE, 3)])


def panel():
    name = "doughPanel"
    w, h = view_box(name)
    body = framed_rect(4, 4, w - 8, h - 8, 40, CREAM, 3, rim=PINK, rim_width=18)
    for k, x in enumerate((90, 200, w - 200, w - 90)):
        body.append(polygon(star_points(x, 46 if k % 3 else 56, 22, 10), SUN, LINE, 2.5))
    save(name, body)


def cupcake_picture():
    name = "doughCupcakePicture"
    w, h = view_box(name)
    save(name, [path("M80,120 L220,120 L200,215 L100,215 Z", light(OCEAN, 0.3), LINE, 3),
                path("M115,125 L122,212 M150,125 L150,212 M185,125 L178,212", "none", dark(OCEAN, 0.1), 3),
                path("M70,122 Q60,80 100,74 Q104,36 150,36 Q196,36 200,74 Q240,80 230,122 Z", PINK, LINE, 3),
                circle(150, 26, 16, CORAL, LINE, 3),
                circles([(110, 92, 5), (140, 70, 5), (175, 96, 5), (196, 84, 4)], WHITE),
                highlight(110, 60, 16, 8, 0.5, -20)])


def donut_picture():
    name = "doughDonutPicture"
    w, h = view_box(name)
    d = "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z M%s,%s a30,24 0 1,0 60,0 a30,24 0 1,0 -60,0 Z" % (
        num(40), num(125), num(110), num(86), num(220), num(110), num(86), num(-220), num(120), num(120))
    save(name, [path(d, DOUGH, LINE, 3, 'fill-rule="evenodd"'),
                path("M62,112 Q70,52 150,48 Q232,52 238,112 Q220,96 200,114 Q180,92 160,110 Q140,92 120,110 "
                     "Q100,92 82,114 Z", PINK, LINE, 3),
                ellipse(150, 120, 30, 24, light(MINT, 0.6), LINE, 3),
                path("M100,76 l10,-6 M140,64 l12,2 M190,74 l8,8 M116,96 l-8,6 M206,96 l10,-2", "none", SUN, 6),
                highlight(96, 70, 18, 8, 0.5, -20)])


def draw_all():
    kitchen()
    shelf()
    bowl()
    bowl_front()
    layers()
    flour()
    stream("doughPowderStream", CREAM, dots=True)
    water_jug()
    stream("doughWaterStream", light(OCEAN, 0.2))
    egg()
    for step in range(4):
        egg_crack(step)
    milk_jug()
    stream("doughMilkStream", WHITE)
    stream("doughMilkSplash", WHITE, dots=True, thin=True)
    sugar()
    stream("doughSugarStream", WHITE, dots=True, thin=True)
    spoon()
    mixer()
    hint_hand("doughHintHand", CORAL)
    bar()
    panel()
    cupcake_picture()
    donut_picture()
    rounded_button("doughReplayButton", LEAF, g_retry)
    rounded_button("doughHomeButton", ORANGE, g_house)
    rounded_button("doughNextButton", OCEAN, g_play)


if __name__ == "__main__":
    draw_all()
    write_all(set(sys.argv[1:]) or None)
