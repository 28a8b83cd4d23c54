#!/usr/bin/env python3
"""Drawings of the shape puzzle ("ShapePuzzle"): a sky, a wooden board with a tray, eight bold
pieces (circle, square, triangle, star, heart, diamond, moon, hexagon) in flat colours, their
grey hollows on the board, four balloons, the well-done banner with its stars, the two leafy
curtains and the home and next buttons.

    python3 scripts/art/shape_puzzle.py [NAME...]
"""
import math
import sys

from style import *  # noqa: F401,F403

COLOURS = {"Circle": CORAL, "Square": OCEAN, "Triangle": LEAF, "Star": SUN, "Heart": PINK,
           "Diamond": LAVENDER, "Moon": ORANGE, "Hexagon": MINT}


def outline_shape(kind, w, h, fill, stroke, sw):
    """The shape `kind` filling a w x h box with a small margin."""
    m = sw + 6
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - m
    if kind == "Circle":
        return [circle(cx, cy, r, fill, stroke, sw)]
    if kind == "Square":
        return [rect(cx - r * 0.92, cy - r * 0.92, r * 1.84, r * 1.84, r * 0.22, fill, stroke, sw)]
    if kind == "Triangle":
        return [polygon([(cx, cy - r), (cx + r * 1.0, cy + r * 0.8), (cx - r * 1.0, cy + r * 0.8)], fill, stroke, sw,
                        'stroke-linejoin="round"')]
    if kind == "Star":
        return [polygon(star_points(cx, cy + r * 0.08, r * 1.05, r * 0.47), fill, stroke, sw, 'stroke-linejoin="round"')]
    if kind == "Heart":
        return [path(heart_path(cx, cy + r * 0.05, r * 0.92), fill, stroke, sw)]
    if kind == "Diamond":
        return [polygon([(cx, cy - r), (cx + r * 0.78, cy), (cx, cy + r), (cx - r * 0.78, cy)], fill, stroke, sw,
                        'stroke-linejoin="round"')]
    if kind == "Moon":
        d = "M%s,%s A%s,%s 0 1,0 %s,%s A%s,%s 0 1,1 %s,%s Z" % tuple(num(v) for v in (
            cx + r * 0.35, cy - r * 0.94, r, r, cx + r * 0.35, cy + r * 0.94, r * 0.78, r * 0.78,
            cx + r * 0.35, cy - r * 0.94))
        return [path(d, fill, stroke, sw)]
    pts = [(cx + r * math.cos(math.radians(60 * i)), cy + r * math.sin(math.radians(60 * i))) for i in range(6)]
    return [polygon(pts, fill, stroke, sw, 'stroke-linejoin="round"')]


def piece(kind):
    name = "shape" + kind
    w, h = view_box(name)
    sw = outline_width(name)
    colour = COLOURS[kind]
    body = outline_shape(kind, w, h, colour, LINE, sw * 1.4)
    body.append(highlight(w * 0.36, h * 0.34, w * 0.1, h * 0.05, 0.55, -30))
    save(name, body)


def hollow(kind):
    name = "shape" + kind + "Slot"
    w, h = view_box(name)
    sw = outline_width(name)
    body = outline_shape(kind, w, h, dark(GREY, 0.25), LINE, sw)
    body += [group(outline_shape(kind, w, h, "none", WHITE, sw * 0.7), extra='opacity="0.5"')]
    save(name, body)


def sky():
    name = "shapeSky"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, SKY), rect(0, h * 0.82, w, h * 0.18, 0, light(LEAF, 0.2))]
    for x, y, s in ((220, 120, 1.0), (1500, 90, 1.2), (900, 60, 0.8)):
        body += blob([(x, y, 40 * s), (x + 45 * s, y - 15 * s, 50 * s), (x + 95 * s, y, 38 * s)], WHITE, 3)
    save(name, body)


def board():
    name = "shapeBoard"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(sw, sw, w - 2 * sw, h - 2 * sw, 60, light(WOOD, 0.45), LINE, sw),
            rect(30, 30, w - 60, h - 60, 44, light(WOOD, 0.6))]
    for y in range(90, int(h) - 60, 110):
        body.append(path("M60,%s C400,%s 800,%s %s,%s" % (y, y - 14, y + 14, num(w - 60), y), "none",
                         light(WOOD, 0.35), 4))
    save(name, body)


