#!/usr/bin/env python3
"""Drawings of the slush making game ("SlushMaking"): an icy kitchen with shelves and a counter,
the slush machine with its four tanks, the cutting board, knife and four fruits with their
slices, the juicer with its jar and layers, the three jugs and their streams, the serving glass
with its layers and lid, the ice box, cubes and freezer, the hammer, the kid, the buttons and the
completion panel. Icy palette: sky, ocean, mint and white, with the fruit colours as accents.

    python3 scripts/art/slush_making_art.py [NAME...]
"""
import sys

from style import *  # noqa: F401,F403

ICE = light(SKY, 0.45)
DEEP = dark(OCEAN, 0.15)
RED = "#ff5a5a"
GLASSY = 'opacity="0.55"'


def base(name):
    w, h = view_box(name)
    return w, h, outline_width(name)


# ---- the kitchen ---------------------------------------------------------------------------

def kitchen():
    name = "slushMakingKitchen"
    w, h = view_box(name)
    top = 760
    body = [rect(0, 0, w, h, 0, light(SKY, 0.6))]
    # the wall's tiles as one shape: nanosvg pays a pass over every row a shape spans
    tiles = " ".join("M%d,%d h160 v160 h-160 Z" % (i, j) for i in range(0, int(w), 160) for j in range(0, top, 160)
                     if (i // 160 + j // 160) % 2 == 0)
    body.append(path(tiles, light(SKY, 0.45)))
    flakes = [(130, 120, 10), (420, 260, 8), (900, 60, 9), (1240, 230, 10), (1600, 110, 8), (1500, 560, 9),
              (260, 560, 8), (1060, 640, 7)]
    body.append(circles(flakes, WHITE, 'opacity="0.8"'))
    # shelves: jugs at the left, the glass at the right
    body += [rect(0, 410, 470, 24, 8, WOOD, LINE, 3), rect(1310, 400, 480, 24, 8, WOOD, LINE, 3)]
    # counter surface and front
    body += [rect(0, top, w, 140, 0, light(LAVENDER, 0.55)), rect(0, top - 8, w, 22, 8, light(LAVENDER, 0.2)),
             rect(0, top + 140, w, h - top - 140, 0, light(MINT, 0.2)),
             rect(0, top + 136, w, 12, 0, dark(MINT, 0.2))]
    save(name, body)


# ---- the slush machine -----------------------------------------------------------------------

TANK_X = [110, 290, 470, 650]


def machine():
    name = "slushMakingMachine"
    w, h, sw = base(name)
    body = [rect(10, 10, w - 20, h - 50, 40, light(OCEAN, 0.35), LINE, sw),
            rect(30, 24, w - 60, 26, 12, WHITE, extra='opacity="0.5"')]
    for x in TANK_X:
        body += [rect(x - 68, 70, 136, 210, 22, ICE, LINE, sw),
                 polygon([(x - 26, h - 42), (x + 26, h - 42), (x + 14, h - 8), (x - 14, h - 8)], GREY, LINE, sw)]
    body.append(highlight(70, 40, 40, 10))
    save(name, body)


def tank_fill():
    name = "slushMakingTankFill"
    w, h, sw = base(name)
    body = [rect(4, 4, w - 8, h - 8, 18, WHITE),
            circles([(34, 150, 8), (70, 110, 6), (86, 160, 9), (50, 70, 5)], light(SKY, 0.6), 'opacity="0.6"'),
            highlight(30, 30, 12, 8)]
    save(name, body)


def hatch():
    name = "slushMakingHatch"
    w, h, sw = base(name)
    body = [polygon([(8, 8), (w - 8, 8), (w - 34, h - 8), (34, h - 8)], SUN, LINE, sw),
            path("M%s,16 V%s M%s,%s L%s,%s L%s,%s" % (w / 2, h - 22, w / 2 - 12, h - 32, w / 2, h - 18, w / 2 + 12, h - 32),
                 "none", WHITE, sw * 1.4)]
    save(name, body)


def mat():
    name = "slushMakingMat"
    w, h, sw = base(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) / 2, MINT, LINE, sw)])


