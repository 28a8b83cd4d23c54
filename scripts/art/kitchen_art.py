#!/usr/bin/env python3
"""Drawings of the kitchen's fruit, machine and decoration scenes ("Shake", "DoughMaking"): the
kitchen wall and counter, four fruits cut in three pieces, the knife and the board, the juicer
with its lid, jar, juice and milk layers, the milk jug and the sugar, the shake glass with its
four shakes and its three decoration parts, the cone, the hint hand and the interface.

The catalogue entries of these sprites are kept here (CATALOGUE_ENTRIES) and merged into
assets/sprites.json when the script runs, so sizes and drawings change together.

    python3 scripts/art/kitchen_art.py [NAME...]
"""
import json
import os
import sys

from style import *  # noqa: F401,F403
import style

FRUITS = {  # kind -> (skin, flesh, seed)
    "Banana": (SUN, "#fff3c4", "#b08a52"),
    "Strawberry": (CORAL, "#ffc2c2", SUN),
    "Kiwi": ("#9b7a52", "#9bd46c", "#3a3030"),
    "Choco": ("#8a5a3c", "#a8704c", "#6b4030"),
}
SHAKES = ["#fff0b0", "#ffb0c0", "#c8ecae", "#c89272"]  # banana, strawberry, kiwi, chocolate
JUICES = ["#ffe27a", "#ff7a8a", "#9bd46c", "#9a6040"]
DESIGN_COLOURS = [PINK, MINT, LAVENDER]

