#!/usr/bin/env python3
"""Drawings of the oven scenes ("CakeMaking", "CakeMaking55", "CakeMaking56"): a warm kitchen, a
round friendly oven (one window, or a row of three or four), tins with batter, cake and burnt
layers, the mixing bowl, the hint hands, the bars, the oven switch, the panels and the buttons.

    python3 scripts/art/oven_art.py [NAME...]
"""
import sys

from style import *  # noqa: F401,F403

OVEN = CORAL
CHROME = GREY
GOLD = "#e8a860"
CRUST = "#c98a4a"
BURNT = "#5a4040"


# ---- the kitchen ---------------------------------------------------------------------------

def kitchen():
    name = "ovenKitchen"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, light(SUN, 0.75))]
    # checked wall tiles
    for i in range(0, int(w), 120):
        for j in range(0, int(h * 0.62), 120):
            if (i // 120 + j // 120) % 2 == 0:
                body.append(rect(i, j, 120, 120, 0, light(ORANGE, 0.8)))
    # window with sky and a sun, shelves with jars
    body += [rect(1080, 90, 460, 300, 30, light(SKY, 0.2)), circle(1430, 170, 46, light(SUN, 0.2)),
             rect(1072, 82, 476, 316, 34, "none", WOOD, 16), line(1310, 90, 1310, 390, WOOD, 12),
             rect(1050, 380, 520, 24, 8, dark(WOOD, 0.1))]
    body += [rect(700, 160, 300, 18, 6, WOOD)]
    for k, c in enumerate((MINT, PINK, LAVENDER)):
        x = 720 + k * 95
        body += [rect(x, 80, 70, 80, 16, light(c, 0.2)), rect(x + 8, 66, 54, 18, 6, dark(c, 0.15))]
    # counter
    top = h * 0.62
    body += [rect(0, top, w, h - top, 0, light(WOOD, 0.2)), rect(0, top - 10, w, 34, 10, dark(WOOD, 0.15)),
             rect(0, top + 24, w, 10, 0, dark(WOOD, 0.3), extra='opacity="0.35"')]
    for x in range(60, int(w), 330):
        body += [rect(x, top + 90, 270, h - top - 130, 26, light(WOOD, 0.35)),
                 circle(x + 135, top + 150, 12, dark(WOOD, 0.3))]
    save(name, body)


# ---- the ovens -----------------------------------------------------------------------------

def oven_feet(w, h, sw, xs):
    return [rect(x - 30, h - 60, 60, 50, 14, dark(OVEN, 0.35), LINE, sw) for x in xs]


def oven_single():
    name = "ovenBody"
    w, h = view_box(name)
    sw = outline_width(name)
    px, py = pivot_point(name)
    body = oven_feet(w, h, sw, (70, w - 70))
    body += [rect(10, 10, w - 20, h - 60, 60, OVEN, LINE, sw),
             highlight(110, 60, 70, 22, 0.45, -12),
             # the window the door folds over, with its dark inside
             rect(px - 160, py - 50, 320, 210, 34, dark(OVEN, 0.55), LINE, sw),
             rect(px - 140, py - 30, 280, 170, 24, "#6b4a4a")]
    save(name, body)


def oven_row(count):
    name = "ovenBody%d" % count
    w, h = view_box(name)
    sw = outline_width(name)
    px, py = pivot_point(name)
    slots = [0, 4.78, 9.7] if count == 3 else [-0.43, 4.33, 9.31, 14.23]
    body = oven_feet(w, h, sw, (110, w / 2, w - 110))
    body += [rect(10, 10, w - 20, h - 60, 90, OVEN, LINE, sw), highlight(180, 70, 120, 26, 0.45, -8)]
    for x in slots:
        cx = px + x * 100
        body += [rect(cx - 240, py - 160, 480, 320, 44, dark(OVEN, 0.55), LINE, sw),
                 rect(cx - 220, py - 140, 440, 280, 34, "#6b4a4a")]
    save(name, body)


def door():
    name = "ovenDoor"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 34, SKY, LINE, sw, 'fill-opacity="0.35"'),
                path("M40,40 L110,40 L50,120 Z", WHITE, extra='opacity="0.5"'),
                rect(w - 60, h / 2 - 40, 26, 80, 12, CHROME, LINE, sw)])


def shutter():
    name = "ovenShutter"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 40, SKY, LINE, sw, 'fill-opacity="0.35"'),
                path("M50,50 L150,50 L70,170 Z", WHITE, extra='opacity="0.5"'),
                rect(w / 2 - 60, h - 50, 120, 26, 12, CHROME, LINE, sw)])


def strip(name):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) * 0.4, light(CHROME, 0.3), LINE, sw),
                highlight(w * 0.2, h * 0.3, w * 0.12, h * 0.1, 0.5)])