# ---- board, knife, fruits -----------------------------------------------------------------

def board():
    name = "slushMakingBoard"
    w, h, sw = base(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 16, WOOD, LINE, sw),
                rect(20, 10, w - 80, 8, 4, light(WOOD, 0.35)), circle(w - 30, h / 2, 9, light(SKY, 0.6), LINE, sw * 0.7)])


def knife():
    name = "slushMakingKnife"
    w, h, sw = base(name)
    save(name, [rect(sw, h * 0.3, 62, h * 0.4, 10, CORAL, LINE, sw),
                path("M64,%s H%s Q%s,%s %s,%s H64 Z" % (h * 0.22, w - 40, w - 4, h * 0.3, w - 8, h * 0.78), GREY, LINE, sw),
                highlight(110, h * 0.38, 40, 4)])


def fruit(name, kind):
    w, h, sw = base(name)
    cx, cy = w / 2, h * 0.52
    if kind == "Strawberry":
        body = [path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            cx, h - 12, cx - 70, cy, cx - 50, 22, cx, 32, cx + 50, 22, cx + 70, cy, cx, h - 12), CORAL, LINE, sw),
                circles([(cx - 22, cy, 4), (cx + 18, cy - 8, 4), (cx, cy + 22, 4), (cx - 8, cy - 20, 4),
                         (cx + 24, cy + 14, 4)], light(SUN, 0.3)),
                polygon([(cx - 30, 30), (cx, 40), (cx + 30, 30), (cx + 10, 18), (cx, 6), (cx - 10, 18)], LEAF, LINE, sw)]
    elif kind == "Apple":
        body = blob([(cx - 22, cy + 4, 40), (cx + 22, cy + 4, 40), (cx, cy + 18, 40)], RED, sw) + [
                path("M%s,%s Q%s,%s %s,%s" % (cx, cy - 28, cx + 4, 16, cx + 12, 8), "none", WOOD, sw * 1.6),
                path("M%s,22 Q%s,2 %s,14 Q%s,30 %s,22 Z" % (cx + 6, cx + 30, cx + 44, cx + 26, cx + 6), LEAF, LINE, sw)]
    elif kind == "Blueberry":
        body = blob([(cx - 26, cy + 20, 28), (cx + 26, cy + 20, 28), (cx, cy - 16, 28)], OCEAN, sw)
        body += [circle(x, y - 14, 6, DEEP) for x, y in ((cx - 26, cy + 20), (cx + 26, cy + 20), (cx, cy - 16))]
        body.append(path("M%s,%s Q%s,10 %s,8" % (cx, cy - 42, cx + 10, cx + 26), "none", LEAF, sw * 1.4))
    else:
        body = [ellipse(cx, cy + 6, 56, 42, SUN, LINE, sw), ellipse(cx + 56, cy + 6, 8, 6, SUN, LINE, sw),
                path("M%s,%s Q%s,%s %s,%s" % (cx - 20, cy - 30, cx, cy - 54, cx + 26, cy - 46), "none", LEAF, sw * 1.6)]
    body.append(highlight(cx - 20, cy - 8, 12, 7, rotate=-30))
    save(name, body)