CATALOGUE_ENTRIES = {
    "kitchenWall": {"size": [17.78, 10], "color": "#fff1dc", "shape": "rect"},
    "kitchenBoard": {"size": [5.0, 1.3], "color": "#b07a52", "shape": "roundRect"},
    "kitchenKnife": {"size": [2.4, 0.7], "pivot": [0.3, 0.5], "color": "#c9c9d6", "shape": "roundRect"},
    "kitchenCutLine": {"size": [0.16, 1.4], "color": "#ffffff", "shape": "rect"},
    "kitchenJuicer": {"size": [2.4, 3.2], "pivot": [0.5, 0.45], "color": "#5aa9e6", "shape": "roundRect"},
    "kitchenJuicerLid": {"size": [1.9, 0.6], "color": "#5aa9e6", "shape": "roundRect"},
    "kitchenJuicerJar": {"size": [1.9, 2.0], "color": "#bfe6ff", "shape": "roundRect"},
    "kitchenJuicerBase": {"size": [2.3, 0.9], "color": "#5aa9e6", "shape": "roundRect"},
    "kitchenJuicerKnob": {"size": [0.4, 0.4], "color": "#ffd45c", "shape": "ellipse"},
    "kitchenGlint": {"size": [0.3, 0.8], "color": "#ffffff", "shape": "ellipse"},
    "kitchenJuicerMilk": {"size": [1.6, 0.5], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenJuiceStream": {"size": [0.3, 1.6], "pivot": [0.5, 1], "color": "#ffd45c", "shape": "roundRect"},
    "kitchenMilkJug": {"size": [1.4, 1.6], "color": "#bfe6ff", "shape": "roundRect"},
    "kitchenMilkStream": {"size": [0.28, 1.4], "pivot": [0.5, 1], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenMilkSplash": {"size": [0.7, 0.5], "color": "#fff4e0", "shape": "ellipse"},
    "kitchenSugar": {"size": [1.2, 1.4], "color": "#ffb3c7", "shape": "roundRect"},
    "kitchenSugarStream": {"size": [0.28, 1.4], "pivot": [0.5, 1], "color": "#ffffff", "shape": "roundRect"},
    "kitchenGlass": {"size": [1.9, 2.8], "color": "#bfe6ff", "shape": "roundRect"},
    "kitchenGlassShine": {"size": [1.5, 2.2], "color": "#ffffff", "shape": "roundRect"},
    "kitchenGlassBerry": {"size": [1.5, 2.2], "color": "#ff8a7a", "shape": "roundRect"},
    "kitchenStraw": {"size": [0.4, 2.4], "color": "#ff8a7a", "shape": "roundRect"},
    "kitchenMaskSpot": {"size": [0.7, 0.7], "color": "#ffffff", "shape": "ellipse"},
    "kitchenCone": {"size": [1.0, 1.7], "pivot": [0.5, 0.04], "color": "#ffb3c7", "shape": "triangle"},
    "kitchenConeCream": {"size": [0.5, 0.5], "color": "#fff4e0", "shape": "ellipse"},
    "kitchenConeDrop": {"size": [0.25, 0.25], "color": "#ffb3c7", "shape": "ellipse"},
    "kitchenHintHand": {"size": [1.0, 1.2], "pivot": [0.35, 0.95], "color": "#ffe0c8", "shape": "roundRect"},
    "kitchenMachineButton": {"size": [1.5, 1.5], "color": "#6cc46c", "shape": "ellipse"},
    "kitchenNextButton": {"size": [1.5, 1.1], "color": "#6cc46c", "shape": "roundRect"},
    "kitchenHomeButton": {"size": [1.0, 0.9], "color": "#ffa64d", "shape": "roundRect"},
    "kitchenReplayButton": {"size": [1.0, 0.9], "color": "#5aa9e6", "shape": "roundRect"},
    "kitchenBarBack": {"size": [4.6, 0.4], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenBarFill": {"size": [4.6, 0.4], "color": "#6cc46c", "shape": "roundRect"},
    "kitchenPanel": {"size": [6.2, 4.4], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenPanelStar": {"size": [2.8, 2.0], "color": "#ffd45c", "shape": "ellipse"},
    "kitchenGridPanel": {"size": [3.8, 1.5], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenDesignBack": {"size": [1.1, 1.1], "color": "#ffffff", "shape": "ellipse"},
}
CATALOGUE_ENTRIES.update({
    "kitchenCreamBlock": {"size": [1.6, 1.1], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenCrushedCream": {"size": [1.6, 1.1], "color": "#fff4e0", "shape": "ellipse"},
    "kitchenCrusher": {"size": [1.0, 2.2], "pivot": [0.5, 0.2], "color": "#b07a52", "shape": "roundRect"},
    "kitchenCreamBowl": {"size": [2.4, 1.4], "color": "#ffb3c7", "shape": "ellipse"},
    "kitchenCreamBowlBack": {"size": [2.2, 0.5], "color": "#ffb3c7", "shape": "ellipse"},
    "kitchenCreamBowlRim": {"size": [2.4, 0.3], "color": "#ffb3c7", "shape": "roundRect"},
    "kitchenCreamBowlFront": {"size": [2.2, 0.7], "color": "#ffb3c7", "shape": "ellipse"},
    "kitchenCreamMilk": {"size": [1.9, 0.5], "color": "#fff4e0", "shape": "ellipse"},
    "kitchenCreamSugar": {"size": [1.7, 0.4], "color": "#ffffff", "shape": "ellipse"},
    "kitchenCreamSwirl": {"size": [1.4, 0.6], "color": "#fff4e0", "shape": "ellipse"},
    "kitchenPowderPink": {"size": [1.1, 1.4], "color": "#ffb3c7", "shape": "roundRect"},
    "kitchenPowderCocoa": {"size": [1.1, 1.4], "color": "#b07a52", "shape": "roundRect"},
    "kitchenPan": {"size": [2.2, 0.9], "color": "#c9c9d6", "shape": "ellipse"},
    "kitchenPanCream": {"size": [1.7, 0.5], "color": "#fff4e0", "shape": "ellipse"},
    "kitchenPanStirred": {"size": [1.7, 0.5], "color": "#ffd45c", "shape": "ellipse"},
    "kitchenPanHandle": {"size": [1.2, 0.3], "color": "#b07a52", "shape": "roundRect"},
    "kitchenSizzle": {"size": [1.4, 0.5], "color": "#ffffff", "shape": "ellipse"},
    "kitchenStove": {"size": [2.8, 1.3], "color": "#c9c9d6", "shape": "roundRect"},
    "kitchenFlame": {"size": [0.7, 0.5], "color": "#ffa64d", "shape": "triangle"},
    "kitchenStoveKnob": {"size": [0.35, 0.35], "color": "#ff8a7a", "shape": "ellipse"},
    "kitchenMould": {"size": [2.0, 1.0], "color": "#b9a5f0", "shape": "roundRect"},
    "kitchenMouldCream": {"size": [1.6, 0.6], "color": "#fff4e0", "shape": "roundRect"},
    "kitchenFridge": {"size": [2.6, 3.4], "pivot": [0.5, 0.4], "color": "#bfe6ff", "shape": "roundRect"},
    "kitchenFridgeDoor": {"size": [2.6, 3.4], "pivot": [0.5, 0.85], "color": "#5aa9e6", "shape": "roundRect"},
    "kitchenFrost": {"size": [2.2, 2.4], "color": "#ffffff", "shape": "roundRect"},
    "kitchenColdAir": {"size": [2.0, 1.2], "color": "#bfe6ff", "shape": "ellipse"},
    "kitchenLampOn": {"size": [0.35, 0.35], "color": "#9be3c4", "shape": "ellipse"},
    "kitchenLampOff": {"size": [0.35, 0.35], "color": "#c9c9d6", "shape": "ellipse"},
    "kitchenStoveButton": {"size": [1.5, 1.5], "color": "#ffa64d", "shape": "ellipse"},
    "kitchenFridgeButton": {"size": [1.5, 1.5], "color": "#5aa9e6", "shape": "ellipse"},
})
for _g in range(3):
    CATALOGUE_ENTRIES["kitchenGridButton%d" % _g] = {"size": [1.2, 1.2], "color": "#b9a5f0", "shape": "ellipse"}
for _k in FRUITS:
    for _p in range(3):
        CATALOGUE_ENTRIES["kitchen%sP%d" % (_k, _p)] = {"size": [0.9, 1.3], "color": FRUITS[_k][0],
                                                         "shape": "ellipse"}
for _s in range(4):
    CATALOGUE_ENTRIES["kitchenJuice%d" % _s] = {"size": [1.6, 1.4], "color": JUICES[_s], "shape": "roundRect"}
    CATALOGUE_ENTRIES["kitchenShake%d" % _s] = {"size": [1.5, 2.2], "color": SHAKES[_s], "shape": "roundRect"}
for _d in range(3):
    CATALOGUE_ENTRIES["kitchenDesign1_%d" % _d] = {"size": [2.0, 0.9], "color": "#fff4e0", "shape": "ellipse"}
    CATALOGUE_ENTRIES["kitchenDesign2_%d" % _d] = {"size": [1.6, 0.8], "color": "#ffb3c7", "shape": "rect"}
    CATALOGUE_ENTRIES["kitchenDesign3_%d" % _d] = {"size": [0.9, 0.9], "color": "#ff8a7a", "shape": "ellipse"}


def merge_catalogue():
    """Writes CATALOGUE_ENTRIES into assets/sprites.json line by line (one entry a line), leaving
    every other line as it is."""
    path = os.path.join(style.ROOT, "assets", "sprites.json")
    with open(path) as f:
        lines = f.read().split("\n")
    end = max(k for k, l in enumerate(lines) if l.strip() == "}")  # closes "sprites"
    end = max(k for k, l in enumerate(lines[:end]) if l.strip() == "}")
    for name, entry in CATALOGUE_ENTRIES.items():
        text = '    %s: %s' % (json.dumps(name), json.dumps(entry))
        key = '    %s:' % json.dumps(name)
        at = [k for k, l in enumerate(lines) if l.startswith(key)]
        if at:
            comma = lines[at[0]].rstrip().endswith(",")
            lines[at[0]] = text + ("," if comma else "")
        else:
            if not lines[end - 1].rstrip().endswith(","):
                lines[end - 1] = lines[end - 1].rstrip() + ","
            lines.insert(end, text)
            end += 1
    with open(path, "w") as f:
        f.write("\n".join(lines))
    style.CATALOGUE["sprites"].update(CATALOGUE_ENTRIES)


# ---- the kitchen --------------------------------------------------------------------------

def wall():
    name = "kitchenWall"
    w, h = view_box(name)
    body = [rect(0, 0, w, h, 0, light(MINT, 0.75))]
    for i in range(0, int(w), 140):
        body.append(rect(i, 0, 70, h * 0.6, 0, light(MINT, 0.62)))
    body += [rect(120, 90, 420, 280, 30, light(SKY, 0.2)), circle(460, 160, 40, light(SUN, 0.2)),
             rect(112, 82, 436, 296, 34, "none", WOOD, 16), line(330, 90, 330, 370, WOOD, 12)]
    body += [rect(1180, 170, 360, 18, 6, WOOD)]
    for k, c in enumerate((PINK, SUN, LAVENDER, CORAL)):
        x = 1195 + k * 88
        body += [rect(x, 90, 64, 80, 16, light(c, 0.25)), rect(x + 8, 76, 48, 18, 6, dark(c, 0.15))]
    top = h * 0.6
    body += [rect(0, top, w, h - top, 0, light(WOOD, 0.3)), rect(0, top - 10, w, 34, 10, dark(WOOD, 0.1))]
    for x in range(60, int(w), 330):
        body += [rect(x, top + 80, 270, h - top - 120, 26, light(WOOD, 0.45)),
                 circle(x + 135, top + 140, 12, dark(WOOD, 0.3))]
    save(name, body)


def board():
    name = "kitchenBoard"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw + 8, w - 2 * sw, h - 2 * sw - 8, 40, dark(WOOD, 0.15), LINE, sw),
                rect(sw + 6, sw, w - 2 * sw - 12, h - 2 * sw - 20, 36, light(WOOD, 0.25), LINE, sw),
                circle(w - 50, h / 2 - 6, 14, dark(WOOD, 0.2), LINE, sw * 0.7),
                highlight(80, 30, 60, 10, 0.4)])


def knife():
    name = "kitchenKnife"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (sw + 4, h * 0.55, 40, h * 0.1, 150, h * 0.18, 150, h * 0.82,
                                                            40, h * 0.8), light(GREY, 0.4), LINE, sw),
                rect(140, h * 0.22, 100, h * 0.56, 26, CORAL, LINE, sw),
                circle(170, h / 2, 6, light(CORAL, 0.5)), circle(210, h / 2, 6, light(CORAL, 0.5)),
                highlight(70, h * 0.35, 30, 6, 0.5)])


