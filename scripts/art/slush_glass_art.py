#!/usr/bin/env python3
"""Drawings of the slush glass scene ("SlushGlass"): an icy kitchen, the slush machine with its
four coloured tanks and nozzles, the drip rail, the four glass looks and the fill layers that
rise inside them, ribbons, straws and candies, the choice grid and its tick, the shelf, the
buttons and the completion panel. Bright, icy colours: sky, ocean, mint and white, with the
four slush colours.

The fill layers are the glass's inside in one colour, drawn full and reaching both ends of the
glass's box (the fill cuts them across from the bottom); the glass looks are drawn over them,
see-through, so only their outline, rim and pattern sit on the slush.

    python3 scripts/art/slush_glass_art.py [NAME...]
"""
import sys

from style import *  # noqa: F401,F403

ICE = light(SKY, 0.55)
FROST = light(SKY, 0.8)
SLUSH = {"Green": "#7fd9a8", "Orange": ORANGE, "Blue": OCEAN, "Yellow": SUN}
# The glass's inside in its 260 x 360 box: wide at the rim, narrow at the rounded foot.
INSIDE = "M24,46 L236,46 L206,316 Q204,332 188,332 L72,332 Q56,332 54,316 Z"


# ---- the kitchen ---------------------------------------------------------------------------

def background():
    name = "slushBackground"
    w, h = view_box(name)
    top = h * 0.7
    body = [rect(0, 0, w, h, 0, ICE),
            # big soft frost tiles on the wall
            circles([(x, y, 70) for x in range(90, int(w), 300) for y in (120, 420)], FROST),
            # snowflake sparkles
            circles([(x + 150, y + 130, 9) for x in range(90, int(w), 300) for y in (120, 420)], WHITE),
            # icy hills through a wide window
            rect(120, 60, 560, 300, 40, light(OCEAN, 0.55)),
            path("M120,300 Q260,170 400,300 Q520,190 680,290 L680,320 Q680,360 640,360 L160,360 Q120,360 120,320 Z",
                 WHITE),
            line(400, 60, 400, 360, WHITE, 12)] + frame(112, 52, 576, 316, 44, WHITE, 16) + [
            # counter
            rect(0, top, w, h - top, 0, light(LAVENDER, 0.55)),
            rect(0, top - 14, w, 40, 14, light(LAVENDER, 0.25)),
            rect(0, top + 26, w, 10, 0, dark(LAVENDER, 0.2), extra='opacity="0.35"')]
    # the drawers as one shape and their knobs as another: each shape costs a pass over its rows
    dh, r = h - top - 110, 28
    drawers = " ".join("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z" % (
        num(x + r), num(top + 80), 280 - 2 * r, r, r, r, r, num(dh - 2 * r), r, r, -r, r, -(280 - 2 * r), r, r, -r, -r,
        num(-(dh - 2 * r)), r, r, r, -r) for x in range(80, int(w), 340))
    body += [path(drawers, light(LAVENDER, 0.7)),
             circles([(x + 140, top + 140, 12) for x in range(80, int(w), 340)], dark(LAVENDER, 0.2))]
    save(name, body)


# ---- the machine ---------------------------------------------------------------------------

def machine():
    name = "slushMachine"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(20, 14, w - 40, 280, 70, OCEAN, LINE, sw),
            rect(44, 34, w - 88, 236, 54, light(OCEAN, 0.35)),
            highlight(150, 54, 90, 16, 0.5, -6)]
    for x, colour in zip((170, 390, 610, 830), SLUSH.values()):
        # a tank with slush and bubbles, and its nozzle below the body
        body += [rect(x - 80, 62, 160, 190, 40, light(colour, 0.75), LINE, sw * 0.8),
                 rect(x - 66, 110, 132, 128, 30, colour),
                 circles([(x - 30, 140, 10), (x + 24, 170, 8), (x - 10, 205, 12), (x + 34, 215, 6)],
                         light(colour, 0.6)),
                 highlight(x - 44, 86, 18, 8, 0.6, -20),
                 path("M%s,286 L%s,286 L%s,340 Q%s,352 %s,352 Q%s,352 %s,340 Z" % (
                     x - 34, x + 34, x + 20, x + 20, x, x - 20, x - 20), dark(GREY, 0.1), LINE, sw * 0.8),
                 rect(x - 14, 330, 28, 18, 8, colour)]
    save(name, body)