def fruit_slice(name, kind):
    w, h, sw = base(name)
    c, r = w / 2, w / 2 - sw
    if kind == "Strawberry":
        body = [circle(c, c, r, CORAL, LINE, sw), circle(c, c, r * 0.62, PINK),
                circles([(c - 8, c, 1.8), (c + 8, c - 6, 1.8), (c + 2, c + 9, 1.8)], light(SUN, 0.3))]
    elif kind == "Apple":
        body = [circle(c, c, r, RED, LINE, sw), circle(c, c, r * 0.78, CREAM),
                ellipse(c - 5, c, 2.5, 4, WOOD), ellipse(c + 5, c, 2.5, 4, WOOD)]
    elif kind == "Blueberry":
        body = [circle(c, c, r, OCEAN, LINE, sw), circle(c, c, r * 0.55, light(LAVENDER, 0.2)),
                circle(c, c, r * 0.2, DEEP)]
    else:
        body = [circle(c, c, r, SUN, LINE, sw), circle(c, c, r * 0.8, light(SUN, 0.55))]
        for k in range(6):
            body.append(line(c, c, c + r * 0.8 * [1, 0.5, -0.5, -1, -0.5, 0.5][k],
                             c + r * 0.8 * [0, 0.87, 0.87, 0, -0.87, -0.87][k], SUN, sw * 0.8))
    body.append(highlight(c - r * 0.35, c - r * 0.4, r * 0.25, r * 0.14))
    save(name, body)


# ---- the juicer and its layers ---------------------------------------------------------------

def juicer():
    name = "slushMakingJuicer"
    w, h, sw = base(name)
    save(name, [rect(sw + 8, 20, w - 2 * sw - 16, h - 26, 26, LAVENDER, LINE, sw),
                rect(40, 6, w - 80, 26, 10, dark(LAVENDER, 0.15), LINE, sw),
                circle(w / 2, h * 0.62, 16, SUN, LINE, sw), highlight(44, 50, 14, 6)])


def jar():
    name = "slushMakingJar"
    w, h, sw = base(name)
    outline = "M30,8 H%s V%s Q%s,%s %s,%s H50 Q30,%s 30,%s Z" % (w - 40, h - 30, w - 40, h - 6, w - 64, h - 6, h - 6, h - 30)
    save(name, [path(outline, ICE, extra=GLASSY),
                path("M%s,40 Q%s,40 %s,70 V%s Q%s,%s %s,%s" % (w - 40, w - 6, w - 6, h - 80, w - 6, h - 60, w - 40, h - 60),
                     "none", LINE, sw),
                path(outline, "none", LINE, sw), path("M30,8 L6,2 L30,30", ICE, LINE, sw),
                rect(48, 24, 12, h - 70, 6, WHITE, extra='opacity="0.55"')])


def layer(name, colour, bubbles=False):
    w, h, sw = base(name)
    body = [rect(2, 2, w - 4, h - 4, 16, colour)]
    if bubbles:
        body.append(circles([(w * 0.3, h * 0.5, 6), (w * 0.6, h * 0.35, 5), (w * 0.75, h * 0.65, 7)], WHITE,
                            'opacity="0.55"'))
    save(name, body)


def jar_lid():
    name = "slushMakingJarLid"
    w, h, sw = base(name)
    save(name, [rect(sw, h * 0.35, w - 2 * sw, h * 0.6, 12, OCEAN, LINE, sw),
                rect(w / 2 - 18, sw, 36, h * 0.45, 8, DEEP, LINE, sw)])


# ---- jugs and streams ---------------------------------------------------------------------

def jug(name, colour, inside):
    w, h, sw = base(name)
    body_path = "M22,20 L%s,20 Q%s,%s %s,%s Q%s,%s %s,%s H32 Q18,%s 18,%s Q12,%s 26,40 L4,14 Z" % (
        w - 30, w - 20, h * 0.5, w - 26, h - 22, w - 28, h - 6, w - 44, h - 6, h - 6, h - 22, h * 0.5)
    body = [path("M%s,34 Q%s,36 %s,%s Q%s,%s %s,%s" % (w - 30, w - 2, w - 6, h * 0.5, w - 4, h * 0.7, w - 32, h * 0.72),
                 "none", LINE, sw * 3),
            path("M%s,34 Q%s,36 %s,%s Q%s,%s %s,%s" % (w - 30, w - 2, w - 6, h * 0.5, w - 4, h * 0.7, w - 32, h * 0.72),
                 "none", colour, sw * 1.4),
            path(body_path, colour, LINE, sw),
            rect(28, h * 0.45, w - 64, h * 0.45, 14, inside, extra='opacity="0.85"'),
            highlight(38, 44, 10, 16)]
    save(name, body)