def knob():
    name = "ovenKnob"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [circle(w / 2, h / 2, w / 2 - sw, WHITE, LINE, sw),
                rect(w / 2 - 7, 10, 14, h / 2 - 4, 7, CORAL, LINE, sw * 0.7)])


def lamp():
    name = "ovenLamp"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [circle(w / 2, h / 2, w / 2 - sw, SUN, LINE, sw), highlight(w * 0.38, h * 0.35, w * 0.14, h * 0.08)])


def glow(name):
    w, h = view_box(name)
    save(name, [rect(0, 0, w, h, 40, ORANGE, extra='opacity="0.45"'),
                rect(w * 0.08, h * 0.1, w * 0.84, h * 0.8, 30, SUN, extra='opacity="0.35"')])


def rack(name):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) / 2, CHROME, LINE, sw)])


# ---- tins, batter, cake ---------------------------------------------------------------------

def tin():
    name = "ovenTin"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M20,70 L%s,70 L%s,%s Q%s,%s %s,%s L70,%s Q40,%s 40,%s Z" % (
        num(w - 20), num(w - 40), num(h - 30), num(w - 40), num(h - 10), num(w - 70), num(h - 10), num(h - 10),
        num(h - 10), num(h - 30)), CHROME, LINE, sw),
        rect(8, 50, w - 16, 34, 17, light(CHROME, 0.4), LINE, sw),
        highlight(90, 120, 40, 16, 0.5)])


def layer(name, fill, top, dots=None):
    """Batter, cake and burnt share the tin's inside: a soft dome over a flat base."""
    w, h = view_box(name)
    sw = outline_width(name)
    body = [path("M10,%s Q10,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % (
        num(h - 4), num(top), num(w / 2), num(top), num(w - 10), num(top), num(w - 10), num(h - 4),
        num(w - 10), num(h - 4)), fill, LINE, sw)]
    if dots:
        body.append(circles(dots, dark(fill, 0.25)))
    body.append(highlight(w * 0.3, top + 24, w * 0.12, 10, 0.45))
    save(name, body)


def bowl():
    name = "ovenBowl"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M12,40 L%s,40 Q%s,%s %s,%s Q12,%s 12,40 Z" % (
        num(w - 12), num(w - 12), num(h - 8), num(w / 2), num(h - 8), num(h - 8)), OCEAN, LINE, sw),
        ellipse(w / 2, 40, w / 2 - 12, 22, light(OCEAN, 0.4), LINE, sw),
        circles([(70, 100, 10), (130, 120, 10), (190, 100, 10)], light(OCEAN, 0.5)),
        highlight(60, 80, 26, 10, 0.45, -20)])


def bowl_batter():
    name = "ovenBowlBatter"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [ellipse(w / 2, h / 2, w / 2 - sw, h / 2 - sw, CREAM, LINE, sw),
                path("M60,30 Q100,15 140,30", "none", dark(CREAM, 0.15), sw)])


def whisk():
    name = "ovenWhisk"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(w / 2 - 7, 70, 14, h - 76, 7, WOOD, LINE, sw),
                ellipse(w / 2, 40, 20, 36, "none", LINE, sw), ellipse(w / 2, 40, 8, 36, "none", LINE, sw * 0.7)])


def stream():
    name = "ovenStream"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(w / 2 - 8, 0, 16, h - 20, 8, CREAM, LINE, sw), circle(w / 2, h - 14, 11, CREAM, LINE, sw)])


# ---- hints, bars, switch, panels, buttons --------------------------------------------------

def flame(cx, cy, s, colour, sw):
    return path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy - s, cx + s * 0.9, cy, cx + s * 0.5, cy + s * 0.7, cx, cy + s, cx - s * 0.5, cy + s * 0.7,
        cx - s * 0.9, cy, cx, cy - s)), colour, LINE, sw)


def snow(cx, cy, s, sw):
    out = []
    for a in (0, 60, 120):
        out.append(group([line(cx, cy - s, cx, cy + s, WHITE, sw * 2.2)], "rotate(%s %s %s)" % (a, num(cx), num(cy))))
    return out + [circle(cx, cy, s * 0.25, WHITE)]


def bar_icon(name, colour, hot):
    w, h = view_box(name)
    sw = outline_width(name)
    body = [circle(w / 2, h / 2, w / 2 - sw, colour, LINE, sw)]
    if hot:
        body.append(flame(w / 2, h / 2, 16, SUN, sw * 0.8))
    else:
        body += [circle(w / 2, h / 2 + 6, 12, GOLD, LINE, sw * 0.8), rect(w / 2 - 14, h / 2 - 12, 28, 12, 6, CREAM, LINE, sw * 0.8)]
    save(name, body)


