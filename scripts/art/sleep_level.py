#!/usr/bin/env python3
"""Writes the drawings of the bedtime scene (sleepLevel) into assets/sprites/: the two rooms, the
night clothes, mouths, sleeping faces and tears that sit on the children of care_kids.py, the bed,
blankets, toys, window panes, the cat, the night layer and the buttons and panels.
Pieces on a child use the child's box (care_kids.py): the night clothes start at its y 205, the
mouth is at (130, 172), the sleeping face covers eyes and mouth from (50, 112).
Run: python3 scripts/art/sleep_level.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: F401,F403
import care_kids  # noqa: E402

NIGHT = dark(LAVENDER, 0.72)
PAJAMAS = [(SKY, "stars"), (PINK, "dots"), (LAVENDER, "stripes")]
BLANKETS = [(LAVENDER, "stars"), (MINT, "dots"), (PINK, "hearts"), (SUN, "stripes")]


def pattern(kind, x0, y0, w, h, colour, step=40, size=7):
    """Small repeated marks over a box, as one shape each kind."""
    out = []
    if kind == "stripes":  # one shape: nanosvg pays a pass over its rows per shape
        d = " ".join("M%s,%s h%s v%s h-%s Z" % (num(x0 + step / 2 + k * step), num(y0), num(step * 0.35), num(h), num(step * 0.35))
                     for k in range(int(w // step) + 1))
        out.append(path(d, colour, extra='opacity="0.7"'))
    elif kind == "dots":
        out.append(circles([(x0 + step / 2 + a * step + (b % 2) * step / 2, y0 + step / 2 + b * step, size)
                            for a in range(int(w // step)) for b in range(int(h // step))], colour))
    elif kind == "stars":
        pts = []
        for a in range(int(w // step)):
            for b in range(int(h // step)):
                cx, cy = x0 + step / 2 + a * step + (b % 2) * step / 2, y0 + step / 2 + b * step
                pts.append(star_points(cx, cy, size * 1.4, size * 0.6))
        out.append(path(" ".join("M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in p) + " Z" for p in pts), colour))
    elif kind == "hearts":
        out.append(path(" ".join(heart_path(x0 + step / 2 + a * step + (b % 2) * step / 2, y0 + step / 2 + b * step, size)
                                 for a in range(int(w // step)) for b in range(int(h // step))), colour))
    return out


# ---- on the children

def pajama(k, name=None, scale=None):
    name = name or "sleepPajama%d" % k
    sw = outline_width("sleepPajama0")
    colour, kind = PAJAMAS[k]
    out = [
        # sleeves down to the wrists, trousers down to the ankles
        path("M60,18 Q28,55 24,112", "none", LINE, 36 + 2 * sw), path("M200,18 Q232,55 236,112", "none", LINE, 36 + 2 * sw),
        path("M60,18 Q28,55 24,112", "none", colour, 36), path("M200,18 Q232,55 236,112", "none", colour, 36),
        rect(78, 120, 48, 96, 16, colour, LINE, sw), rect(134, 120, 48, 96, 16, colour, LINE, sw),
        rect(42, 3, 176, 148, 42, colour, LINE, sw)]
    out += pattern(kind, 60, 25, 140, 110, WHITE, 36, 7)
    out += [path("M105,5 Q130,30 155,5", light(colour, 0.6), LINE, sw * 0.8),
            circle(130, 60, 5, WHITE, LINE, sw * 0.5), circle(130, 90, 5, WHITE, LINE, sw * 0.5),
            rect(70, 205, 58, 14, 6, dark(colour, 0.2), LINE, sw * 0.6), rect(132, 205, 58, 14, 6, dark(colour, 0.2), LINE, sw * 0.6),
            highlight(85, 30, 24, 8, 0.45)]
    if scale:
        return out
    save(name, out)


def mouths():
    sw = outline_width("sleepMouth")
    save("sleepMouth", [path("M8,6 Q20,20 32,6 Z", CORAL, LINE, sw)])
    save("sleepAngryMouth", [path("M8,16 Q20,2 32,16", "none", LINE, sw * 1.6)])


def sleep_face(i):
    name = "sleepFace%d" % i
    sw = outline_width(name)
    skin = SKIN[i]
    out = []
    for x in (48, 112):
        out += [circle(x, 18, 16, skin), path("M%s,18 Q%s,30 %s,18" % (x - 13, x, x + 13), "none", LINE, sw * 1.3)]
        out.append(line(x - 9, 24, x - 13, 29, LINE, sw * 0.8))
        out.append(line(x + 9, 24, x + 13, 29, LINE, sw * 0.8))
    out.append(ellipse(80, 60, 7, 5, dark(CORAL, 0.2), LINE, sw * 0.8))
    save(name, out)


def tear():
    sw = outline_width("sleepTear")
    save("sleepTear", [path("M10,2 Q18,16 17,21 A7,7 0 1 1 3,21 Q2,16 10,2 Z", SKY, LINE, sw),
                       ellipse(7, 20, 2, 3, WHITE)])


def sleep_z():
    sw = outline_width("sleepZ")
    d = "M12,12 H38 L12,38 H38"
    save("sleepZ", [path(d, "none", LINE, 11), path(d, "none", WHITE, 7)])


# ---- the room

def window_pane(name, night):
    w, h = view_box(name)
    out = [rect(0, 0, w, h, 0, NIGHT if night else SKY)]
    if night:
        out += [circle(190, 60, 34, CREAM), circle(208, 48, 30, NIGHT)]
        for x, y, r in ((40, 40, 9), (90, 100, 6), (60, 160, 8), (150, 150, 6), (210, 170, 9), (130, 40, 5)):
            out.append(polygon(star_points(x, y, r, r * 0.45), SUN))
    else:
        out += [circle(200, 60, 34, SUN)]
        out += circles_cloud(70, 120)
        out += circles_cloud(170, 170, 0.7)
    save(name, out)


def circles_cloud(cx, cy, s=1.0):
    return [circles([(cx - 30 * s, cy, 22 * s), (cx, cy - 14 * s, 28 * s), (cx + 32 * s, cy, 22 * s)], WHITE)]


def room(name, wall, floor, dressing):
    w, h = view_box(name)
    out = [rect(0, 0, w, h, 0, wall), rect(0, 700, w, 300, 0, floor),
           rect(0, 690, w, 14, 0, dark(floor, 0.2))]
    # wallpaper dots, far away: no outline
    out.append(circles([(60 + a * 120 + (b % 2) * 60, 60 + b * 110, 8) for a in range(15) for b in range(6)], light(wall, 0.35)))
    # the window the panes sit in (at world (5.35, 1.9), 2.6 x 2.2)
    wx, wy = 1424 - 130, 310 - 110
    out += [rect(wx - 20, wy - 20, 300, 260, 18, WOOD, LINE, 3), rect(wx, wy, 260, 220, 4, SKY if dressing else dark(SKY, 0.1), LINE, 3),
            rect(wx - 30, wy + 230, 320, 20, 8, light(WOOD, 0.2), LINE, 3)]
    if dressing:
        # a wardrobe with open doors and a rail of clothes, a mirror, a rug
        out += [rect(120, 220, 420, 500, 24, WOOD, LINE, 3), rect(150, 250, 360, 440, 12, dark(WOOD, 0.35), LINE, 3),
                line(160, 300, 500, 300, GREY, 8)]
        for k, c in enumerate((CORAL, SKY, SUN, MINT, PINK)):
            x = 180 + k * 65
            out.append(path("M%s,300 V315" % (x + 29), "none", GREY, 5))
            out.append(polygon([(x + 12, 315), (x + 46, 315), (x + 60, 345), (x + 50, 352), (x + 46, 345), (x + 46, 420),
                                (x + 12, 420), (x + 12, 345), (x + 8, 352), (x - 2, 345)], c, LINE, 3))
        out += [ellipse(1100, 860, 420, 80, light(PINK, 0.3), LINE, 3), ellipse(1100, 860, 330, 55, PINK)]
    else:
        out += [ellipse(900, 880, 480, 80, light(LAVENDER, 0.3), LINE, 3), ellipse(900, 880, 380, 55, LAVENDER),
                rect(1180, 560, 160, 170, 16, WOOD, LINE, 3), rect(1200, 580, 120, 50, 8, light(WOOD, 0.3), LINE, 3),
                rect(1225, 470, 70, 90, 10, SUN, LINE, 3), path("M1235,470 L1285,470 L1270,430 L1250,430 Z", CREAM, LINE, 3)]
    save(name, out)


def bed():
    name = "sleepBed"
    w, h = view_box(name)  # 600 x 500, centre at world (-0.6, -0.8)
    sw = outline_width(name)
    out = [path("M40,300 V90 Q40,10 140,10 H460 Q560,10 560,90 V300 Z", WOOD, LINE, sw),
           path("M80,290 V110 Q80,50 150,50 H450 Q520,50 520,110 V290 Z", light(WOOD, 0.25), LINE, sw * 0.8),
           highlight(120, 40, 50, 10, 0.35),
           ellipse(300, 150, 150, 55, WHITE, LINE, sw), highlight(230, 130, 40, 12, 0.6),
           rect(20, 260, 560, 170, 30, light(SKY, 0.4), LINE, sw),
           rect(10, 400, 580, 60, 24, WOOD, LINE, sw),
           rect(30, 450, 40, 45, 10, dark(WOOD, 0.2), LINE, sw), rect(530, 450, 40, 45, 10, dark(WOOD, 0.2), LINE, sw)]
    save(name, out)


def blanket(k, name=None):
    name = name or "sleepBlanket%d" % k
    w, h = view_box("sleepBlanket0")
    sw = outline_width("sleepBlanket0")
    colour, kind = BLANKETS[k]
    out = [rect(sw, sw, w - 2 * sw, h - 2 * sw, 40, colour, LINE, sw)]
    out += pattern(kind, 30, 50, w - 60, h - 80, light(colour, 0.6), 56, 10)
    out += [rect(sw, sw, w - 2 * sw, 44, 22, light(colour, 0.5), LINE, sw * 0.8), highlight(80, 26, 50, 8, 0.5)]
    save(name, out)


def toy(k):
    name = "sleepToy%d" % k
    sw = outline_width(name)
    if k == 0:  # a teddy bear
        out = blob([(35, 30, 18), (95, 30, 18)], WOOD, sw) + [circle(35, 30, 9, light(WOOD, 0.4))] + [circle(95, 30, 9, light(WOOD, 0.4))]
        out += [ellipse(65, 100, 38, 28, WOOD, LINE, sw), circle(65, 55, 36, WOOD, LINE, sw),
                ellipse(65, 68, 16, 11, light(WOOD, 0.5), LINE, sw * 0.7), circle(65, 63, 4, LINE),
                circle(52, 48, 4.5, LINE), circle(78, 48, 4.5, LINE), ellipse(65, 102, 18, 14, light(WOOD, 0.5)),
                highlight(48, 32, 10, 5, 0.45)]
    elif k == 1:  # a shining star on a stick
        out = [rect(60, 70, 10, 56, 4, PINK, LINE, sw), polygon(star_points(65, 52, 48, 22), SUN, LINE, sw),
               circle(55, 50, 4, LINE), circle(75, 50, 4, LINE), path("M57,62 Q65,68 73,62", "none", LINE, sw * 0.7),
               highlight(50, 30, 9, 5, 0.5)]
    elif k == 2:  # a music box with a little crank
        out = [rect(14, 50, 102, 70, 14, CORAL, LINE, sw), rect(10, 38, 110, 24, 10, light(CORAL, 0.3), LINE, sw),
               rect(40, 72, 50, 32, 8, CREAM, LINE, sw * 0.7), path("M52,96 V78 L72,74 V92", "none", LINE, sw * 0.8),
               circle(50, 96, 5, LINE), circle(70, 92, 5, LINE), line(116, 85, 126, 85, LINE, sw * 1.5),
               circle(126, 75, 6, SUN, LINE, sw * 0.7), highlight(30, 44, 16, 4, 0.5)]
    else:  # a rocket
        out = [path("M65,8 Q100,40 92,96 H38 Q30,40 65,8 Z", OCEAN, LINE, sw),
               path("M38,80 L18,112 L42,104 Z", CORAL, LINE, sw), path("M92,80 L112,112 L88,104 Z", CORAL, LINE, sw),
               circle(65, 55, 14, SKY, LINE, sw), path("M50,96 Q65,128 80,96 Z", SUN, LINE, sw * 0.8),
               highlight(55, 30, 7, 12, 0.45, 20)]
    save(name, out)


def note(name="sleepNote", colour=LAVENDER):
    sw = outline_width(name)
    save(name, [line(40, 10, 40, 44, LINE, sw * 2.2), line(40, 10, 52, 18, LINE, sw * 2.2),
                ellipse(30, 46, 13, 10, colour, LINE, sw, extra='transform="rotate(-20 30 46)"')])


def cat():
    name = "sleepCat"
    sw = outline_width(name)
    out = [ellipse(100, 80, 80, 36, ORANGE, LINE, sw), path("M30,86 Q10,110 60,112 Q120,116 150,104", "none", LINE, 18 + 2 * sw),
           path("M30,86 Q10,110 60,112 Q120,116 150,104", "none", ORANGE, 18),
           polygon([(40, 36), (48, 14), (62, 34)], ORANGE, LINE, sw), polygon([(76, 34), (92, 14), (96, 38)], ORANGE, LINE, sw),
           ellipse(68, 62, 40, 32, ORANGE, LINE, sw), path("M50,60 Q56,66 62,60", "none", LINE, sw),
           path("M74,60 Q80,66 86,60", "none", LINE, sw), ellipse(68, 72, 4, 3, PINK),
           ellipse(110, 84, 36, 18, light(ORANGE, 0.4)), highlight(55, 42, 12, 6, 0.45)]
    save(name, out)


def night():
    w, h = view_box("sleepNight")
    save("sleepNight", [rect(0, 0, w, h, 0, NIGHT)])


# ---- buttons and panels

def panel(name, rim=LAVENDER):
    w, h = view_box(name)
    sw = outline_width(name)
    b = min(w, h) * 0.035
    save(name, framed_rect(sw / 2 + 1, sw / 2 + 1, w - sw - 2, h - sw - 2, min(w, h) * 0.09, CREAM, sw, rim, b * 2))


def g_blanket(s):
    return [rect(20, 30, 60, 44, 10, WHITE, LINE, s), rect(20, 30, 60, 12, 6, light(LAVENDER, 0.6), LINE, s)]


def g_teddy(s):
    return [circle(34, 34, 10, WHITE, LINE, s), circle(66, 34, 10, WHITE, LINE, s), circle(50, 52, 24, WHITE, LINE, s),
            circle(42, 48, 3, LINE), circle(58, 48, 3, LINE), ellipse(50, 60, 7, 5, LINE)]


def g_note(s):
    return [line(56, 24, 56, 62, LINE, s * 5), line(56, 24, 72, 34, LINE, s * 5), ellipse(44, 66, 14, 11, WHITE, LINE, s)]


def g_bulb(s):
    return [circle(50, 42, 22, WHITE, LINE, s), rect(40, 60, 20, 18, 4, GREY, LINE, s), line(44, 70, 56, 70, LINE, s)]


def pajama_button(k):
    name = "sleepPajamaButton%d" % k
    w, h = view_box(name)
    sw = outline_width(name)
    out = [rect(sw, sw, w - 2 * sw, h - 2 * sw, 30, light(PAJAMAS[k][0], 0.6), LINE, sw)]
    out.append(group(pajama(k, scale=True), "translate(%s 10) scale(0.6)" % num(w / 2 - 78)))
    save(name, out)


def bell(k):
    name = "sleepBell%d" % k
    colour = [CORAL, SUN, LEAF, OCEAN][k]
    sw = outline_width(name)
    out = [line(50, 6, 50, 22, LINE, sw * 1.5), path("M20,92 Q22,30 50,24 Q78,30 80,92 Z", colour, LINE, sw),
           rect(12, 88, 76, 14, 7, dark(colour, 0.2), LINE, sw), circle(50, 108, 8, SUN, LINE, sw),
           highlight(38, 44, 6, 14, 0.45, 20)]
    save(name, out)


def bell_star():
    name = "sleepBellStar"
    sw = outline_width(name)
    save(name, [polygon(star_points(35, 37, 30, 13), SUN, LINE, sw), highlight(28, 26, 5, 3, 0.6)])


def glow_ring(name, inner=0.62, peak=0.75, opacity=0.95):
    """A soft ring of sun light that frames a button: clear inside, brightest at `peak`."""
    w, h = view_box(name)
    save(name, ['<defs><radialGradient id="g" cx="50%%" cy="50%%" r="50%%"><stop offset="%s" stop-color="%s" stop-opacity="0"/>'
                '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>' % (inner, SUN, peak, SUN, opacity, SUN),
                circle(w / 2, h / 2, w / 2, "url(#g)")])


def draw():
    care_kids.draw()
    for k in range(3):
        pajama(k)
        pajama_button(k)
    mouths()
    for i in range(4):
        sleep_face(i)
    tear()
    sleep_z()
    window_pane("sleepWindowDay", False)
    window_pane("sleepWindowNight", True)
    room("sleepDressingRoom", light(PINK, 0.55), light(WOOD, 0.35), True)
    room("sleepBedroom", light(LAVENDER, 0.35), light(WOOD, 0.2), False)
    bed()
    for k in range(4):
        blanket(k)
        toy(k)
        bell(k)
    note()
    cat()
    night()
    panel("sleepPanel")
    panel("sleepBellPanel", SUN)
    round_button("sleepHome", ORANGE, g_house)
    rounded_button("sleepDone", LEAF, g_tick)
    round_button("sleepBlanketTab", LAVENDER, g_blanket)
    round_button("sleepToyTab", ORANGE, g_teddy)
    round_button("sleepMusicTab", PINK, g_note)
    round_button("sleepLightButton", SUN, g_bulb)
    glow_ring("sleepBulbGlow")
    bell_star()


if __name__ == "__main__":
    draw()
    write_all(set(sys.argv[1:]) or None)