def jug_stream(name, colour):
    w, h, sw = base(name)
    save(name, [rect(3, 0, w - 6, h - 3, (w - 6) / 2, colour, LINE, outline_width(name) * 0.6)])


# ---- the glass ----------------------------------------------------------------------------

def glass():
    name = "slushMakingGlass"
    w, h, sw = base(name)
    d = "M%s,%s L26,%s Q28,%s 44,%s H%s Q%s,%s %s,%s L%s,%s Z" % (
        sw + 4, sw + 4, h - 22, h - sw - 2, h - sw - 2, w - 44, w - 28, h - sw - 2, w - 26, h - 22, w - sw - 4, sw + 4)
    save(name, [path(d, ICE, extra='opacity="0.45"'), path(d, "none", LINE, sw),
                rect(30, 30, 12, h - 80, 6, WHITE, extra='opacity="0.6"'), ellipse(w / 2, sw + 4, w / 2 - sw - 4, 6,
                                                                                   "none", LINE, sw * 0.7)])


def glass_shadow():
    name = "slushMakingGlassShadow"
    w, h, sw = base(name)
    d = "M%s,%s L26,%s Q28,%s 44,%s H%s Q%s,%s %s,%s L%s,%s Z" % (
        sw + 4, sw + 4, h - 22, h - sw - 2, h - sw - 2, w - 44, w - 28, h - sw - 2, w - 26, h - 22, w - sw - 4, sw + 4)
    save(name, [path(d, MINT, extra='opacity="0.45"'), path(d, "none", WHITE, sw * 1.5)])


def glass_layer():
    name = "slushMakingGlassLayer"
    w, h, sw = base(name)
    save(name, [path("M2,12 Q%s,0 %s,10 Q%s,20 %s,8 V%s H2 Z" % (w * 0.25, w * 0.5, w * 0.75, w - 2, h), WHITE),
                circles([(w * 0.3, h * 0.55, 4), (w * 0.7, h * 0.7, 3.5), (w * 0.5, h * 0.4, 3)], WHITE,
                        'opacity="0.7"')])


def glass_lid():
    name = "slushMakingGlassLid"
    w, h, sw = base(name)
    save(name, [path("M%s,%s Q%s,%s %s,%s Z" % (sw + 6, h - sw - 2, w / 2, 0, w - sw - 6, h - sw - 2), PINK, LINE, sw),
                rect(sw, h - 14, w - 2 * sw, 12, 6, dark(PINK, 0.15), LINE, sw),
                circle(w / 2, 14, 10, RED, LINE, sw), highlight(w * 0.35, h * 0.5, 16, 5)])


# ---- ice box, cubes, freezer, hammer --------------------------------------------------------

def ice_box():
    name = "slushMakingIceBox"
    w, h, sw = base(name)
    body = [rect(sw, 10, w - 2 * sw, h - 12, 16, OCEAN, LINE, sw), rect(16, 18, w - 32, h - 34, 10, light(OCEAN, 0.55))]
    for k in range(1, 5):
        body.append(line(16 + k * (w - 32) / 5, 18, 16 + k * (w - 32) / 5, h - 16, DEEP, sw * 0.7))
    save(name, body)


def ice_water():
    name = "slushMakingIceWater"
    w, h, sw = base(name)
    save(name, [rect(2, 2, w - 4, h - 4, 8, light(SKY, 0.1), extra='opacity="0.9"')])


def ice_cube():
    name = "slushMakingIceCube"
    w, h, sw = base(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 8, WHITE, LINE, sw), rect(sw + 4, sw + 4, w * 0.4, h * 0.3, 4, ICE),
                highlight(w * 0.3, h * 0.3, 5, 3)])