def cut_line():
    name = "kitchenCutLine"
    w, h = view_box(name)
    body = [rect(2, y, w - 4, 14, 5, WHITE, extra='opacity="0.9"') for y in range(4, int(h) - 10, 24)]
    save(name, body)


def fruit_piece(kind, p):
    """Piece p of a fruit: its third of the fruit, centred in its own box, with flesh showing at
    the cut faces so that the cut pieces read as sliced."""
    name = "kitchen%sP%d" % (kind, p)
    w, h = view_box(name)
    sw = outline_width(name)
    skin, flesh, seed = FRUITS[kind]
    third = 80  # piece width in view-box units (0.8 world units)
    x0 = w / 2 - third / 2
    cx, cy = w / 2 - (p - 1) * third, h / 2
    body = []
    if kind == "Choco":
        r = 10 if p == 1 else 20
        body += [rect(x0 + 2, 24, third - 4, h - 48, r, skin, LINE, sw),
                 rect(x0 + 14, 38, third - 28, h - 76, 8, light(skin, 0.15), LINE, sw * 0.6),
                 highlight(x0 + 26, 46, 10, 5, 0.4)]
    else:
        rx = 1.5 * third - 6
        ry = {"Banana": h * 0.3, "Strawberry": h * 0.42, "Kiwi": h * 0.4}[kind]
        # the part of the fruit's ellipse inside this piece's band, as a polygon
        pts = []
        import math
        left, right = x0 + 2, x0 + third - 2
        steps = 14
        for k in range(steps + 1):
            x = left + (right - left) * k / steps
            t = max(-1.0, min(1.0, (x - cx) / rx))
            pts.append((x, cy - ry * math.sqrt(max(0.0, 1 - t * t)) - (8 if kind == "Banana" else 0) * (1 - t * t)))
        for k in range(steps, -1, -1):
            x = left + (right - left) * k / steps
            t = max(-1.0, min(1.0, (x - cx) / rx))
            pts.append((x, cy + ry * math.sqrt(max(0.0, 1 - t * t)) - (14 if kind == "Banana" else 0) * (1 - t * t)))
        body.append(polygon(pts, skin, LINE, sw))
        # flesh at the cut faces
        if p != 0:
            body.append(ellipse(left + 6, cy - (8 if kind == "Banana" else 0), 8, ry * 0.8, flesh, LINE, sw * 0.6))
        if p != 2:
            body.append(ellipse(right - 6, cy - (8 if kind == "Banana" else 0), 8, ry * 0.8, flesh, LINE, sw * 0.6))
        if kind == "Strawberry":
            body.append(circles([(x0 + 20 + 20 * i, cy - 20 + 22 * j, 3) for i in range(3) for j in range(3)], seed))
            if p == 0:
                body.append(polygon([(left + 2, cy - 16), (left - 0, cy), (left + 2, cy + 16), (left + 22, cy)], LEAF,
                                    LINE, sw * 0.7))
        elif kind == "Kiwi":
            body.append(circles([(x0 + 18 + 22 * i, cy - 18 + 18 * j, 2.2) for i in range(3) for j in range(3)],
                                dark(skin, 0.3)))
        elif kind == "Banana" and p == 2:
            body.append(rect(right - 14, cy - 20, 12, 14, 4, dark(seed, 0.2), LINE, sw * 0.6))
        body.append(highlight(x0 + third * 0.4, cy - ry * 0.55, third * 0.18, 5, 0.45))
    save(name, body)


