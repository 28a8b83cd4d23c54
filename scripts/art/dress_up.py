#!/usr/bin/env python3
"""Writes the drawings of the dress-up scene (DressUp) into assets/sprites/: the room, four
pictures per outfit category (shirts, glasses, caps, watches, necklaces, shoes, left and right
gloves and shoes), the pictures of the pair buttons, the category buttons, the grid panel, the
ray, the flash and the photo and home buttons. Each piece is drawn in its own box where the
scene puts it on the child of care_kids.py: shirt at the torso, glasses on the eyes, cap on the
head top, watch on the left wrist, necklace under the neck, gloves on the hands, shoes on the feet.
Run: python3 scripts/art/dress_up.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: F401,F403
import care_kids  # noqa: E402
from sleep_level import glow_ring, pattern, panel  # noqa: E402

COLOURS = [CORAL, OCEAN, LEAF, SUN]
MARKS = ["stars", "stripes", "hearts", "dots"]


def sw_of(name):
    return outline_width(name)


def shirt(k, scale_only=False):
    name = "dressShirt%d" % k
    sw = sw_of("dressShirt0")
    c = COLOURS[k]
    # 190 x 150: the torso (x 10..180, y 5..145) and short sleeves
    out = [polygon([(40, 6), (10, 30), (2, 70), (34, 78), (40, 60)], c, LINE, sw),
           polygon([(150, 6), (180, 30), (188, 70), (156, 78), (150, 60)], c, LINE, sw),
           rect(30, 4, 130, 142, 34, c, LINE, sw)]
    out += pattern(MARKS[k], 40, 30, 110, 100, light(c, 0.55), 36, 8)
    out += [path("M70,5 Q95,32 120,5", light(c, 0.6), LINE, sw * 0.8), highlight(58, 26, 20, 7, 0.45)]
    if scale_only:
        return out
    save(name, out)


def glasses(k):
    name = "dressGlasses%d" % k
    sw = sw_of(name)
    c = [CORAL, OCEAN, PINK, SUN][k]
    out = [line(39, 17, 71, 17, LINE, sw * 1.6)]
    for x in (23, 87):
        if k == 2:  # hearts
            out.append(path(heart_path(x, 20, 13), light(c, 0.4), c, sw * 2.4, 'fill-opacity="0.45"'))
        elif k == 3:  # stars
            out.append(polygon(star_points(x, 21, 19, 10), light(c, 0.5), c, sw * 2.2, 'fill-opacity="0.4"'))
        elif k == 1:  # square frames
            out.append(rect(x - 16, 6, 32, 28, 7, light(SKY, 0.4), c, sw * 2.2, 'fill-opacity="0.45"'))
        else:
            out.append(circle(x, 20, 15, light(SKY, 0.5), c, sw * 2.2, 'fill-opacity="0.45"'))
        out.append(highlight(x - 5, 14, 5, 3, 0.7))
    save(name, out)


def cap(k):
    name = "dressCap%d" % k
    sw = sw_of(name)
    c = COLOURS[k]
    if k == 0:  # a cap with a peak
        out = [path("M20,80 Q20,8 100,8 Q180,8 180,80 Z", c, LINE, sw), path("M120,74 Q170,64 196,80 Q170,88 120,84 Z", dark(c, 0.15), LINE, sw),
               circle(100, 10, 7, light(c, 0.4), LINE, sw * 0.6), highlight(60, 30, 18, 8, 0.45)]
    elif k == 1:  # a bobble hat
        out = [path("M22,82 Q22,16 100,16 Q178,16 178,82 Z", c, LINE, sw), rect(16, 66, 168, 20, 10, light(c, 0.45), LINE, sw),
               circle(100, 14, 12, WHITE, LINE, sw)] + pattern("stripes", 40, 30, 120, 34, light(c, 0.4), 30)
    elif k == 2:  # a sun hat with a flower
        out = [ellipse(100, 76, 96, 12, light(c, 0.3), LINE, sw), path("M44,76 Q44,20 100,20 Q156,20 156,76 Z", light(c, 0.3), LINE, sw),
               rect(44, 58, 112, 14, 6, PINK, LINE, sw * 0.7), circle(140, 58, 10, SUN, LINE, sw * 0.7)]
    else:  # a crown
        out = [polygon([(36, 84), (30, 22), (66, 52), (100, 12), (134, 52), (170, 22), (164, 84)], c, LINE, sw),
               circle(100, 62, 8, CORAL, LINE, sw * 0.6), circle(66, 68, 6, OCEAN, LINE, sw * 0.6), circle(134, 68, 6, LEAF, LINE, sw * 0.6),
               highlight(60, 50, 10, 5, 0.5)]
    save(name, out)


def watch(k):
    name = "dressWatch%d" % k
    sw = sw_of(name)
    c = COLOURS[k]
    save(name, [rect(4, 14, 32, 12, 5, c, LINE, sw), circle(20, 20, 11, WHITE, LINE, sw), line(20, 20, 20, 13, LINE, sw),
                line(20, 20, 25, 20, LINE, sw)])


def necklace(k):
    name = "dressNecklace%d" % k
    sw = sw_of(name)
    c = [PINK, OCEAN, SUN, LEAF][k]
    out = [path("M10,6 Q45,46 80,6", "none", LINE, sw * 2.4), path("M10,6 Q45,46 80,6", "none", light(c, 0.3), sw * 1.2)]
    out.append(circles([(10 + 70 * t, 6 + 40 * t * (1 - t) * 2 * 0.95, 4.5) for t in (0.1, 0.22, 0.34, 0.66, 0.78, 0.9)], c))
    if k == 0:
        out.append(path(heart_path(45, 40, 10), CORAL, LINE, sw))
    elif k == 1:
        out.append(circle(45, 40, 10, SKY, LINE, sw))
    elif k == 2:
        out.append(polygon(star_points(45, 41, 13, 6), SUN, LINE, sw))
    else:
        out += [circle(45, 40, 7, CORAL, LINE, sw), circle(45, 40, 3, SUN)]
    save(name, out)


def shoe(cx, cy, c, kind, sw, flip=False):
    """One shoe, toe outwards, centred on (cx, cy), 60 x 32."""
    s = -1 if flip else 1
    out = [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        num(cx - 28 * s), num(cy + 14), num(cx - 30 * s), num(cy - 16), num(cx - 2 * s), num(cy - 14),
        num(cx + 34 * s), num(cy - 6), num(cx + 28 * s), num(cy + 14)), c, LINE, sw),
        rect(cx - 30, cy + 10, 60, 7, 3, dark(c, 0.3) if kind != "boot" else WHITE, LINE, sw * 0.7)]
    if kind == "sneaker":
        out += [line(cx - 6 * s, cy - 10, cx + 4 * s, cy - 2, WHITE, sw), line(cx + 2 * s, cy - 12, cx + 12 * s, cy - 4, WHITE, sw)]
    elif kind == "bow":
        out.append(path(heart_path(cx + 6 * s, cy - 6, 6), PINK, LINE, sw * 0.6))
    elif kind == "star":
        out.append(polygon(star_points(cx + 4 * s, cy - 2, 8, 4), SUN, LINE, sw * 0.6))
    else:
        out.append(circle(cx + 8 * s, cy - 4, 4, WHITE))
    return out


SHOE_KINDS = ["sneaker", "bow", "star", "boot"]


def shoes(k):
    name = "dressShoes%d" % k
    sw = sw_of(name)
    c = [WOOD, CORAL, OCEAN, LAVENDER][k]
    save(name, shoe(36, 26, c, SHOE_KINDS[k], sw, flip=True) + shoe(94, 26, c, SHOE_KINDS[k], sw))


def shoe_pair(k):
    c = [PINK, SUN, LEAF, CORAL][(k + 1) % 4]
    kind = SHOE_KINDS[(k + 2) % 4]
    sw = sw_of("dressShoeL0")
    save("dressShoeL%d" % k, shoe(35, 22, c, kind, sw, flip=True))
    save("dressShoeR%d" % k, shoe(35, 22, c, kind, sw))
    return c, kind


def mitten(cx, cy, c, kind, sw, flip=False):
    s = -1 if flip else 1
    out = [ellipse(cx, cy, 19, 21, c, LINE, sw), ellipse(cx + 17 * s, cy - 4, 7, 11, c, LINE, sw),
           rect(cx - 18, cy + 12, 36, 9, 4, light(c, 0.5), LINE, sw * 0.7)]
    if kind == "hearts":
        out.append(path(heart_path(cx, cy - 2, 5), WHITE))
    elif kind == "stars":
        out.append(polygon(star_points(cx, cy - 2, 7, 3), WHITE))
    elif kind == "dots":
        out.append(circles([(cx - 6, cy - 6, 3), (cx + 5, cy + 2, 3), (cx - 3, cy + 6, 2.5)], WHITE))
    else:
        out.append(rect(cx - 14, cy - 6, 28, 5, 2, WHITE, extra='opacity="0.8"'))
    return out


def gloves(k):
    c = [LAVENDER, CORAL, MINT, SUN][k]
    kind = MARKS[(k + 2) % 4]
    sw = sw_of("dressGloveL0")
    save("dressGloveL%d" % k, mitten(25, 25, c, kind, sw, flip=True))
    save("dressGloveR%d" % k, mitten(25, 25, c, kind, sw))
    return c, kind


def pair_buttons():
    """The pictures of the pair buttons: both pieces side by side."""
    for k in range(4):
        c, kind = gloves(k)
        save("dressGlovesButton%d" % k, mitten(34, 58, c, kind, 3, True) + mitten(81, 58, c, kind, 3))
        c, kind = shoe_pair(k)
        save("dressShoePairButton%d" % k, shoe(30, 58, c, kind, 3, True) + shoe(86, 58, c, kind, 3))


def item_card():
    name = "dressItemCard"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw / 2 + 1, sw / 2 + 1, w - sw - 2, h - sw - 2, 24, WHITE, LINE, sw),
                rect(sw + 4, sw + 4, w - 2 * sw - 8, h - 2 * sw - 8, 20, light(PINK, 0.8)),
                highlight(32, 18, 16, 5, 0.6)])


def tabs():
    # each category button shows the category's first picture on a round button
    def tab(name, colour, body, k=1.0, dx=0, dy=0):
        w, h = view_box(name)
        sw = sw_of(name)
        r = w / 2 - sw / 2 - 1
        out = [circle(w / 2, h / 2, r, dark(colour, 0.2), LINE, sw), circle(w / 2, h / 2 - r * 0.08, r * 0.9, colour),
               highlight(w / 2 - r * 0.38, h / 2 - r * 0.5, r * 0.28, r * 0.14, 0.5, -30),
               group(body, "translate(%s %s) scale(%s)" % (num(dx), num(dy), num(k)))]
        save(name, out)
    tab("dressTabShirt", LAVENDER, shirt(0, True), 0.38, 14, 22)
    tab("dressTabGlasses", MINT, glasses_body(0), 0.62, 16, 38)
    tab("dressTabCap", SKY, cap_body(0), 0.36, 14, 32)
    tab("dressTabShoes", PINK, shoe(36, 26, WOOD, "sneaker", 3, True) + shoe(94, 26, WOOD, "sneaker", 3), 0.6, 11, 34)
    tab("dressTabNecklace", SKY, necklace_body(0), 0.62, 22, 30)
    tab("dressTabShoePair", LAVENDER, shoe(34, 62, PINK, "bow", 3, True) + shoe(82, 62, PINK, "bow", 3), 0.62, 14, 12)
    tab("dressTabGloves", MINT, mitten(30, 60, LAVENDER, "stars", 3, True) + mitten(85, 60, LAVENDER, "stars", 3), 0.62, 14, 12)
    tab("dressTabWatch", PINK, [rect(4, 14, 32, 12, 5, CORAL, LINE, 1.5), circle(20, 20, 11, WHITE, LINE, 1.5),
                                line(20, 20, 20, 13, LINE, 1.5), line(20, 20, 25, 20, LINE, 1.5)], 1.6, 18, 18)


def glasses_body(k):
    glasses(k)
    return body_of("dressGlasses%d" % k)


def cap_body(k):
    cap(k)
    return body_of("dressCap%d" % k)


def necklace_body(k):
    necklace(k)
    return body_of("dressNecklace%d" % k)


def body_of(name):
    svg = SVGS[name]
    return [svg[svg.index(">\n") + 2:svg.rindex("\n</svg>")]]


def room():
    name = "dressRoom"
    w, h = view_box(name)
    out = [rect(0, 0, w, h, 0, light(SUN, 0.75)), rect(0, 720, w, 280, 0, light(WOOD, 0.45)), rect(0, 712, w, 12, 0, dark(light(WOOD, 0.45), 0.2))]
    out.append(path(" ".join("M%s,0 h50 v712 h-50 Z" % (a * 120 + 40) for a in range(15)), light(SUN, 0.6)))
    # a stage rug, a mirror and a clothes rail, far enough back to stay quiet
    out += [ellipse(790, 880, 420, 80, light(CORAL, 0.35), LINE, 3), ellipse(790, 880, 330, 55, light(CORAL, 0.15)),
            rect(120, 150, 300, 420, 150, WOOD, LINE, 3), rect(145, 175, 250, 370, 125, light(SKY, 0.4), LINE, 3),
            highlight(215, 260, 35, 80, 0.5, 20),
            rect(1080, 250, 12, 470, 6, GREY, LINE, 3), rect(1380, 250, 12, 470, 6, GREY, LINE, 3), rect(1070, 240, 330, 16, 8, GREY, LINE, 3)]
    for k, c in enumerate((CORAL, SKY, MINT, PINK)):
        x = 1110 + k * 68
        out += [path("M%s,256 V270" % (x + 29), "none", LINE, 4),
                polygon([(x + 12, 270), (x + 46, 270), (x + 60, 300), (x + 50, 307), (x + 46, 300), (x + 46, 380),
                         (x + 12, 380), (x + 12, 300), (x + 8, 307), (x - 2, 300)], c, LINE, 3)]
    save(name, out)


def flash():
    w, h = view_box("dressFlash")
    save("dressFlash", [rect(0, 0, w, h, 0, WHITE)])


def g_camera(s):
    return [rect(18, 34, 64, 44, 10, WHITE, LINE, s), rect(36, 26, 24, 12, 4, WHITE, LINE, s),
            circle(50, 56, 14, OCEAN, LINE, s), circle(50, 56, 6, WHITE), circle(72, 42, 3, CORAL)]


def draw():
    care_kids.draw()
    room()
    for k in range(4):
        shirt(k)
        glasses(k)
        cap(k)
        watch(k)
        necklace(k)
        shoes(k)
    pair_buttons()
    item_card()
    tabs()
    panel("dressPanel", CORAL)
    round_button("dressHome", ORANGE, g_house)
    round_button("dressPhoto", OCEAN, g_camera)
    glow_ring("dressRay", 0.6, 0.78, 1)
    flash()


if __name__ == "__main__":
    draw()
    write_all(set(sys.argv[1:]) or None)