def ice_box_shadow():
    name = "slushMakingIceBoxShadow"
    w, h, sw = base(name)
    save(name, [ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, MINT, WHITE, 4, 'opacity="0.7"')])


def freezer():
    name = "slushMakingFreezer"
    w, h, sw = base(name)
    body = [rect(sw, sw, w - 2 * sw, h - 2 * sw, 34, WHITE, LINE, sw),
            rect(24, 60, w - 48, h - 110, 20, DEEP, LINE, sw)]
    for y in (200, 330):
        body.append(rect(24, y, w - 48, 10, 4, light(SKY, 0.3)))
    body += [rect(30, 14, w - 60, 34, 12, light(SKY, 0.2), LINE, sw * 0.8),
             circles([(60, 120, 8), (w - 70, 250, 6), (100, 400, 7)], WHITE, 'opacity="0.5"')]
    save(name, body)


def snowflake(cx, cy, r, sw):
    out = []
    for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87)):
        out.append(line(cx - dx * r, cy - dy * r, cx + dx * r, cy + dy * r, WHITE, sw))
    return out


def freezer_door():
    name = "slushMakingFreezerDoor"
    w, h, sw = base(name)
    body = [rect(sw, sw, w - 2 * sw, h - 2 * sw, 30, light(SKY, 0.15), LINE, sw),
            rect(w - 46, h * 0.3, 18, h * 0.3, 9, GREY, LINE, sw),
            highlight(60, 60, 30, 10)]
    body += snowflake(w * 0.42, h * 0.45, 50, sw * 2)
    save(name, body)


def freezer_door_open():
    name = "slushMakingFreezerDoorOpen"
    w, h, sw = base(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 24, light(SKY, 0.05), LINE, sw),
                rect(w * 0.35, h * 0.3, 16, h * 0.3, 8, GREY, LINE, sw)])


def hammer():
    name = "slushMakingHammer"
    w, h, sw = base(name)
    save(name, [rect(sw + 2, h * 0.38, w - 70, h * 0.24, 8, WOOD, LINE, sw),
                rect(w - 84, sw + 2, 70, h - 2 * sw - 4, 14, CORAL, LINE, sw),
                rect(w - 92, h * 0.3, 14, h * 0.4, 5, dark(CORAL, 0.2), LINE, sw * 0.8),
                highlight(w - 62, 18, 16, 6)])


def kid():
    name = "slushMakingKid"
    w, h, sw = base(name)
    skin, hair, cloth = SKIN[0], BROWN_HAIR, CORAL
    cx = w / 2
    body = [rect(cx - 36, h - 60, 26, 54, 10, light(SKY, 0.1), LINE, sw), rect(cx + 10, h - 60, 26, 54, 10, light(SKY, 0.1), LINE, sw),
            ellipse(cx - 26, h - 10, 22, 10, OCEAN, LINE, sw), ellipse(cx + 26, h - 10, 22, 10, OCEAN, LINE, sw),
            rect(cx - 70, 140, 28, 80, 14, skin, LINE, sw), rect(cx + 42, 140, 28, 80, 14, skin, LINE, sw),
            rect(cx - 52, 128, 104, 140, 34, cloth, LINE, sw), rect(cx - 30, 170, 60, 70, 16, WHITE, LINE, sw * 0.8),
            circle(cx, 84, 62, hair, LINE, sw), circle(cx, 94, 52, skin, LINE, sw),
            path("M%s,60 Q%s,24 %s,60 Z" % (cx - 56, cx, cx + 56), hair),
            circle(cx - 18, 94, 7, LINE), circle(cx + 18, 94, 7, LINE),
            circle(cx - 16, 91, 2.4, WHITE), circle(cx + 20, 91, 2.4, WHITE),
            ellipse(cx - 32, 112, 9, 6, "#ff9fb0"), ellipse(cx + 32, 112, 9, 6, "#ff9fb0"),
            path("M%s,114 Q%s,126 %s,114" % (cx - 12, cx, cx + 12), "none", LINE, sw)]
    save(name, body)