def drip_rail():
    name = "slushDripRail"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) / 2, dark(GREY, 0.6), LINE, sw),
                circles([(x, h / 2, 5) for x in range(60, int(w) - 40, 80)], dark(GREY, 0.2))])


# ---- the glass and its layers ----------------------------------------------------------------

def glass(k):
    name = "slushGlass%d" % k
    w, h = view_box(name)
    sw = outline_width(name)
    body = [path(INSIDE, WHITE, extra='opacity="0.18"')]
    if k == 2:  # candy stripes
        body += [path("M%s,60 L%s,60 L%s,320 L%s,320 Z" % (x, x + 22, x + 12, x - 8), PINK, extra='opacity="0.35"')
                 for x in (50, 110, 170)]
    elif k == 3:  # snow dots
        body.append(circles([(x, y, 10) for x, y in ((70, 90), (150, 120), (210, 80), (100, 200), (180, 230),
                                                     (130, 290))], WHITE, extra='opacity="0.55"'))
    elif k == 4:  # a wavy band near the foot
        body.append(path("M62,270 Q100,250 130,270 Q160,290 198,270 L194,306 Q160,324 130,306 Q100,288 66,306 Z",
                         LAVENDER, extra='opacity="0.45"'))
    rim = {1: SKY, 2: PINK, 3: MINT, 4: LAVENDER}[k]
    body += [path(INSIDE, "none", LINE, sw),
             ellipse(130, 46, 106, 16, "none", rim, sw * 2.2),
             ellipse(130, 46, 106, 16, "none", LINE, sw),
             path("M50,80 L70,290", "none", WHITE, 10, extra='opacity="0.55"'),
             path("M66,80 L74,150", "none", WHITE, 5, extra='opacity="0.45"')]
    save(name, body)


def layer(colour):
    name = "slushLayer" + colour
    c = SLUSH[colour]
    save(name, [path(INSIDE, c),
                path("M54,316 Q56,332 72,332 L188,332 Q204,332 206,316 L209,290 L51,290 Z", dark(c, 0.12)),
                circles([(70, 80, 9), (150, 70, 7), (200, 110, 10), (110, 140, 8), (180, 190, 9), (90, 220, 10),
                         (140, 260, 7), (190, 280, 6), (100, 300, 6), (60, 170, 6)], light(c, 0.55))])


# ---- the decorations -----------------------------------------------------------------------

def ribbon(kind, colour):
    name = "slushRibbon" + kind
    w, h = view_box(name)
    sw = outline_width(name)
    cx, cy = w / 2, h / 2
    body = [path("M%s,%s L%s,%s L%s,%s Z" % (cx - 10, cy, cx - 40, h - 6, cx - 4, h - 14), dark(colour, 0.15), LINE, sw),
            path("M%s,%s L%s,%s L%s,%s Z" % (cx + 10, cy, cx + 40, h - 6, cx + 4, h - 14), dark(colour, 0.15), LINE, sw),
            rect(6, cy - 13, w - 12, 26, 12, colour, LINE, sw),
            path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (cx, cy, cx - 80, cy - 60, cx - 80, cy,
                                                          cx - 80, cy + 40, cx, cy), colour, LINE, sw),
            path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (cx, cy, cx + 80, cy - 60, cx + 80, cy,
                                                          cx + 80, cy + 40, cx, cy), colour, LINE, sw),
            circle(cx, cy, 15, light(colour, 0.3), LINE, sw),
            highlight(cx - 52, cy - 14, 14, 6, 0.5, -20)]
    save(name, body)