# ---- the juicer -----------------------------------------------------------------------------

def juicer():
    name = "kitchenJuicer"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(30, 40, w - 60, h - 150, 40, light(SKY, 0.55), LINE, sw),
                rect(w - 40, 90, 30, 140, 14, OCEAN, LINE, sw)])


def juicer_lid():
    name = "kitchenJuicerLid"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, 22, w - 2 * sw, h - 22 - sw, 24, OCEAN, LINE, sw),
                rect(w / 2 - 22, sw, 44, 30, 12, dark(OCEAN, 0.2), LINE, sw),
                highlight(40, 36, 26, 6, 0.5)])


def juicer_jar():
    name = "kitchenJuicerJar"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 34, SKY, LINE, sw, 'fill-opacity="0.25"'),
                path("M30,30 L60,30 L40,150 L22,150 Z", WHITE, extra='opacity="0.45"')])


def juicer_base():
    name = "kitchenJuicerBase"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 30, OCEAN, LINE, sw),
                rect(30, h - 30, w - 60, 16, 8, dark(OCEAN, 0.25)),
                highlight(50, 22, 34, 7, 0.45)])


def small_disc(name, colour):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [circle(w / 2, h / 2, w / 2 - sw, colour, LINE, sw), highlight(w * 0.38, h * 0.34, w * 0.14, h * 0.08)])


def glint():
    name = "kitchenGlint"
    w, h = view_box(name)
    save(name, [ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, WHITE, extra='opacity="0.55"')])


def layer(name, colour, r=20):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, r, colour, LINE, sw * 0.7),
                rect(sw + 8, sw + 4, w - 2 * sw - 16, 12, 6, light(colour, 0.4))])


