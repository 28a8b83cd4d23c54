#!/usr/bin/env python3
"""Drawings of the washroom game (scenes/Washroomlevel.scene.json): the hall with its two doors,
the toilet room, the wash basin, the four children, the hands of both passes, foam, drops, the
shower, the soap and the towel, and the buttons. House style of docs/art.md.
Run from anywhere:  python3 scripts/art/washroom_art.py [NAME...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402,F401,F403
from menu_art import character  # noqa: E402

TILE = light(SKY, 0.55)


def box(name):
    w, h = view_box(name)
    return w, h, outline_width(name)


# ---- backgrounds (no outline around the frame)

def floor_tiles(w, y0, h, a, b, size=120):
    out = [rect(0, y0, w, h, 0, a)]
    d = []
    for row in range(int(h // size) + 1):
        for col in range(int(w // size) + 1):
            if (row + col) % 2 == 0:
                d.append("M%s,%s h%s v%s h%s Z" % (num(col * size), num(y0 + row * size), size, size, -size))
    out.append(path(" ".join(d), b))
    return out


def hall():
    name = "washHall"
    w, h, _ = box(name)
    out = [rect(0, 0, w, h * 0.6, 0, light(SUN, 0.75))]
    out.append(path(" ".join("M%s,0 h40 V%s h-40 Z" % (num(x), num(h * 0.6)) for x in range(60, int(w), 160)),
                    light(SUN, 0.6)))  # wallpaper stripes
    out += floor_tiles(w, h * 0.6, h * 0.4, light(WOOD, 0.55), light(WOOD, 0.45), 140)
    out.append(rect(0, h * 0.58, w, h * 0.03, 0, dark(WOOD, 0.1)))  # skirting
    out.append(ellipse(w / 2, h * 0.71, 240, 50, light(CORAL, 0.35)))  # rug under the child
    out.append(ellipse(w / 2, h * 0.71, 185, 34, light(CORAL, 0.6)))
    # a picture of the sun above the child
    out += framed_rect(w / 2 - 110, 40, 220, 150, 18, light(SKY, 0.3), 3, WOOD, 12)
    out.append(circle(w / 2, 115, 34, SUN))
    out.append(path("M%s,190 Q%s,140 %s,190 Z" % (num(w / 2 - 98), num(w / 2 - 40), num(w / 2 + 20)), LEAF))
    save(name, out)


def toilet_room():
    name = "washToiletRoom"
    w, h, _ = box(name)
    out = [rect(0, 0, w, h * 0.7, 0, TILE)]
    out.append(path(" ".join("M0,%s H%s" % (num(y), num(w)) for y in range(80, int(h * 0.7), 110)), "none",
                    light(SKY, 0.3), 4))
    out.append(path(" ".join("M%s,0 V%s" % (num(x), num(h * 0.7)) for x in range(55, int(w), 110)), "none",
                    light(SKY, 0.3), 4))
    out += floor_tiles(w, h * 0.7, h * 0.3, light(OCEAN, 0.55), light(OCEAN, 0.45))
    # a small round window and a towel ring
    out.append(circle(w * 0.78, h * 0.22, 90, light(SKY, 0.1), LINE, 3))
    out.append(path("M%s,%s H%s M%s,%s V%s" % (num(w * 0.78 - 90), num(h * 0.22), num(w * 0.78 + 90), num(w * 0.78),
                                               num(h * 0.22 - 90), num(h * 0.22 + 90)), "none", WHITE, 8))
    out.append(circle(w * 0.78, h * 0.22, 90, "none", LINE, 3))
    out.append(ellipse(w * 0.5, h * 0.745, 260, 34, light(OCEAN, 0.25)))  # mat under the toilet
    save(name, out)


def bathroom():
    name = "washBathroom"
    w, h, _ = box(name)
    out = [rect(0, 0, w, h, 0, light(MINT, 0.55))]
    out.append(path(" ".join("M0,%s H%s" % (num(y), num(w)) for y in range(90, int(h * 0.6), 120)), "none",
                    light(MINT, 0.3), 4))
    # the mirror behind the shower and the counter with the basin under the hands
    out.append(rect(w * 0.5 - 330, 30, 660, 300, 60, light(SKY, 0.4), LINE, 3))
    out.append(path("M%s,80 l90,-40 M%s,120 l150,-70" % (num(w * 0.5 - 280), num(w * 0.5 - 270)), "none", WHITE, 10))
    out.append(rect(0, h * 0.62, w, h * 0.38, 0, light(WOOD, 0.35)))
    out.append(rect(0, h * 0.6, w, 40, 0, WHITE))
    out.append(line(0, h * 0.6 + 40, w, h * 0.6 + 40, dark(WOOD, 0.2), 3))
    out.append(ellipse(w * 0.5, h * 0.63, 420, 80, light(SKY, 0.2), LINE, 3))  # the basin
    out.append(ellipse(w * 0.5, h * 0.645, 360, 55, light(OCEAN, 0.5)))
    out.append(circle(w * 0.5, h * 0.66, 12, GREY, LINE, 2))
    # the soap dish under the soap and a hook for the towel
    sx, sy = w / 2 - 465, h / 2 + 270
    out.append(ellipse(sx, sy + 40, 100, 26, light(OCEAN, 0.4), LINE, 3))
    save(name, out)


# ---- the children and their mouths

def kids():
    for i in range(4):
        name = "washKid%d" % i
        w, h, sw = box(name)
        save(name, [character(i, w, h, sw * 80 / w, mouth=False)])  # the outline is drawn in the 80-wide box


def lips():
    name = "washLips"
    w, h, sw = box(name)
    save(name, [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        2, h * 0.3, w / 2, h * 1.15, w - 2, h * 0.3, w / 2, h * 0.55, 2, h * 0.3)), CORAL, LINE, sw)])
    name = "washStrain"
    w, h, sw = box(name)
    pts = [(3, h * 0.5), (w * 0.2, h * 0.25), (w * 0.35, h * 0.7), (w * 0.5, h * 0.25), (w * 0.65, h * 0.7),
           (w * 0.8, h * 0.25), (w - 3, h * 0.5)]
    save(name, [path("M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts), "none", LINE, sw * 1.2)])
    name = "washDimple"
    w, h, sw = box(name)
    save(name, [path("M2,%s Q%s,%s %s,%s" % (num(h * 0.3), num(w / 2), num(h - 2), num(w - 2), num(h * 0.3)), "none",
                     LINE, sw)])
    name = "washShine"
    w, h, _ = box(name)
    save(name, [ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, WHITE, extra='opacity="0.7"')])


# ---- the toilet view

def toilet():
    name = "washToilet"
    w, h, sw = box(name)
    porcelain = WHITE
    out = [rect(w * 0.18, 6, w * 0.64, h * 0.36, 26, porcelain, LINE, sw)]  # tank
    out.append(rect(w * 0.14, 4, w * 0.72, 30, 12, light(SKY, 0.4), LINE, sw))  # lid
    out.append(highlight(w * 0.32, h * 0.12, 30, 10, 0.5))
    out.append(path("M%s,%s H%s Q%s,%s %s,%s L%s,%s H%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        w * 0.06, h * 0.44, w * 0.94, w * 0.94, h * 0.7, w * 0.66, h * 0.76, w * 0.7, h - 6, w * 0.3, w * 0.34,
        h * 0.76, w * 0.06, h * 0.7, w * 0.06, h * 0.44)), porcelain, LINE, sw))  # bowl
    out.append(ellipse(w / 2, h * 0.44, w * 0.46, 34, light(OCEAN, 0.45), LINE, sw))  # seat
    out.append(ellipse(w / 2, h * 0.44, w * 0.3, 18, mix(OCEAN, LINE, 0.15)))
    out.append(highlight(w * 0.3, h * 0.58, 30, 12, 0.6))
    out.append(rect(w * 0.26, h - 22, w * 0.48, 18, 8, light(GREY, 0.3), LINE, sw))  # foot
    save(name, out)


def flush():
    name = "washFlush"
    w, h, sw = box(name)
    px, py = pivot_point(name)
    out = [rect(px, h * 0.3, w - px - 4, h * 0.4, h * 0.2, light(GREY, 0.2), LINE, sw)]
    out.append(circle(w - 12, h / 2, h * 0.4, CORAL, LINE, sw))
    out.append(circle(px, py, h * 0.45, GREY, LINE, sw))
    out.append(highlight(px + 30, h * 0.38, 26, 3, 0.6))
    save(name, out)


def point_hand():
    name = "washPointHand"
    w, h, sw = box(name)
    tx, ty = pivot_point(name)  # the fingertip
    out = [rect(tx - 10, ty, 20, h * 0.45, 10, SKIN[0], LINE, sw)]  # finger
    out.append(rect(w * 0.22, h * 0.38, w * 0.56, h * 0.4, 24, SKIN[0], LINE, sw))  # fist
    out.append(path("M%s,%s h%s M%s,%s h%s" % (num(w * 0.3), num(h * 0.52), num(w * 0.3), num(w * 0.3), num(h * 0.62),
                                             num(w * 0.3)), "none", dark(SKIN[0], 0.3), sw * 0.7))
    out.append(rect(w * 0.28, h * 0.76, w * 0.44, h * 0.2, 8, SKY, LINE, sw))  # cuff
    out.append(highlight(tx - 3, ty + 14, 4, 8, 0.6))
    save(name, out)


# ---- the hand-washing view

def hands(name, palms, cuff_name, cuff_colour):
    w, h, sw = box(name)
    out = []
    for side in (-1, 1):
        cx = w / 2 + side * w * 0.3
        # arm up from the bottom, the hand a round palm with four fingers and a thumb
        out.append(rect(cx - 70, h * 0.55, 140, h * 0.5, 50, SKIN[0], LINE, sw))
        fingers = [(-48, -120, 28), (-16, -140, 30), (16, -138, 30), (48, -118, 28)]
        for fx, fy, r in fingers:
            out.append(rect(cx + side * fx - r / 2 - 6, h * 0.42 + fy, r + 12, 130, (r + 12) / 2, SKIN[0], LINE, sw))
        out.append(rect(cx - side * 90 - 26, h * 0.36, 52, 120, 26, SKIN[0], LINE, sw))  # thumb
        out.append(ellipse(cx, h * 0.48, 112, 100, SKIN[0], LINE, sw))  # palm
        out.append(rect(cx - 66, h * 0.52, 132, h * 0.5, 40, SKIN[0]))  # joins the arm
        if palms:
            out.append(path("M%s,%s Q%s,%s %s,%s" % (num(cx - 60), num(h * 0.46), num(cx), num(h * 0.56), num(cx + 60),
                                                   num(h * 0.44)), "none", dark(SKIN[0], 0.25), sw * 0.7))
            out.append(ellipse(cx - side * 20, h * 0.5, 50, 34, light(PINK, 0.4), extra='opacity="0.6"'))
        else:
            for fx, fy, r in fingers:  # nails on the backs
                out.append(ellipse(cx + side * fx, h * 0.42 + fy + 22, r * 0.36, r * 0.45, light(PINK, 0.5), LINE,
                                   sw * 0.6))
            out.append(path("M%s,%s q10,-8 20,0 M%s,%s q10,-8 20,0" % (num(cx - 40), num(h * 0.5), num(cx + 10),
                                                                   num(h * 0.52)), "none", dark(SKIN[0], 0.25),
                            sw * 0.6))
        out.append(highlight(cx - 50, h * 0.4, 24, 12, 0.35, -30))
    save(name, out)
    # the sleeves at the bottom of the arms
    cw, ch, csw = box(cuff_name)
    cuffs = []
    for side in (-1, 1):
        cx = cw / 2 + side * cw * 0.3
        cuffs.append(rect(cx - 90, 6, 180, ch - 10, 30, cuff_colour, LINE, csw))
        cuffs.append(rect(cx - 90, 6, 180, 24, 12, light(cuff_colour, 0.4), LINE, csw))
    save(cuff_name, cuffs)


def foam():
    name = "washFoam"
    w, h, sw = box(name)
    out = blob([(w * 0.3, h * 0.55, h * 0.3), (w * 0.5, h * 0.4, h * 0.34), (w * 0.72, h * 0.55, h * 0.28),
                (w * 0.5, h * 0.66, h * 0.26)], WHITE, sw)
    out += [circle(w * 0.4, h * 0.36, 6, light(SKY, 0.4)), circle(w * 0.64, h * 0.5, 5, light(PINK, 0.5)),
            highlight(w * 0.42, h * 0.3, 10, 5, 0.9)]
    save(name, out)


def drop():
    name = "washDrop"
    w, h, sw = box(name)
    out = [path("M%s,4 C%s,%s %s,%s %s,%s A%s,%s 0 1 1 %s,%s C%s,%s %s,%s %s,4 Z" % tuple(num(v) for v in (
        w / 2, w / 2, h * 0.3, w - 4, h * 0.45, w - 4, h * 0.66, w / 2 - 4, w / 2 - 4, 4, h * 0.66, 4, h * 0.45,
        w / 2, h * 0.3, w / 2)), light(OCEAN, 0.2), LINE, sw)]
    out.append(highlight(w * 0.38, h * 0.62, 5, 9, 0.7))
    save(name, out)


def shower():
    name = "washShower"
    w, h, sw = box(name)
    out = [path("M%s,%s Q%s,%s %s,%s Z" % (num(12), num(h * 0.8), num(w / 2), num(-h * 0.5), num(w - 12),
                                          num(h * 0.8)), light(GREY, 0.2), LINE, sw)]
    out.append(rect(8, h * 0.72, w - 16, h * 0.18, h * 0.09, GREY, LINE, sw))
    out.append(circles([(w * (0.2 + 0.12 * i), h * 0.81, 5) for i in range(6)], dark(GREY, 0.4)))
    out.append(highlight(w * 0.36, h * 0.42, 40, 12, 0.6, -15))
    save(name, out)
    name = "washShowerPipe"
    w, h, sw = box(name)
    save(name, [rect(w * 0.25, -6, w * 0.5, h + 2, 8, GREY, LINE, sw), highlight(w * 0.42, h * 0.5, 3, h * 0.3, 0.5)])
    name = "washShowerKnob"
    w, h, sw = box(name)
    save(name, [circle(w / 2, h / 2, w / 2 - sw, CORAL, LINE, sw),
                path("M%s,%s H%s M%s,%s V%s" % (num(w * 0.28), num(h / 2), num(w * 0.72), num(w / 2), num(h * 0.28),
                                              num(h * 0.72)), "none", WHITE, sw * 2.4),
                highlight(w * 0.34, h * 0.3, 6, 4, 0.6)])
    name = "washHintStar"
    w, h, sw = box(name)
    save(name, [circle(w / 2, h / 2, w / 2 - 1, light(SUN, 0.6), extra='opacity="0.5"'),
                polygon(star_points(w / 2, h / 2 + 3, w * 0.36, w * 0.16), SUN, LINE, sw)])
    name = "washWater"
    w, h, sw = box(name)
    out = []
    for i in range(7):
        x = w * (0.14 + 0.12 * i)
        out.append(path("M%s,0 Q%s,%s %s,%s" % (num(x), num(x + (i - 3) * 6), num(h * 0.5), num(x + (i - 3) * 18),
                                               num(h - 10)), "none", light(OCEAN, 0.35), 14, 'opacity="0.75"'))
    out.append(circles([(w * 0.2, h * 0.9, 8), (w * 0.45, h * 0.95, 7), (w * 0.75, h * 0.88, 9)], light(OCEAN, 0.2)))
    save(name, out)


def soap_and_towel():
    name = "washSoap"
    w, h, sw = box(name)
    out = [rect(6, h * 0.2, w - 12, h * 0.72, h * 0.3, PINK, LINE, sw)]
    out.append(rect(18, h * 0.28, w - 36, h * 0.36, h * 0.18, light(PINK, 0.4)))
    out.append(path(heart_path(w / 2, h * 0.52, 14), WHITE))
    out += blob([(w * 0.3, h * 0.18, 12), (w * 0.42, h * 0.12, 14), (w * 0.56, h * 0.17, 11)], WHITE, sw * 0.8)
    out.append(highlight(w * 0.26, h * 0.36, 16, 5, 0.6))
    save(name, out)
    name = "washTowel"
    w, h, sw = box(name)
    out = [rect(8, h * 0.12, w - 16, h * 0.8, 26, MINT, LINE, sw)]
    out.append(rect(8, h * 0.12, w - 16, h * 0.3, 26, light(MINT, 0.4), LINE, sw))  # the fold
    for y in (0.58, 0.7):
        out.append(rect(10, h * y, w - 20, 10, 0, WHITE))
    out.append(path("M%s,%s V%s" % (num(w * 0.82), num(h * 0.42), num(h * 0.9)), "none", dark(MINT, 0.2), sw * 0.7))
    out.append(highlight(w * 0.3, h * 0.22, 30, 7, 0.6))
    save(name, out)


# ---- interface: doors, signs, switch, home

def doors():
    for name, colour in (("washDoorBoy", light(OCEAN, 0.25)), ("washDoorGirl", PINK)):
        w, h, sw = box(name)
        out = framed_rect(8, 8, w - 16, h - 12, 26, colour, sw)
        out += framed_rect(40, 190, w - 80, 110, 16, light(colour, 0.3), sw * 0.8)
        out += framed_rect(40, 320, w - 80, 110, 16, light(colour, 0.3), sw * 0.8)
        out.append(circle(w - 44, h * 0.55, 14, SUN, LINE, sw))  # knob
        out.append(highlight(60, 40, 30, 10, 0.45))
        save(name, out)
    name = "washDoorOpen"
    w, h, sw = box(name)
    out = [rect(8, 8, w - 16, h - 12, 26, light(SKY, 0.35))]  # the tiled washroom inside
    out.append(path(" ".join("M8,%s H%s" % (num(y), num(w - 8)) for y in range(60, int(h), 60)), "none",
                    light(SKY, 0.1), 3))
    out.append(rect(8, h * 0.7, w - 16, h * 0.3 - 4, 26, light(OCEAN, 0.45)))  # the floor, round at the corners
    out.append(rect(8, h * 0.7, w - 16, 40, 0, light(OCEAN, 0.45)))
    out.append(rect(w * 0.42, h * 0.46, w * 0.3, h * 0.12, 10, WHITE, LINE, sw * 0.8))  # a toilet far inside
    out.append(path("M%s,%s H%s Q%s,%s %s,%s H%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        w * 0.34, h * 0.58, w * 0.8, w * 0.8, h * 0.68, w * 0.66, h * 0.72, w * 0.48, w * 0.34, h * 0.68, w * 0.34,
        h * 0.58)), WHITE, LINE, sw * 0.8))
    out += frame(8, 8, w - 16, h - 12, 26, LINE, sw)
    out.append(path("M%s,8 L%s,30 V%s L%s,%s Z" % (num(w - 8), num(w + 0), num(h - 30), num(w - 8), num(h - 4)),
                    dark(WOOD, 0.1), LINE, sw))  # the door swung open, edge on
    save(name, out)
    name = "washDoorHint"
    w, h, sw = box(name)
    save(name, [circle(w / 2, h / 2, w / 2 - 2, light(SUN, 0.5), extra='opacity="0.6"'),
                path("M%s,%s L%s,%s L%s,%s Z" % (num(w * 0.28), num(h * 0.35), num(w * 0.72), num(h * 0.35), num(w / 2),
                                                num(h * 0.72)), SUN, LINE, sw)])
    for name, colour, dress in (("washSignBoy", OCEAN, False), ("washSignGirl", CORAL, True)):
        w, h, sw = box(name)
        out = [circle(w / 2, h / 2, w / 2 - sw, colour, LINE, sw), circle(w / 2, h * 0.3, 12, WHITE)]
        if dress:
            out.append(polygon([(w / 2, h * 0.42), (w / 2 + 22, h * 0.72), (w / 2 - 22, h * 0.72)], WHITE))
        else:
            out.append(rect(w / 2 - 14, h * 0.42, 28, 32, 8, WHITE))
        out.append(rect(w / 2 - 12, h * 0.7, 8, 16, 4, WHITE))
        out.append(rect(w / 2 + 4, h * 0.7, 8, 16, 4, WHITE))
        save(name, out)
    name = "washSwitch"
    w, h, sw = box(name)
    out = [rect(6, 6, w - 12, h - 12, 18, CREAM, LINE, sw), rect(w * 0.3, h * 0.22, w * 0.4, h * 0.56, 12, WHITE, LINE, sw),
           rect(w * 0.34, h * 0.26, w * 0.32, h * 0.24, 8, SUN, LINE, sw * 0.8)]
    save(name, out)
    name = "washSwitchGlow"
    w, h, _ = box(name)
    save(name, [ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, SUN, extra='opacity="0.35"'),
                ellipse(w / 2, h / 2, w / 2 - 24, h / 2 - 24, SUN, extra='opacity="0.35"')])
    round_button("washHome", ORANGE, g_house)


def main():
    hall()
    toilet_room()
    bathroom()
    kids()
    lips()
    toilet()
    flush()
    point_hand()
    hands("washHandsPalms", True, "washCuffsPalms", CORAL)
    hands("washHandsBacks", False, "washCuffsBacks", LAVENDER)
    foam()
    drop()
    shower()
    soap_and_towel()
    doors()
    write_all(set(sys.argv[1:]))


if __name__ == "__main__":
    main()