def straw(kind, colour, stripe):
    name = "slushStraw" + kind
    w, h = view_box(name)
    sw = outline_width(name)
    x0, x1 = 16, w - 16
    body = [path("M%s,60 L%s,20 L%s,8" % (x0 + 6, x0 + 20, w - 6), "none", LINE, 26),
            path("M%s,60 L%s,20 L%s,8" % (x0 + 6, x0 + 20, w - 6), "none", colour, 20),
            rect(x0, 56, x1 - x0, h - 64, 8, colour, LINE, sw)]
    body += [path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x0 + 1, y, x1 - 1, y - 16, x1 - 1, y - 2, x0 + 1, y + 14),
                  stripe) for y in range(90, int(h) - 20, 42)]
    body.append(highlight(x0 + 8, 120, 3, 40, 0.5))
    save(name, body)


def candy_cherry():
    name = "slushCandyCherry"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M50,58 Q52,26 70,10", "none", LINE, 7), path("M50,58 Q52,26 70,10", "none", LEAF, 4),
                path("M66,14 Q86,4 92,20 Q76,28 66,14 Z", LEAF, LINE, sw),
                circle(48, 66, 28, CORAL, LINE, sw), highlight(38, 56, 8, 5, 0.6, -30)])


def candy_star():
    name = "slushCandyStar"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [polygon(star_points(50, 54, 44, 20), SUN, LINE, sw),
                polygon(star_points(50, 54, 22, 10), light(SUN, 0.5)),
                highlight(36, 40, 8, 4, 0.6, -30)])


def candy_lolly():
    name = "slushCandyLolly"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(46, 58, 8, 38, 4, WHITE, LINE, sw),
                circle(50, 40, 32, LAVENDER, LINE, sw),
                path("M50,40 m-20,0 a20,20 0 1,1 20,20 a12,12 0 1,1 -12,-12 a5,5 0 1,1 5,5", "none", WHITE, 5),
                highlight(36, 26, 8, 4, 0.6, -30)])


# ---- the grid, the shelf -------------------------------------------------------------------

def grid_panel():
    name = "slushGridPanel"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, 40, FROST, sw, rim=OCEAN, rim_width=14) +
         [highlight(120, 36, 60, 10, 0.5)])


def shelf():
    name = "slushShelf"
    w, h = view_box(name)
    sw = outline_width(name)
    body = framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, 36, FROST, sw, rim=SKY, rim_width=14)
    for y in (230, 440, 650):
        body.append(rect(24, y, w - 48, 18, 9, light(OCEAN, 0.3), LINE, sw * 0.7))
    body.append(circles([(60, 60, 8), (200, 120, 6), (70, 520, 6), (190, 340, 7)], WHITE))
    save(name, body)


# ---- buttons and the panel -----------------------------------------------------------------

def g_drop(colour):
    def glyph(s):
        return [path("M50,20 Q74,52 74,62 A24,24 0 1,1 26,62 Q26,52 50,20 Z", WHITE, LINE, s),
                path("M50,40 Q64,58 64,64 A14,14 0 1,1 36,64 Q36,58 50,40 Z", colour)]
    return glyph


def g_pour(s):
    return [rect(34, 16, 32, 20, 6, WHITE, LINE, s), path("M42,36 L58,36 L54,48 L46,48 Z", WHITE, LINE, s),
            circles([(50, 58, 4), (50, 68, 3)], WHITE),
            path("M28,66 L72,66 L66,88 Q64,92 60,92 L40,92 Q36,92 34,88 Z", WHITE, LINE, s)]


def g_bow(s):
    return [path("M50,50 Q20,26 18,50 Q20,74 50,50 Z", WHITE, LINE, s),
            path("M50,50 Q80,26 82,50 Q80,74 50,50 Z", WHITE, LINE, s), circle(50, 50, 8, PINK, LINE, s)]