def stream_sprite(name, colour):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(w * 0.25, 0, w * 0.5, h - 12, w * 0.25, colour, LINE, sw * 0.8),
                circle(w / 2, h - 12, w * 0.32, colour, LINE, sw * 0.8)])


def milk_jug():
    name = "kitchenMilkJug"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M28,30 L112,30 L122,150 Q70,162 18,150 Z", light(SKY, 0.3), LINE, sw),
                path("M18,52 L2,40 L30,30", light(SKY, 0.3), LINE, sw),
                path("M30,70 L110,70 L118,148 Q70,158 22,148 Z", CREAM),
                path("M112,50 Q142,60 122,110", "none", LINE, sw * 3),
                path("M112,50 Q142,60 122,110", "none", light(SKY, 0.3), sw * 1.6),
                circle(70, 110, 14, light(SKY, 0.5)), highlight(44, 50, 10, 14, 0.5)])


def milk_splash():
    name = "kitchenMilkSplash"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, blob([(20, 30, 12), (36, 22, 14), (52, 30, 12)], CREAM, sw))


def sugar():
    name = "kitchenSugar"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M20,30 L100,30 L110,132 Q60,140 10,132 Z", light(PINK, 0.3), LINE, sw),
                path("M20,30 L34,12 L86,12 L100,30", WHITE, LINE, sw),
                rect(30, 60, 60, 44, 14, WHITE, LINE, sw * 0.7),
                circles([(48, 82, 6), (62, 76, 5), (72, 88, 5)], light(SKY, 0.3)),
                highlight(36, 46, 8, 12, 0.5)])


# ---- the glass and its decoration -------------------------------------------------------------

def glass():
    name = "kitchenGlass"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M14,20 L%s,20 L%s,%s Q%s,%s %s,%s L36,%s Q%s,%s 14,20 Z" % (
        w - 14, w - 36, h - 24, w / 2, h - 6, 36, h - 24, h - 24, 20, h / 2), light(SKY, 0.55), LINE, sw,
        'fill-opacity="0.6"'),
        rect(10, 14, w - 20, 16, 8, WHITE, LINE, sw * 0.7)])


def shake(name, colour):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M4,6 L%s,6 L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s 4,6 Z" % (
        w - 4, w - 22, h - 14, w / 2, h, 22, h - 14, 22, h - 14, 6, h / 2), colour, LINE, sw * 0.6),
        rect(12, 10, w - 24, 14, 7, light(colour, 0.45))])


def glass_shine():
    name = "kitchenGlassShine"
    w, h = view_box(name)
    save(name, [path("M24,20 L44,20 L40,%s L30,%s Z" % (h - 40, h - 40), WHITE, extra='opacity="0.45"'),
                circle(w - 34, 40, 8, WHITE, extra='opacity="0.5"')])


def glass_berry():
    name = "kitchenGlassBerry"
    w, h = view_box(name)
    body = [path("M24,20 L44,20 L40,%s L30,%s Z" % (h - 40, h - 40), WHITE, extra='opacity="0.45"')]
    body.append(circles([(40 + 30 * i + (15 if j % 2 else 0), 60 + 36 * j, 5) for i in range(3) for j in range(4)],
                        CORAL, 'opacity="0.7"'))
    save(name, body)


def straw():
    name = "kitchenStraw"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(w / 2 - 12, sw, 24, h - 2 * sw, 12, WHITE, LINE, sw)]
    body += [rect(w / 2 - 10, y, 20, 14, 4, CORAL) for y in range(20, int(h) - 20, 34)]
    save(name, body)


def mask_spot():
    name = "kitchenMaskSpot"
    w, h = view_box(name)
    save(name, [circle(w / 2, h / 2, w / 2 - 1, WHITE)])


def design1(d):
    """A swirl of cream over the glass's rim, in three colours."""
    name = "kitchenDesign1_%d" % d
    w, h = view_box(name)
    sw = outline_width(name)
    c = [CREAM, PINK, light(ORANGE, 0.3)][d]
    body = blob([(40, 60, 28), (80, 48, 34), (120, 40, 38), (160, 50, 32), (180, 64, 22), (100, 66, 26)], c, sw)
    body += [path("M60,58 Q100,30 140,52", "none", dark(c, 0.15), sw * 0.8), highlight(80, 32, 18, 6, 0.5)]
    if d == 1:
        body.append(circles([(60, 50, 4), (110, 30, 4), (150, 44, 4), (90, 62, 4)], LAVENDER))
    if d == 2:
        body.append(circles([(70, 44, 5), (130, 34, 5), (160, 58, 5)], LEAF))
    save(name, body)


def design2(d):
    """A band around the glass: dots, hearts or stars."""
    name = "kitchenDesign2_%d" % d
    w, h = view_box(name)
    sw = outline_width(name)
    c = DESIGN_COLOURS[d]
    body = [rect(sw, 18, w - 2 * sw, h - 36, 20, light(c, 0.3), LINE, sw)]
    if d == 0:
        body.append(circles([(24 + 28 * i, h / 2, 9) for i in range(6)], WHITE))
    elif d == 1:
        for i in range(4):
            body.append(path(heart_path(28 + 36 * i, h / 2, 10), CORAL, LINE, sw * 0.6))
    else:
        for i in range(4):
            body.append(polygon(star_points(28 + 36 * i, h / 2, 14, 6), SUN, LINE, sw * 0.6))
    save(name, body)