def warning(name, hot):
    w, h = view_box(name)
    sw = outline_width(name)
    colour = CORAL if hot else OCEAN
    body = [rect(sw, sw, w - 2 * sw, h - 14 - sw, 30, light(colour, 0.2), LINE, sw),
            polygon([(w / 2 - 14, h - 16), (w / 2 + 14, h - 16), (w / 2, h - 2)], light(colour, 0.2), LINE, sw)]
    body += [flame(w / 2, h / 2 - 8, 30, SUN, sw)] if hot else snow(w / 2, h / 2 - 8, 28, sw)
    save(name, body)


def switch():
    name = "ovenSwitch"
    w, h = view_box(name)
    sw = outline_width(name)
    r = w / 2 - sw - 1
    save(name, [circle(w / 2, h / 2, r, dark(CORAL, 0.25), LINE, sw), circle(w / 2, h / 2 - 6, r * 0.88, CORAL),
                flame(w / 2, h / 2 - 6, r * 0.5, SUN, sw), flame(w / 2, h / 2 + 4, r * 0.22, WHITE, sw * 0.6),
                highlight(w / 2 - r * 0.4, h / 2 - r * 0.55, r * 0.26, r * 0.12, 0.5, -30)])


def panel():
    name = "ovenPanel"
    w, h = view_box(name)
    save(name, framed_rect(4, 4, w - 8, h - 8, 40, CREAM, 4, rim=ORANGE, rim_width=16))


def cake_picture(name, fill, top_fill):
    w, h = view_box(name)
    sw = outline_width(name)
    body = [ellipse(w / 2, h - 30, 130, 22, dark(CHROME, 0.1), LINE, sw),
            rect(60, 70, w - 120, 100, 30, fill, LINE, sw),
            path("M60,100 Q%s,40 %s,100" % (num(w / 2), num(w - 60)), top_fill, LINE, sw)]
    if fill == BURNT:
        body += [circle(110, 40, 18, GREY, extra='opacity="0.8"'), circle(150, 24, 24, GREY, extra='opacity="0.8"'),
                 circle(196, 38, 18, GREY, extra='opacity="0.8"')]
    else:
        body += [circle(120, 120, 8, dark(CREAM, 0.2)), circle(180, 135, 8, dark(CREAM, 0.2))]
    save(name, body)


def g_home(s):
    return g_house(s)


def g_menu(s):
    return g_grid(s)


def g_skip(s):
    return [path("M26,28 L54,50 L26,72 Z", WHITE, LINE, s), path("M52,28 L80,50 L52,72 Z", WHITE, LINE, s)]


def g_note(off):
    def g(s):
        out = [circle(40, 68, 12, WHITE, LINE, s), rect(48, 24, 8, 46, 3, WHITE, LINE, s),
               path("M52,24 L74,32 L74,42 L52,34 Z", WHITE, LINE, s)]
        if off:
            out.append(line(24, 24, 78, 78, LINE, s * 2.4))
        return out
    return g


def draw_all():
    kitchen()
    oven_single()
    oven_row(3)
    oven_row(4)
    door()
    shutter()
    for n in ("ovenStrip", "ovenStrip3", "ovenStrip4"):
        strip(n)
    knob()
    lamp()
    for n in ("ovenGlow", "ovenGlow3", "ovenGlow4"):
        glow(n)
    rack("ovenRack")
    rack("ovenTray4")
    tin()
    layer("ovenBatter", CREAM, 30)
    layer("ovenCake", GOLD, 20, [(110, 70, 8), (190, 90, 8), (270, 66, 8)])
    layer("ovenBurnt", BURNT, 20, [(110, 70, 9), (190, 90, 9), (270, 66, 9)])
    bowl()
    bowl_batter()
    whisk()
    stream()
    hint_hand("ovenHintHand", OCEAN)
    hint_hand("ovenHintHandUi", OCEAN)
    bar_back("ovenBarBack")
    bar_fill("ovenBakeFill", SUN)
    bar_fill("ovenHeatFill", CORAL)
    bar_icon("ovenBakeFillIcon", light(SUN, 0.3), False)
    bar_icon("ovenHeatFillIcon", light(CORAL, 0.3), True)
    warning("ovenHotWarning", True)
    warning("ovenColdWarning", False)
    switch()
    panel()
    cake_picture("ovenBurntCake", BURNT, dark(BURNT, 0.2))
    cake_picture("ovenRawCake", CREAM, light(CREAM, 0.3))
    rounded_button("ovenHomeButton", ORANGE, g_home)
    rounded_button("ovenMenuButton", OCEAN, g_menu)
    rounded_button("ovenSkipButton", LEAF, g_skip)
    rounded_button("ovenRetryButton", LEAF, g_retry)
    round_button("ovenSoundOn", OCEAN, g_note(False))
    round_button("ovenSoundOff", GREY, g_note(True))


if __name__ == "__main__":
    draw_all()
    write_all(set(sys.argv[1:]) or None)