def g_straw(s):
    return [path("M44,86 L44,34 L62,18", "none", LINE, s * 6), path("M44,86 L44,34 L62,18", "none", WHITE, s * 4)]


def g_candy(s):
    return [polygon(star_points(50, 54, 30, 14), WHITE, LINE, s), circle(50, 54, 7, SUN)]


def g_replay(s):
    return [path("M70,40 A24,24 0 1,0 74,60", "none", LINE, s * 5), path("M70,40 A24,24 0 1,0 74,60", "none", WHITE, s * 3),
            polygon([(60, 34), (80, 28), (76, 50)], WHITE, LINE, s)]


def panel():
    name = "slushPanel"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, 50, CREAM, sw, rim=OCEAN, rim_width=22) +
         [circles([(60, 60, 8), (w - 70, 70, 10), (80, h - 80, 7), (w - 60, h - 90, 8)], SKY)])


def panel_picture():
    name = "slushPanelPicture"
    w, h = view_box(name)
    sw = outline_width(name)
    k = 0.6
    gx, gy = w / 2 - 130 * k, 20
    glass_body = [path(INSIDE, SLUSH["Blue"]),
                  path("M42,210 L218,210 L206,316 Q204,332 188,332 L72,332 Q56,332 54,316 Z", SLUSH["Green"]),
                  path("M32,120 L228,120 L218,210 L42,210 Z", SLUSH["Orange"]),
                  path(INSIDE, "none", LINE, sw / k),
                  ellipse(130, 46, 106, 16, "none", LINE, sw / k),
                  path("M50,80 L70,290", "none", WHITE, 10, extra='opacity="0.55"')]
    body = [rect(0, 0, w, h, 36, light(SKY, 0.6)),
            polygon(star_points(50, 60, 30, 13), SUN, LINE, sw), polygon(star_points(w - 50, 70, 26, 11), SUN, LINE, sw),
            polygon(star_points(60, h - 50, 20, 9), PINK, LINE, sw),
            polygon(star_points(w - 56, h - 60, 22, 10), MINT, LINE, sw),
            rect(gx + 150 * k, gy - 10, 14, 90, 6, PINK, LINE, sw),
            group(glass_body, "translate(%s %s) scale(%s)" % (num(gx), num(gy + 10), num(k)))]
    save(name, body)


def all_drawings():
    background()
    machine()
    drip_rail()
    for k in range(1, 5):
        glass(k)
    for colour in SLUSH:
        layer(colour)
    ribbon("Pink", PINK)
    ribbon("Blue", OCEAN)
    ribbon("Mint", MINT)
    straw("Pink", PINK, WHITE)
    straw("Blue", light(OCEAN, 0.2), WHITE)
    straw("Stripe", WHITE, CORAL)
    candy_cherry()
    candy_star()
    candy_lolly()
    grid_panel()
    round_button("slushGridTick", LEAF, g_tick)
    shelf()
    for colour, button_colour in zip(SLUSH, (LEAF, ORANGE, OCEAN, SUN)):
        round_button("slushColour" + colour, button_colour, g_drop(SLUSH[colour]))
    round_button("slushFillButton", OCEAN, g_pour)
    rounded_button("slushHomeButton", ORANGE, g_house)
    round_button("slushTabRibbon", LAVENDER, g_bow)
    round_button("slushTabStraw", LAVENDER, g_straw)
    round_button("slushTabCandy", LAVENDER, g_candy)
    round_button("slushDoneButton", LEAF, g_tick)
    panel()
    panel_picture()
    rounded_button("slushReplayButton", OCEAN, g_replay)
    rounded_button("slushNextButton", LEAF, g_play)


if __name__ == "__main__":
    all_drawings()
    write_all(set(sys.argv[1:]) or None)