def design3(d):
    """A topper: a cherry, a strawberry or a biscuit star."""
    name = "kitchenDesign3_%d" % d
    w, h = view_box(name)
    sw = outline_width(name)
    if d == 0:
        body = [path("M45,40 Q56,10 74,8", "none", dark(LEAF, 0.2), sw), circle(42, 56, 26, CORAL, LINE, sw),
                highlight(34, 46, 8, 5, 0.5)]
    elif d == 1:
        body = [path("M45,84 Q14,50 24,30 Q45,18 66,30 Q76,50 45,84 Z", CORAL, LINE, sw),
                polygon([(30, 28), (45, 14), (60, 28), (45, 34)], LEAF, LINE, sw * 0.8),
                circles([(38, 46, 2.5), (52, 46, 2.5), (45, 60, 2.5)], SUN)]
    else:
        body = [polygon(star_points(45, 48, 38, 18), light(WOOD, 0.45), LINE, sw), circle(45, 48, 8, SUN, LINE, sw * 0.6)]
    save(name, body)


def cone():
    name = "kitchenCone"
    w, h = view_box(name)
    sw = outline_width(name)
    px, py = pivot_point(name)
    save(name, [path("M%s,%s L%s,30 Q%s,8 %s,30 Z" % (px, py - 4, w - 10, w / 2, 10), light(PINK, 0.2), LINE, sw),
                rect(16, 20, w - 32, 24, 10, WHITE, LINE, sw * 0.8),
                path("M%s,%s L%s,%s L%s,%s Z" % (px - 12, py - 30, px + 12, py - 30, px, py - 4), GREY, LINE, sw * 0.8),
                highlight(34, 62, 8, 20, 0.45)])


def blob_sprite(name, colour):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, blob([(w / 2, h / 2, w / 2 - sw * 1.5)], colour, sw))


def hint_hand():
    name = "kitchenHintHand"
    w, h = view_box(name)
    sw = outline_width(name)
    skin = SKIN[0]
    save(name, [rect(22, 6, 26, 60, 13, skin, LINE, sw),
                rect(20, 50, 66, 62, 24, skin, LINE, sw),
                rect(50, 44, 18, 30, 9, skin, LINE, sw * 0.8), rect(66, 50, 18, 28, 9, skin, LINE, sw * 0.8),
                highlight(32, 20, 5, 8, 0.45)])


# ---- the interface ------------------------------------------------------------------------------

def g_hold(s):
    return [circle(50, 50, 24, WHITE, LINE, s), circle(50, 50, 10, CORAL, LINE, s * 0.8)]


def g_replay(s):
    return [path("M70,38 A24,24 0 1 0 74,56", "none", LINE, s * 5), path("M70,38 A24,24 0 1 0 74,56", "none", WHITE, s * 3),
            polygon([(62, 28), (82, 34), (70, 48)], WHITE, LINE, s)]


def g_cream(s):
    return blob([(36, 58, 14), (50, 48, 18), (64, 58, 14)], WHITE, s) + [rect(34, 62, 32, 14, 5, CORAL, LINE, s)]


def g_band(s):
    return [rect(24, 40, 52, 22, 8, WHITE, LINE, s), circles([(34, 51, 4), (50, 51, 4), (66, 51, 4)], CORAL)]


def g_cherry(s):
    return [path("M50,44 Q56,26 68,24", "none", LINE, s), circle(48, 58, 16, WHITE, LINE, s)]


def bar(name, colour):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) / 2, colour, LINE, sw),
                rect(16, 8, w - 32, 8, 4, light(colour, 0.5))])


def panel(name, rim):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, framed_rect(sw, sw, w - 2 * sw, h - 2 * sw, min(w, h) * 0.09, CREAM, sw, rim, min(w, h) * 0.035))


def panel_star():
    name = "kitchenPanelStar"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [polygon(star_points(w / 2, h / 2 + 8, 90, 42), SUN, LINE, sw)]
    body += [polygon(star_points(x, y, 22, 10), light(ORANGE, 0.2), LINE, sw * 0.8) for x, y in ((50, 60), (230, 60))]
    body.append(highlight(w / 2 - 24, h / 2 - 20, 16, 8, 0.5))
    save(name, body)


def design_back():
    name = "kitchenDesignBack"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [circle(w / 2, h / 2, w / 2 - sw, dark(CREAM, 0.08), LINE, sw),
                circle(w / 2, h / 2 - 4, w / 2 - sw * 3, WHITE)])


# ---- the cream, the pan, the stove and the fridge ---------------------------------------------------