# ---- buttons and the panel ------------------------------------------------------------------

def g_replay(s):
    return [path("M70,38 A24,24 0 1,0 74,56", "none", WHITE, s * 3.5), path("M62,26 L80,36 L64,48 Z", WHITE, LINE, s)]


def g_swirl(s):
    return [path("M50,50 m-4,0 a6,6 0 1,1 12,0 a14,14 0 1,1 -28,0 a22,22 0 1,1 44,0", "none", WHITE, s * 3)]


def g_flake(s):
    return [line(50 - dx * 28, 50 - dy * 28, 50 + dx * 28, 50 + dy * 28, WHITE, s * 3)
            for dx, dy in ((1, 0), (0.5, 0.87), (-0.5, 0.87))] + [circle(50, 50, 7, WHITE)]


def panel():
    name = "slushMakingPanel"
    w, h, sw = base(name)
    body = framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, 40, CREAM, sw, OCEAN, 16)
    gx, gy = w / 2, 70
    body += [path("M%s,%s L%s,%s H%s L%s,%s Z" % (gx - 70, gy, gx - 52, gy + 220, gx + 52, gx + 70, gy), ICE, LINE, sw)]
    for k, c in enumerate((PINK, RED, OCEAN, SUN)):
        y = gy + 220 - (k + 1) * 52
        body.append(rect(gx - 60 + k * 2.5, y, 120 - k * 5, 50, 10, c))
    body += [path("M%s,%s Q%s,%s %s,%s Z" % (gx - 76, gy + 4, gx, gy - 60, gx + 76, gy + 4), PINK, LINE, sw),
             circle(gx, gy - 30, 12, RED, LINE, sw)]
    for sx, sy, r in ((gx - 180, 120, 40), (gx + 180, 120, 40), (gx - 150, 250, 26), (gx + 150, 250, 26)):
        body.append(polygon(star_points(sx, sy, r, r * 0.45), SUN, LINE, sw))
    save(name, body)


def draw_all():
    kitchen()
    machine()
    tank_fill()
    hatch()
    mat()
    board()
    knife()
    for kind in ("Strawberry", "Apple", "Blueberry", "Lemon"):
        fruit("slushMaking" + kind, kind)
        fruit_slice("slushMakingSlice" + kind, kind)
    juicer()
    jar()
    layer("slushMakingJarWater", light(SKY, 0.1), True)
    layer("slushMakingJarSugar", WHITE, True)
    layer("slushMakingJuice", WHITE, True)
    jar_lid()
    jug("slushMakingWaterJug", OCEAN, light(SKY, 0.3))
    jug("slushMakingMilkJug", CREAM, WHITE)
    jug("slushMakingSugarJug", PINK, WHITE)
    jug_stream("slushMakingWaterJugStream", light(SKY, 0.1))
    jug_stream("slushMakingMilkJugStream", CREAM)
    jug_stream("slushMakingSugarJugStream", WHITE)
    glass()
    glass_shadow()
    glass_layer()
    glass_lid()
    ice_box()
    ice_water()
    ice_cube()
    ice_box_shadow()
    freezer()
    freezer_door()
    freezer_door_open()
    hammer()
    kid()
    rounded_button("slushMakingHomeButton", ORANGE, g_house)
    rounded_button("slushMakingReplayButton", LEAF, g_replay)
    round_button("slushMakingMixButton", LAVENDER, g_swirl)
    rounded_button("slushMakingNextButton", OCEAN, g_play)
    round_button("slushMakingFreezerButton", OCEAN, g_flake)
    panel()


if __name__ == "__main__":
    draw_all()
    write_all(set(sys.argv[1:]) or None)