def tray():
    name = "shapeTray"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 40, WOOD, LINE, sw),
                rect(18, 18, w - 36, h - 36, 30, light(WOOD, 0.25))])


def balloon(colour_name, colour):
    name = "shapeBalloon" + colour_name
    w, h = view_box(name)
    sw = outline_width(name)
    cx, ry = w / 2, h * 0.36
    body = [path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (
                cx, ry * 2 + 10, cx - 12, h * 0.82, cx + 12, h * 0.9, cx, h - 2)), "none", LINE, sw * 0.7),
            polygon([(cx - 8, ry * 2 + 14), (cx + 8, ry * 2 + 14), (cx, ry * 2 + 2)], dark(colour, 0.2), LINE, sw * 0.7),
            ellipse(cx, ry + 4, w / 2 - sw - 2, ry, colour, LINE, sw),
            highlight(cx - w * 0.16, ry * 0.6, w * 0.09, h * 0.06, 0.6, -30)]
    save(name, body)


def banner():
    name = "shapeBanner"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [polygon([(0 + sw, h * 0.35), (90, h * 0.35), (90, h * 0.9), (0 + sw, h * 0.9), (40, h * 0.62)],
                    dark(CORAL, 0.2), LINE, sw),
            polygon([(w - sw, h * 0.35), (w - 90, h * 0.35), (w - 90, h * 0.9), (w - sw, h * 0.9), (w - 40, h * 0.62)],
                    dark(CORAL, 0.2), LINE, sw),
            rect(60, h * 0.22, w - 120, h * 0.6, 40, CORAL, LINE, sw),
            highlight(160, h * 0.32, 60, 8, 0.5)]
    # a big tick as the well-done sign (no letters)
    body += [path("M%s,%s L%s,%s L%s,%s" % (w / 2 - 60, h * 0.52, w / 2 - 15, h * 0.7, w / 2 + 70, h * 0.36),
                  "none", LINE, sw * 6), path("M%s,%s L%s,%s L%s,%s" % (w / 2 - 60, h * 0.52, w / 2 - 15, h * 0.7,
                                                                      w / 2 + 70, h * 0.36), "none", WHITE, sw * 3.6)]
    save(name, body)


def banner_star():
    name = "shapeBannerStar"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [polygon(star_points(w / 2, h / 2 + 3, w / 2 - sw - 2, w * 0.22), SUN, LINE, sw,
                        'stroke-linejoin="round"'), highlight(w * 0.4, h * 0.36, 6, 3, 0.6)])


def leaves(name, flip):
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(0, 0, w, h, 0, dark(LEAF, 0.15))]
    for j in range(6):
        for i in range(6):
            x = (i + (0.5 if j % 2 else 0)) * w / 5.5
            y = j * h / 5.2 + 40
            shade = LEAF if (i + j) % 2 else light(LEAF, 0.2)
            body.append(ellipse(x, y, 120, 70, shade, LINE, sw, 'transform="rotate(%d %s %s)"' % (
                -30 if (i + j) % 2 else 30, num(x), num(y))))
            body.append(line(x - 90, y, x + 90, y, dark(LEAF, 0.3), sw * 0.7,
                             'transform="rotate(%d %s %s)"' % (-30 if (i + j) % 2 else 30, num(x), num(y))))
    edge = w - 20 if not flip else 20
    body.append(line(edge, 0, edge, h, dark(LEAF, 0.4), 14))
    save(name, body)


def g_next(s):
    return [path("M30,50 H68 M54,34 L70,50 L54,66", "none", LINE, s * 6),
            path("M30,50 H68 M54,34 L70,50 L54,66", "none", WHITE, s * 3.6)]


def draw_all():
    sky()
    board()
    tray()
    for kind in COLOURS:
        piece(kind)
        hollow(kind)
    for n, c in (("Red", CORAL), ("Blue", OCEAN), ("Yellow", SUN), ("Green", LEAF)):
        balloon(n, c)
    banner()
    banner_star()
    leaves("shapeLeafLeft", False)
    leaves("shapeLeafRight", True)
    rounded_button("shapeHomeButton", ORANGE, g_house)
    rounded_button("shapeNextButton", LEAF, g_next)


if __name__ == "__main__":
    draw_all()
    write_all(set(sys.argv[1:]) or None)