def cream_block(crushed):
    name = "kitchenCrushedCream" if crushed else "kitchenCreamBlock"
    w, h = view_box(name)
    sw = outline_width(name)
    if crushed:
        body = blob([(40, 70, 30), (80, 56, 38), (122, 70, 30), (64, 84, 22), (100, 84, 22)], CREAM, sw)
        body += [circles([(60, 60, 5), (100, 52, 4), (120, 74, 4)], light(PINK, 0.3)), highlight(70, 40, 18, 7, 0.5)]
    else:
        body = [rect(sw + 4, 20, w - 2 * sw - 8, h - 30, 26, CREAM, LINE, sw),
                rect(sw + 14, 30, w - 2 * sw - 28, 18, 9, WHITE), highlight(40, 44, 14, 6, 0.5)]
    save(name, body)


def crusher():
    name = "kitchenCrusher"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(w / 2 - 14, 8, 28, h - 80, 14, light(WOOD, 0.2), LINE, sw),
                rect(8, h - 86, w - 16, 60, 24, WOOD, LINE, sw),
                rect(20, h - 40, w - 40, 26, 10, dark(WOOD, 0.2), LINE, sw * 0.8),
                highlight(w / 2 - 4, 40, 5, 18, 0.45)])


def ellipse_sprite(name, colour, rim=None, opacity=None):
    w, h = view_box(name)
    sw = outline_width(name)
    extra = 'opacity="%s"' % opacity if opacity else ""
    body = [ellipse(w / 2, h / 2, w / 2 - sw, h / 2 - sw, colour, LINE if rim is None else rim, sw, extra)]
    body.append(highlight(w * 0.32, h * 0.34, w * 0.12, h * 0.1, 0.45))
    save(name, body)


def cream_bowl():
    name = "kitchenCreamBowl"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M10,40 L%s,40 Q%s,%s %s,%s L60,%s Q10,%s 10,40 Z" % (w - 10, w - 10, h - 20, w - 60, h - 10,
                                                                          h - 10, h - 20), PINK, LINE, sw),
                highlight(50, 60, 14, 10, 0.4)])


def bowl_piece(name, colour, r=12):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, min(r, (h - 2 * sw) / 2), colour, LINE, sw)])


def powder_jar(name, colour):
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(14, 34, w - 28, h - 44, 22, light(colour, 0.35), LINE, sw),
                rect(8, 14, w - 16, 28, 10, dark(colour, 0.1), LINE, sw),
                rect(26, 60, w - 52, 46, 14, WHITE, LINE, sw * 0.7),
                circles([(44, 82, 6), (56, 76, 5), (68, 86, 5)], colour),
                highlight(30, 50, 7, 14, 0.5)])


def pan():
    name = "kitchenPan"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [ellipse(w / 2, h / 2 + 6, w / 2 - sw, h / 2 - sw - 6, dark(GREY, 0.3), LINE, sw),
                ellipse(w / 2, h / 2, w / 2 - sw * 3, h / 2 - sw * 3, dark(GREY, 0.5)),
                highlight(50, 24, 20, 6, 0.4)])


def flame():
    name = "kitchenFlame"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M35,%s Q5,30 28,4 Q34,20 42,14 Q62,30 35,%s Z" % (h - 3, h - 3), ORANGE, LINE, sw),
                path("M35,%s Q24,36 34,22 Q42,34 35,%s Z" % (h - 8, h - 8), SUN)])


def stove():
    name = "kitchenStove"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, 40, w - 2 * sw, h - 40 - sw, 26, light(GREY, 0.2), LINE, sw),
                ellipse(w / 2 - 50, 44, 46, 12, dark(GREY, 0.35), LINE, sw * 0.8),
                ellipse(w / 2 + 50, 44, 46, 12, dark(GREY, 0.35), LINE, sw * 0.8),
                rect(30, 80, w - 60, 24, 12, WHITE, LINE, sw * 0.6)])


def mould():
    name = "kitchenMould"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [path("M10,20 L%s,20 L%s,%s L30,%s Z" % (w - 10, w - 30, h - 10, h - 10), LAVENDER, LINE, sw),
                rect(4, 12, w - 8, 18, 9, light(LAVENDER, 0.3), LINE, sw * 0.8),
                highlight(40, 44, 10, 14, 0.4)])


def fridge():
    name = "kitchenFridge"
    w, h = view_box(name)
    sw = outline_width(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 34, light(SKY, 0.3), LINE, sw),
                rect(20, 40, w - 40, h - 80, 20, light(SKY, 0.6), LINE, sw * 0.7),
                rect(30, h * 0.55, w - 60, 12, 6, WHITE, LINE, sw * 0.6)])


def fridge_door():
    name = "kitchenFridgeDoor"
    w, h = view_box(name)
    sw = outline_width(name)
    px, py = pivot_point(name)
    save(name, [rect(sw, sw, w - 2 * sw, h - 2 * sw, 34, OCEAN, LINE, sw),
                rect(w - 46, h * 0.35, 22, 90, 11, WHITE, LINE, sw * 0.8),
                circle(70, 90, 26, SUN, LINE, sw * 0.7), circle(110, 130, 18, PINK, LINE, sw * 0.7),
                highlight(60, 40, 30, 10, 0.4)])


