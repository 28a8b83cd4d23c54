#!/usr/bin/env python3
"""Drawings of the tooth-brushing game (scenes/BrushLevel.scene.json): the bathroom, the four
children close up, the open mouth and the gargle, the paste, the brush, the rinse glass, the
towel, the splashes, the status bar and the level-up panel with its buttons. House style of
docs/art.md.  Run from anywhere:  python3 scripts/art/brush_art.py [NAME...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402,F401,F403
from menu_art import character  # noqa: E402


def box(name):
    w, h = view_box(name)
    return w, h, outline_width(name)


def room():
    name = "brushRoom"
    w, h, _ = box(name)
    out = [rect(0, 0, w, h, 0, light(LAVENDER, 0.75))]
    out.append(path(" ".join("M%s,0 V%s" % (num(x), num(h * 0.66)) for x in range(70, int(w), 140)), "none",
                    light(LAVENDER, 0.6), 5))
    out.append(path(" ".join("M0,%s H%s" % (num(y), num(w)) for y in range(70, int(h * 0.66), 140)), "none",
                    light(LAVENDER, 0.6), 5))
    out.append(rect(0, h * 0.66, w, h * 0.34, 0, light(WOOD, 0.5)))
    out.append(rect(0, h * 0.64, w, 30, 0, WHITE))
    # a round mirror behind the child and a shelf with cups on each side
    out.append(circle(w / 2, h * 0.3, 300, light(SKY, 0.3), LINE, 3))
    out.append(path("M%s,%s l120,-120 M%s,%s l70,-70" % (num(w / 2 - 200), num(h * 0.3 - 20), num(w / 2 - 150),
                                                       num(h * 0.3 + 60)), "none", WHITE, 14))
    for x in (w * 0.14, w * 0.86):
        out.append(rect(x - 130, h * 0.4, 260, 22, 10, WOOD, LINE, 3))
        out.append(rect(x - 90, h * 0.4 - 70, 56, 70, 12, MINT, LINE, 3))
        out.append(rect(x + 20, h * 0.4 - 90, 60, 90, 16, PINK, LINE, 3))
        out.append(circle(x + 50, h * 0.4 - 100, 16, WHITE, LINE, 3))
    save(name, out)


def kids():
    for i in range(4):
        name = "brushKid%d" % i
        w, h, sw = box(name)
        save(name, [character(i, w, h, sw * 80 / w)])  # the outline is drawn in the 80-wide box


def mouth():
    name = "brushMouthOpen"
    w, h, sw = box(name)
    out = [ellipse(w / 2, h / 2, w / 2 - sw, h / 2 - sw, mix(CORAL, LINE, 0.45), LINE, sw)]
    out.append(rect(w * 0.2, h * 0.16, w * 0.6, h * 0.22, 8, WHITE, LINE, sw * 0.6))  # teeth
    out.append(path(" ".join("M%s,%s V%s" % (num(w * (0.2 + 0.12 * k)), num(h * 0.16), num(h * 0.38))
                             for k in range(1, 5)), "none", LINE, sw * 0.5))
    out.append(ellipse(w / 2, h * 0.72, w * 0.24, h * 0.14, PINK))  # tongue
    save(name, out)


def gargle():
    for n in (1, 2):
        name = "brushGargle%d" % n
        w, h, sw = box(name)
        out = [circle(w / 2, h * 0.55, 22, mix(CORAL, LINE, 0.3), LINE, sw)]  # a round "o" mouth
        bubbles = [(w * 0.3, h * 0.35, 18), (w * 0.7, h * 0.3, 14), (w * 0.2, h * 0.7, 12), (w * 0.8, h * 0.68, 16)]
        if n == 2:
            bubbles = [(w * 0.38, h * 0.2, 16), (w * 0.62, h * 0.22, 20), (w * 0.15, h * 0.45, 14),
                       (w * 0.86, h * 0.45, 12)]
        for x, y, r in bubbles:
            out.append(circle(x, y, r, light(SKY, 0.4), LINE, sw * 0.7))
            out.append(highlight(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.18, 0.8))
        save(name, out)


def splash():
    name = "brushSplash"
    w, h, sw = box(name)
    out = blob([(w * 0.5, h * 0.55, h * 0.3), (w * 0.28, h * 0.5, h * 0.18), (w * 0.72, h * 0.48, h * 0.2),
                (w * 0.42, h * 0.76, h * 0.15), (w * 0.64, h * 0.74, h * 0.14)], light(OCEAN, 0.3), sw)
    out += [circle(w * 0.16, h * 0.24, 7, light(OCEAN, 0.3), LINE, sw * 0.7),
            circle(w * 0.84, h * 0.2, 6, light(OCEAN, 0.3), LINE, sw * 0.7),
            highlight(w * 0.42, h * 0.44, 12, 6, 0.7)]
    save(name, out)


def paste():
    name = "brushPaste"
    w, h, sw = box(name)
    out = [path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        10, h * 0.15, w * 0.72, h * 0.3, w * 0.76, h / 2, w * 0.72, h * 0.7, 10, h * 0.85)), WHITE, LINE, sw)]
    out.append(rect(10, h * 0.15, 18, h * 0.7, 4, light(MINT, 0.2), LINE, sw * 0.8))  # crimped end
    out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        w * 0.3, h * 0.38, w * 0.62, h * 0.42, w * 0.62, h * 0.58, w * 0.3, h * 0.62)), MINT))  # stripe
    out.append(rect(w * 0.74, h * 0.34, w * 0.2, h * 0.32, 8, OCEAN, LINE, sw))  # cap
    out.append(highlight(w * 0.36, h * 0.26, 30, 5, 0.6))
    save(name, out)
    name = "brushPasteBlob"
    w, h, sw = box(name)
    save(name, blob([(w * 0.28, h * 0.6, h * 0.3), (w * 0.5, h * 0.48, h * 0.36), (w * 0.72, h * 0.6, h * 0.28)], MINT, sw)
         + [highlight(w * 0.4, h * 0.36, 8, 3, 0.8)])


def toothbrush():
    name = "brushToothbrush"
    w, h, sw = box(name)
    out = [rect(6, h * 0.44, w * 0.66, h * 0.38, h * 0.19, CORAL, LINE, sw)]  # handle
    out.append(rect(w * 0.6, h * 0.52, w * 0.34, h * 0.22, h * 0.11, CORAL, LINE, sw))  # neck
    out.append(rect(w * 0.68, h * 0.12, w * 0.27, h * 0.42, 6, WHITE, LINE, sw))  # bristles
    out.append(path(" ".join("M%s,%s V%s" % (num(w * (0.68 + 0.045 * k)), num(h * 0.16), num(h * 0.5))
                             for k in range(1, 6)), "none", light(OCEAN, 0.2), sw * 0.7))
    out.append(rect(w * 0.16, h * 0.52, w * 0.22, h * 0.14, h * 0.07, light(CORAL, 0.5)))  # grip
    out.append(highlight(w * 0.3, h * 0.5, 40, 3, 0.5))
    save(name, out)


def glass():
    name = "brushGlass"
    w, h, sw = box(name)
    out = [path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        8, 8, w - 8, 8, w - 16, h - 8, 16, h - 8)), light(SKY, 0.7), LINE, sw, 'fill-opacity="0.8"')]
    out.append(ellipse(w / 2, 10, w / 2 - 8, 6, WHITE, LINE, sw * 0.7))
    out.append(rect(18, 24, 10, h * 0.7, 5, WHITE, extra='opacity="0.8"'))
    save(name, out)
    name = "brushGlassWater"
    w, h, sw = box(name)
    save(name, [path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        2, 8, w - 2, 8, w - 8, h - 4, 8, h - 4)), light(OCEAN, 0.3), extra='opacity="0.9"'),
        ellipse(w / 2, 8, w / 2 - 2, 6, light(OCEAN, 0.55))])


def towel():
    name = "brushTowel"
    w, h, sw = box(name)
    out = [rect(8, h * 0.12, w - 16, h * 0.8, 24, PINK, LINE, sw)]
    out.append(rect(8, h * 0.12, w - 16, h * 0.3, 24, light(PINK, 0.4), LINE, sw))
    for y in (0.6, 0.72):
        out.append(rect(10, h * y, w - 20, 9, 0, WHITE))
    out.append(path(heart_path(w * 0.5, h * 0.28, 12), CORAL))
    out.append(highlight(w * 0.26, h * 0.22, 22, 6, 0.6))
    save(name, out)


def interface():
    name = "brushSliderBack"
    w, h, sw = box(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) / 2, CREAM, LINE, sw)])
    name = "brushSliderFill"
    w, h, sw = box(name)
    save(name, [rect(sw + 4, sw + 4, w - 2 * sw - 8, h - 2 * sw - 8, (h - 2 * sw - 8) / 2, LEAF),
                rect(sw + 14, sw + 7, w - 2 * sw - 28, 6, 3, WHITE, extra='opacity="0.5"')])
    name = "brushLevelUpPanel"
    w, h, sw = box(name)
    out = framed_rect(6, 6, w - 12, h - 12, 40, CREAM, sw, SUN, 16)
    for i, (x, y, r) in enumerate(((w / 2, 140, 90), (w / 2 - 170, 150, 50), (w / 2 + 170, 150, 50))):
        out.append(polygon(star_points(x, y, r, r * 0.45), SUN if i == 0 else light(SUN, 0.3), LINE, sw))
    out += [circle(w * 0.2, 60, 10, PINK), circle(w * 0.8, 70, 8, MINT), circle(w * 0.5, 260, 10, LAVENDER)]
    save(name, out)

    def g_back(s):
        return [path("M66,50 H30 M44,34 L28,50 L44,66", "none", LINE, s * 5),
                path("M66,50 H30 M44,34 L28,50 L44,66", "none", WHITE, s * 3)]

    rounded_button("brushBack", LAVENDER, g_back)
    rounded_button("brushHomeBig", ORANGE, g_house)
    rounded_button("brushNext", LEAF, g_play)


def main():
    room()
    kids()
    mouth()
    gargle()
    splash()
    paste()
    toothbrush()
    glass()
    towel()
    interface()
    write_all(set(sys.argv[1:]))


if __name__ == "__main__":
    main()