def frost():
    name = "kitchenFrost"
    w, h = view_box(name)
    sw = outline_width(name)
    body = [rect(sw, sw, w - 2 * sw, h - 2 * sw, 24, light(SKY, 0.7))]
    for x, y in ((50, 50), (160, 80), (90, 170), (170, 200)):
        body += [line(x - 16, y, x + 16, y, WHITE, 5), line(x, y - 16, x, y + 16, WHITE, 5)]
    save(name, body)


def cold_air():
    name = "kitchenColdAir"
    w, h = view_box(name)
    save(name, [circles([(50, 60, 34), (100, 50, 40), (150, 62, 32)], light(SKY, 0.4), 'opacity="0.7"')])


def sizzle():
    name = "kitchenSizzle"
    w, h = view_box(name)
    save(name, [circles([(30, 30, 8), (60, 20, 6), (90, 32, 7), (115, 22, 6)], WHITE, 'opacity="0.8"')])


def g_flame(s):
    return [path("M50,80 Q22,56 44,22 Q48,40 56,34 Q80,56 50,80 Z", WHITE, LINE, s)]


def g_snow(s):
    return [line(50, 24, 50, 76, LINE, s * 5), line(27, 37, 73, 63, LINE, s * 5), line(27, 63, 73, 37, LINE, s * 5),
            line(50, 24, 50, 76, WHITE, s * 3), line(27, 37, 73, 63, WHITE, s * 3), line(27, 63, 73, 37, WHITE, s * 3)]


def draw_all():
    wall()
    board()
    knife()
    cut_line()
    for kind in FRUITS:
        for p in range(3):
            fruit_piece(kind, p)
    juicer()
    juicer_lid()
    juicer_jar()
    juicer_base()
    small_disc("kitchenJuicerKnob", SUN)
    glint()
    layer("kitchenJuicerMilk", CREAM)
    stream_sprite("kitchenJuiceStream", WHITE)
    stream_sprite("kitchenMilkStream", CREAM)
    stream_sprite("kitchenSugarStream", WHITE)
    milk_jug()
    milk_splash()
    sugar()
    for s in range(4):
        layer("kitchenJuice%d" % s, JUICES[s], 30)
        shake("kitchenShake%d" % s, SHAKES[s])
    glass()
    glass_shine()
    glass_berry()
    straw()
    mask_spot()
    for d in range(3):
        design1(d)
        design2(d)
        design3(d)
    cone()
    blob_sprite("kitchenConeCream", CREAM)
    blob_sprite("kitchenConeDrop", PINK)
    hint_hand()
    round_button("kitchenMachineButton", LEAF, g_hold)
    rounded_button("kitchenNextButton", LEAF, g_play)
    rounded_button("kitchenHomeButton", ORANGE, g_house)
    rounded_button("kitchenReplayButton", OCEAN, g_replay)
    for g, glyph in enumerate((g_cream, g_band, g_cherry)):
        round_button("kitchenGridButton%d" % g, LAVENDER, glyph)
    bar("kitchenBarBack", CREAM)
    bar("kitchenBarFill", LEAF)
    panel("kitchenPanel", PINK)
    panel("kitchenGridPanel", LAVENDER)
    panel_star()
    design_back()
    cream_block(False)
    cream_block(True)
    crusher()
    cream_bowl()
    bowl_piece("kitchenCreamBowlBack", dark(PINK, 0.15))
    bowl_piece("kitchenCreamBowlRim", light(PINK, 0.3))
    ellipse_sprite("kitchenCreamBowlFront", PINK)
    ellipse_sprite("kitchenCreamMilk", CREAM)
    ellipse_sprite("kitchenCreamSugar", WHITE)
    ellipse_sprite("kitchenCreamSwirl", CREAM)
    powder_jar("kitchenPowderPink", PINK)
    powder_jar("kitchenPowderCocoa", WOOD)
    pan()
    ellipse_sprite("kitchenPanCream", CREAM)
    ellipse_sprite("kitchenPanStirred", light(SUN, 0.4))
    bowl_piece("kitchenPanHandle", WOOD)
    sizzle()
    stove()
    flame()
    small_disc("kitchenStoveKnob", CORAL)
    mould()
    bowl_piece("kitchenMouldCream", CREAM, 20)
    fridge()
    fridge_door()
    frost()
    cold_air()
    small_disc("kitchenLampOn", MINT)
    small_disc("kitchenLampOff", GREY)
    round_button("kitchenStoveButton", ORANGE, g_flame)
    round_button("kitchenFridgeButton", OCEAN, g_snow)


if __name__ == "__main__":
    merge_catalogue()
    draw_all()
    write_all(set(sys.argv[1:]) or None)
