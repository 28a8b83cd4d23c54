#!/usr/bin/env python3
"""Draws the doctor check-up's sprites (assets/sprites/checkup*.svg) and writes their entries in
assets/sprites.json (size, pivot, placeholder colour and shape). Run from the repository root
and commit the output:

    python3 scripts/art/checkup_art.py

Each drawing's view box is the sprite's size in world units times 100, so a catalogue pivot maps
to the same point of the drawing. Flat shapes, the house outline and palette, no text.
"""
import json
import math
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
CATALOGUE = os.path.join(ROOT, "assets", "sprites.json")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style as S  # noqa: E402
from style import (CREAM, CORAL, GREY, LAVENDER, LEAF, MINT, OCEAN, ORANGE, PINK, SKY, SUN,  # noqa: E402
                   WHITE, WOOD)

INK = S.LINE
SKINS = S.SKIN
HAIRS = [S.BROWN_HAIR, S.BLACK_HAIR, S.BLACK_HAIR, S.GINGER_HAIR]
CLOTHES = [CORAL, OCEAN, SUN, LEAF]


# ---- the house shape helpers with this generator's defaults: outlined, open shapes unfilled ------

def rect(x, y, w, h, fill, r=0, stroke=INK, sw=3, extra=""):
    return S.rect(x, y, w, h, r, fill or "none", stroke, sw, extra)


def circle(cx, cy, r, fill, stroke=INK, sw=3, extra=""):
    return S.circle(cx, cy, r, fill or "none", stroke, sw, extra)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=3, extra=""):
    return S.ellipse(cx, cy, rx, ry, fill or "none", stroke, sw, extra)


def path(d, fill=None, stroke=INK, sw=3, extra=""):
    return S.path(d, fill or "none", stroke, sw, extra)


def line(x1, y1, x2, y2, stroke=INK, sw=3):
    return S.line(x1, y1, x2, y2, stroke, sw)


def poly(points, fill, stroke=INK, sw=3):
    return S.polygon(points, fill or "none", stroke, sw)


def star(cx, cy, r, fill, stroke=INK, sw=3):
    return poly(S.star_points(cx, cy, r, r * 0.45), fill, stroke, sw)


def heart(cx, cy, s, fill, stroke=INK, sw=3):
    return path(S.heart_path(cx, cy, s), fill, stroke, sw)


SHEETS = {}


def sprite(name, size=None, pixels=None, pivot=None, color="#ffffff", shape="roundRect"):
    """Registers a drawing function under `name` with its catalogue entry."""
    def wrap(fn):
        SHEETS[name] = dict(fn=fn, size=size, pixels=pixels, pivot=pivot, color=color, shape=shape)
        return fn
    return wrap


def box_of(entry):
    if entry["pixels"]:
        return entry["pixels"]
    return [round(entry["size"][0] * 100), round(entry["size"][1] * 100)]


# ---- the room, the desk, the characters ------------------------------------------------------------

@sprite("checkupRoom", size=[17.78, 10], color="#d9f2ea", shape="rect")
def room(W, H):
    out = [rect(0, 0, W, H * 0.72, "#d9f2ea", stroke=None),
           rect(0, H * 0.72, W, H * 0.28, "#e9c9a3", stroke=None)]
    for x in range(0, int(W), 120):  # floor boards
        out.append(line(x, H * 0.72, x - 60, H, stroke="#d4b089", sw=4))
    out.append(rect(0, H * 0.70, W, 22, WHITE, stroke=None))
    # window with clouds
    out += [rect(180, 120, 360, 280, SKY, r=18), line(360, 120, 360, 400), line(180, 260, 540, 260),
            ellipse(280, 200, 55, 26, WHITE, stroke=None), ellipse(450, 320, 60, 24, WHITE, stroke=None),
            circle(480, 175, 34, SUN, stroke=None)]
    # a cross poster and a heart poster
    out += [rect(1240, 110, 240, 240, WHITE, r=20),
            poly([(1330, 150), (1390, 150), (1390, 200), (1440, 200), (1440, 260), (1390, 260), (1390, 310),
                  (1330, 310), (1330, 260), (1280, 260), (1280, 200), (1330, 200)], CORAL),
            rect(1510, 150, 160, 190, CREAM, r=16), heart(1590, 250, 48, PINK)]
    # shelf with jars
    out += [rect(720, 170, 420, 20, WOOD, r=6)]
    for i, c in enumerate([MINT, LAVENDER, SUN, PINK]):
        out += [rect(745 + i * 100, 95, 70, 75, c, r=14), rect(740 + i * 100, 85, 80, 18, WHITE, r=6)]
    # a potted plant
    out += [rect(80, 520, 110, 140, ORANGE, r=14), ellipse(135, 480, 70, 60, LEAF),
            ellipse(95, 450, 40, 50, LEAF), ellipse(175, 445, 40, 50, LEAF)]
    return out


@sprite("checkupDesk", size=[17.78, 2.8], color="#b07a52", shape="rect")
def desk(W, H):
    return [rect(-10, 24, W + 20, H, WOOD, r=0), rect(-10, 0, W + 20, 40, "#c9976c", r=14),
            line(0, 40, W, 40, stroke="#8f6141", sw=4),
            rect(1300, 90, 300, 120, "#c9976c", r=14), circle(1450, 150, 12, CREAM),
            rect(180, 90, 300, 120, "#c9976c", r=14), circle(330, 150, 12, CREAM)]


def kid(i):
    def draw(W, H):
        skin, hair, cloth = SKINS[i], HAIRS[i], CLOTHES[i]
        cx, mouth_y = 220, 240
        hy = mouth_y - 55  # head centre
        out = []
        # hair behind the head
        if i == 0:
            out.append(path(f"M{cx - 128},{hy + 60} Q{cx - 140},{hy - 130} {cx},{hy - 128} "
                            f"Q{cx + 140},{hy - 130} {cx + 128},{hy + 60} Z", hair))
        elif i == 1:
            for a in range(0, 360, 30):
                r = math.radians(a)
                out.append(circle(cx + 100 * math.cos(r), hy - 10 + 95 * math.sin(r), 42, hair))
        elif i == 2:
            out += [circle(cx - 105, hy - 95, 52, hair), circle(cx + 105, hy - 95, 52, hair)]
        else:
            out.append(path(f"M{cx - 122},{hy + 40} Q{cx - 130},{hy - 125} {cx},{hy - 125} "
                            f"Q{cx + 130},{hy - 125} {cx + 122},{hy + 40} Z", hair))
        # body: arms, torso in clothes, neck
        out += [rect(cx - 150, 330, 52, 240, skin, r=26), rect(cx + 98, 330, 52, 240, skin, r=26),
                rect(cx - 28, hy + 95, 56, 50, skin, r=10),
                path(f"M{cx - 120},{H} L{cx - 125},360 Q{cx - 120},315 {cx - 70},310 L{cx + 70},310 "
                     f"Q{cx + 120},315 {cx + 125},360 L{cx + 120},{H} Z", cloth),
                rect(cx - 160, 320, 70, 110, cloth, r=30), rect(cx + 90, 320, 70, 110, cloth, r=30),
                path(f"M{cx - 40},310 Q{cx},350 {cx + 40},310", None, stroke=INK),
                circle(cx, 420, 10, WHITE), circle(cx, 470, 10, WHITE)]
        # ears and head
        out += [circle(cx - 110, hy + 5, 24, skin), circle(cx + 110, hy + 5, 24, skin),
                circle(cx, hy, 110, skin)]
        # fringe
        if i == 0:
            out.append(path(f"M{cx - 108},{hy - 10} Q{cx - 90},{hy - 115} {cx},{hy - 112} "
                            f"Q{cx + 90},{hy - 115} {cx + 108},{hy - 10} Q{cx + 40},{hy - 70} {cx - 108},{hy - 10} Z",
                            hair))
        elif i == 1:
            for x in range(-80, 100, 40):
                out.append(circle(cx + x, hy - 92, 26, hair))
        elif i == 2:
            out.append(path(f"M{cx - 100},{hy - 40} Q{cx},{hy - 150} {cx + 100},{hy - 40} "
                            f"Q{cx},{hy - 85} {cx - 100},{hy - 40} Z", hair))
        else:
            out.append(path(f"M{cx - 110},{hy - 5} Q{cx - 60},{hy - 120} {cx + 20},{hy - 110} "
                            f"Q{cx + 100},{hy - 105} {cx + 110},{hy - 5} L{cx + 60},{hy - 55} L{cx + 20},{hy - 35} "
                            f"L{cx - 20},{hy - 58} L{cx - 60},{hy - 38} Z", hair))
        return out
    return draw


for _i in range(4):
    sprite(f"checkupKid{_i}", size=[4.4, 7], pivot=[0.5, 0.657], color=SKINS[_i], shape="ellipse")(kid(_i))


@sprite("checkupKidFace", size=[2.0, 1.2], pivot=[0.5, 0.25], color="#ffb3c7", shape="ellipse")
def kid_face(W, H):
    ey, my = 35, 90
    return [ellipse(58, ey, 13, 16, INK, stroke=None), ellipse(142, ey, 13, 16, INK, stroke=None),
            circle(62, ey - 6, 4, WHITE, stroke=None), circle(146, ey - 6, 4, WHITE, stroke=None),
            ellipse(35, 68, 18, 11, PINK, stroke=None), ellipse(165, 68, 18, 11, PINK, stroke=None),
            path(f"M78,{my - 6} Q100,{my + 16} 122,{my - 6}", "#e0607a", sw=3)]


# ---- group 2 ----------------------------------------------------------------------------------------

@sprite("checkupThermometer", size=[3.2, 0.6], color=WHITE, shape="roundRect")
def thermometer(W, H):
    return [rect(6, 12, W - 60, H - 24, WHITE, r=18), rect(30, 22, W - 120, H - 44, "#f4f4fb", r=8, stroke=None),
            rect(W - 150, 25, 100, H - 50, CORAL, r=8, stroke=None), circle(W - 34, H / 2, 26, CORAL),
            line(60, 20, 60, 34, sw=2.5), line(100, 20, 100, 34, sw=2.5), line(140, 20, 140, 34, sw=2.5),
            line(180, 20, 180, 34, sw=2.5), rect(6, 12, 40, H - 24, OCEAN, r=12)]


@sprite("checkupThermoGlow", size=[1, 1], color=SUN, shape="ellipse")
def thermo_glow(W, H):
    return [circle(50, 50, 40, SUN, stroke=None, extra='fill-opacity="0.5"')]


@sprite("checkupThermoReading", size=[0.9, 0.7], color=WHITE, shape="roundRect")
def thermo_reading(W, H):
    return [rect(4, 4, 82, 50, WHITE, r=14, sw=2), poly([(30, 54), (44, 54), (34, 66)], WHITE, sw=2),
            rect(16, 22, 58, 12, "#ffe3df", r=6, sw=1.5), rect(16, 22, 42, 12, CORAL, r=6, stroke=None)]


@sprite("checkupIcePack", size=[5, 3.2], color=SKY, shape="roundRect")
def ice_pack(W, H):
    return [rect(10, 30, W - 20, H - 60, SKY, r=70, sw=8), rect(50, 60, W - 100, H - 120, "#d9f1ff", r=50, stroke=None),
            rect(W / 2 - 50, 8, 100, 40, OCEAN, r=14, sw=8),
            ellipse(170, 140, 22, 26, INK, stroke=None), ellipse(330, 140, 22, 26, INK, stroke=None),
            path("M200,210 Q250,250 300,210", None, sw=8), ellipse(120, 200, 26, 15, PINK, stroke=None),
            ellipse(380, 200, 26, 15, PINK, stroke=None), star(420, 80, 26, WHITE, sw=5),
            S.highlight(110, 75, 50, 18, 0.5, -15)]


@sprite("checkupSyrup", size=[0.8, 1.6], color=PINK, shape="roundRect")
def syrup(W, H):
    return [rect(25, 0, 30, 40, CORAL, r=6, sw=2.5), rect(18, 30, 44, 22, WHITE, r=6, sw=2.5),
            path("M22,52 L58,52 Q76,70 76,96 L76,150 Q76,157 68,157 L12,157 Q4,157 4,150 L4,96 Q4,70 22,52 Z", PINK, sw=3),
            rect(14, 88, 52, 44, WHITE, r=8, sw=2.5), heart(40, 108, 12, CORAL, sw=2),
            S.highlight(18, 70, 6, 10, 0.5, -20)]


@sprite("checkupSpoon", size=[2.4, 0.5], color=GREY, shape="roundRect")
def spoon(W, H):
    return [rect(95, 18, 140, 16, GREY, r=8, sw=2.5), ellipse(50, 25, 44, 20, "#e4e4ee", sw=2.5),
            ellipse(48, 22, 28, 10, WHITE, stroke=None)]


@sprite("checkupSyrupDose", size=[0.5, 0.3], color=PINK, shape="ellipse")
def syrup_dose(W, H):
    return [ellipse(25, 15, 22, 11, "#ff8fb0", sw=1.5), ellipse(19, 11, 7, 3, WHITE, stroke=None)]


# ---- group 3 ----------------------------------------------------------------------------------------

def round_button(glyph):
    """The house round button (rim, colour, highlight) with a pictogram in a 100 x 100 box."""
    return lambda W, H: ("round", MINT, lambda s: glyph(W, H))


sprite("checkupStethButton", size=[1.1, 1.1], color=MINT, shape="ellipse")(round_button(lambda W, H: [
    path("M35,30 Q35,70 55,70 Q75,70 75,30", None, sw=5), circle(55, 80, 11, GREY, sw=3),
    circle(35, 28, 5, INK, stroke=None), circle(75, 28, 5, INK, stroke=None)]))
sprite("checkupBpButton", size=[1.1, 1.1], color=MINT, shape="ellipse")(round_button(lambda W, H: [
    circle(55, 52, 26, WHITE, sw=4), line(55, 52, 70, 40, sw=4), circle(55, 52, 4, INK, stroke=None),
    heart(55, 88, 8, CORAL, sw=2)]))


@sprite("checkupStethoscope", size=[1.0, 1.0], color=GREY, shape="ellipse")
def stethoscope(W, H):
    return [circle(50, 50, 30, GREY, sw=3), circle(50, 50, 18, "#e4e4ee", sw=2.5),
            S.highlight(40, 38, 8, 4, 0.5, -30)]


@sprite("checkupStethoTube", size=[1.4, 1.8], pivot=[0.5, 0.22], color=OCEAN, shape="ellipse")
def stetho_tube(W, H):
    # the chest piece sits at the pivot (70, 140); the tube rises to the two ear pieces
    return [path("M70,125 Q70,80 100,70 Q125,60 118,25", None, stroke=OCEAN, sw=9),
            path("M70,125 Q70,80 40,70 Q15,60 22,25", None, stroke=OCEAN, sw=9),
            circle(118, 20, 8, GREY, sw=2), circle(22, 20, 8, GREY, sw=2)]


@sprite("checkupStethoRing", size=[1.0, 1.0], color=SUN, shape="ellipse")
def stetho_ring(W, H):
    return [circle(50, 50, 42, None, stroke=SUN, sw=6)]


@sprite("checkupHeartNote", size=[0.5, 0.5], color=CORAL, shape="ellipse")
def heart_note(W, H):
    return [heart(25, 25, 15, CORAL, sw=2)]


@sprite("checkupCuff", size=[1.0, 0.8], color=OCEAN, shape="roundRect")
def cuff(W, H):
    return [rect(8, 10, 84, 60, OCEAN, r=14), line(8, 30, 92, 30, stroke="#3f86c4", sw=3),
            line(8, 50, 92, 50, stroke="#3f86c4", sw=3), rect(40, 10, 20, 60, "#7fc0f0", r=4, sw=2)]


@sprite("checkupCuffPump", size=[0.5, 0.6], color=CORAL, shape="ellipse")
def cuff_pump(W, H):
    return [path("M25,0 Q30,10 25,20", None, sw=2.5), ellipse(25, 38, 18, 20, CORAL, sw=2.5)]


@sprite("checkupCuffGauge", size=[0.6, 0.6], color=WHITE, shape="ellipse")
def cuff_gauge(W, H):
    return [circle(30, 30, 25, WHITE, sw=2.5), line(30, 30, 42, 20, sw=2.5), circle(30, 30, 3, INK, stroke=None),
            line(12, 30, 16, 30, sw=1.5), line(30, 10, 30, 14, sw=1.5), line(48, 30, 44, 30, sw=1.5)]


@sprite("checkupXray", size=[1.8, 1.4], color=LAVENDER, shape="roundRect")
def xray(W, H):
    return [rect(6, 6, W - 12, H - 40, LAVENDER, r=18), rect(26, 24, W - 52, H - 80, "#2f3f6e", r=10),
            rect(70, 50, 40, 14, WHITE, r=7, stroke=None), circle(62, 57, 9, WHITE, stroke=None),
            circle(118, 57, 9, WHITE, stroke=None), rect(W / 2 - 20, H - 36, 40, 30, LAVENDER, r=8)]


@sprite("checkupZoomBack", size=[17.78, 10], color="#fff1e4", shape="rect")
def zoom_back(W, H):
    return [rect(0, 0, W, H, "#fff1e4", stroke=None)]


@sprite("checkupBoneBoard", size=[13.4, 8.8], color="#2f3f6e", shape="roundRect")
def bone_board(W, H):
    out = [rect(6, 6, W - 12, H - 12, "#3c5288", r=40, stroke="#2f3f6e", sw=12)]
    # a soft glowing leg along the slots' line (the board's centre is the world origin)
    out.append(path("M400,100 Q600,270 770,390 Q920,500 1090,580 Q1170,630 1140,700", None, stroke="#9fd3ff", sw=60,
                    extra='stroke-opacity="0.35"'))
    for x, y in [(60, 60), (W - 60, 60), (60, H - 60), (W - 60, H - 60)]:
        out.append(circle(x, y, 14, GREY, sw=3))
    return out


@sprite("checkupBone", size=[0.9, 0.45], color=WHITE, shape="roundRect")
def bone(W, H):
    return [path("M20,14 Q8,2 4,14 Q0,24 10,24 Q0,26 4,36 Q10,46 20,32 L70,32 Q80,46 86,36 Q90,26 80,24 "
                 "Q90,24 86,14 Q82,2 70,14 Z", WHITE, sw=2.5)]


@sprite("checkupScrape", size=[0.6, 0.6], color=CORAL, shape="ellipse")
def scrape(W, H):
    return [ellipse(30, 30, 22, 16, "#ff9e92", sw=2), line(20, 26, 38, 24, stroke="#e0605a", sw=2),
            line(22, 34, 40, 33, stroke="#e0605a", sw=2)]


@sprite("checkupSpotRing", size=[0.7, 0.7], color=SUN, shape="ellipse")
def spot_ring(W, H):
    return [circle(35, 35, 30, None, stroke=SUN, sw=4)]


@sprite("checkupBandage", size=[0.9, 0.45], color="#ffd9b0", shape="roundRect")
def bandage(W, H):
    return [rect(4, 8, 82, 28, "#ffd9b0", r=12, sw=2.5), rect(32, 10, 26, 24, "#fff0dc", r=4, sw=1.5),
            circle(14, 18, 2, "#e0b080", stroke=None), circle(76, 26, 2, "#e0b080", stroke=None)]


@sprite("checkupBandageTray", size=[2.2, 1.4], color=CREAM, shape="roundRect")
def bandage_tray(W, H):
    return [rect(8, 40, W - 16, H - 48, CREAM, r=22), rect(8, 40, W - 16, 24, PINK, r=12),
            heart(W / 2, 100, 16, CORAL, sw=2)]


# ---- group 4 ----------------------------------------------------------------------------------------

@sprite("checkupPlucker", size=[1.2, 0.5], color=GREY, shape="roundRect")
def plucker(W, H):
    return [path("M110,20 L10,14 L8,20 L110,26 Z", GREY, sw=2.5), path("M110,30 L10,36 L8,30 L110,24 Z", GREY, sw=2.5),
            rect(92, 16, 22, 18, OCEAN, r=6, sw=2)]


@sprite("checkupStuckItem", size=[0.4, 0.4], color=LEAF, shape="ellipse")
def stuck_item(W, H):
    return [path("M6,34 Q4,6 34,6 Q36,34 6,34 Z", LEAF, sw=2), line(8, 32, 28, 12, stroke="#3f8f3f", sw=1.5)]


@sprite("checkupBrush", size=[1.6, 0.5], color=SKY, shape="roundRect")
def brush(W, H):
    return [rect(50, 18, 104, 16, OCEAN, r=8, sw=2.5), rect(6, 14, 48, 12, WHITE, r=4, sw=2),
            rect(8, 26, 44, 10, MINT, r=3, sw=1.5)]


@sprite("checkupPaste", size=[0.5, 0.3], color=MINT, shape="ellipse")
def paste(W, H):
    return [path("M4,24 Q10,4 22,14 Q30,2 40,14 Q48,20 44,26 Z", WHITE, sw=1.5),
            path("M12,22 Q20,14 28,20", None, stroke=MINT, sw=3)]


@sprite("checkupToothpaste", size=[1.4, 0.5], color=WHITE, shape="roundRect")
def toothpaste(W, H):
    return [path("M20,8 L120,14 L120,36 L20,42 Q12,25 20,8 Z", WHITE, sw=2.5), rect(118, 16, 18, 18, CORAL, r=4, sw=2),
            path("M50,14 L90,18 L90,32 L50,36 Z", MINT, sw=1.5)]


@sprite("checkupBraceSpot", size=[0.4, 0.4], color=WHITE, shape="ellipse")
def brace_spot(W, H):
    return [circle(20, 20, 12, None, stroke=SUN, sw=2.5)]


@sprite("checkupBrace", size=[0.6, 0.4], color=GREY, shape="roundRect")
def brace(W, H):
    return [rect(10, 12, 40, 16, GREY, r=5, sw=2), line(4, 20, 56, 20, stroke=OCEAN, sw=3)]


@sprite("checkupTeethBoard", size=[13.2, 7.0], color="#c94a5e", shape="ellipse")
def teeth_board(W, H):
    cx, cy = W / 2, H / 2
    out = [ellipse(cx, cy, 640, 330, "#c94a5e", sw=10), ellipse(cx, cy + 150, 420, 140, "#ff8fa0", stroke=None)]
    for k in range(8):
        x = cx - 420 + k * 110
        out.append(rect(x, cy - 270, 100, 120, WHITE, r=26, sw=4))
        out.append(rect(x, cy + 160, 100, 110, WHITE, r=26, sw=4))
    return out


@sprite("checkupBin", size=[1.4, 1.6], color=MINT, shape="roundRect")
def bin_(W, H):
    return [path("M14,20 L126,20 L112,156 L28,156 Z", MINT, sw=3), line(50, 50, 54, 130, stroke="#6fc4a0", sw=4),
            line(90, 50, 86, 130, stroke="#6fc4a0", sw=4), S.highlight(32, 44, 6, 16, 0.45, -8)]


@sprite("checkupBinLid", size=[1.5, 0.3], color=LEAF, shape="roundRect")
def bin_lid(W, H):
    return [rect(6, 10, 138, 16, LEAF, r=8, sw=2.5), rect(60, 2, 30, 10, LEAF, r=4, sw=2)]


# ---- groups 5 and 6 ---------------------------------------------------------------------------------

@sprite("checkupEarBoard", size=[7.4, 8.4], color="#ffd3b0", shape="ellipse")
def ear_board(W, H):
    return [path("M190,780 Q10,600 50,340 Q110,80 390,80 Q670,90 690,360 Q700,520 550,600 "
                 "Q450,660 470,780 Q480,830 370,830 Q250,830 190,780 Z", "#ffd3b0", sw=10),
            path("M310,520 Q250,360 370,290 Q490,260 520,380", None, stroke="#e8a882", sw=26)]


@sprite("checkupWax", size=[1, 1], color="#d6a64f", shape="ellipse")
def wax(W, H):
    return [ellipse(50, 50, 30, 22, "#d6a64f", sw=2.5), ellipse(40, 44, 8, 5, "#f0cf88", stroke=None)]


@sprite("checkupEarTool", size=[1.4, 0.4], color=WHITE, shape="roundRect")
def ear_tool(W, H):
    return [rect(20, 17, 100, 6, SKY, r=3, sw=1.5), ellipse(16, 20, 14, 10, WHITE, sw=2), ellipse(124, 20, 14, 10, WHITE, sw=2)]


@sprite("checkupSpray", size=[0.8, 1.4], color=SKY, shape="roundRect")
def spray(W, H):
    return [rect(14, 50, 52, 86, SKY, r=14, sw=2.5), rect(26, 24, 28, 28, WHITE, r=6, sw=2.5),
            rect(46, 28, 18, 10, GREY, r=3, sw=2), star(40, 95, 12, WHITE, sw=1.5),
            S.highlight(24, 70, 4, 10, 0.45)]


@sprite("checkupMist", size=[0.8, 0.8], color=SKY, shape="ellipse")
def mist(W, H):
    return [circle(x, y, r, WHITE, stroke=SKY, sw=1.5) for x, y, r in [(20, 50, 10), (40, 30, 12), (60, 50, 9), (42, 60, 8)]]


@sprite("checkupEyeDrops", size=[0.6, 1.2], color=LAVENDER, shape="roundRect")
def eye_drops(W, H):
    return [path("M30,2 L40,36 L20,36 Z", WHITE, sw=2), rect(12, 34, 36, 82, LAVENDER, r=12, sw=2.5),
            ellipse(30, 78, 9, 12, WHITE, sw=1.5), S.highlight(20, 50, 3, 8, 0.45)]


@sprite("checkupDrip", size=[0.2, 0.3], color=SKY, shape="ellipse")
def drip(W, H):
    return [path("M10,2 Q18,16 16,22 Q14,28 10,28 Q6,28 4,22 Q2,16 10,2 Z", SKY, sw=1.5)]


@sprite("checkupPuff", size=[0.9, 0.9], color=PINK, shape="ellipse")
def puff(W, H):
    return [circle(45, 50, 34, PINK, sw=2.5), rect(30, 6, 30, 18, WHITE, r=8, sw=2), circle(35, 45, 6, WHITE, stroke=None)]


@sprite("checkupDarkCircle", size=[0.5, 0.25], color="#8a7aa8", shape="ellipse")
def dark_circle(W, H):
    return [path("M4,6 Q25,26 46,6", None, stroke="#8a7aa8", sw=5)]


@sprite("checkupBodyDrops", size=[2.6, 2.6], color=SKY, shape="ellipse")
def body_drops(W, H):
    return [path(f"M{x},{y - 14} Q{x + 10},{y} {x},{y + 8} Q{x - 10},{y} {x},{y - 14} Z", SKY, sw=1.5)
            for x, y in [(60, 60), (180, 80), (120, 150), (200, 190), (60, 200), (140, 230)]]


# ---- first group and the medicine chain ---------------------------------------------------------------

@sprite("checkupMagnifier", size=[1.2, 1.2], color=SKY, shape="ellipse")
def magnifier(W, H):
    return [line(78, 78, 110, 110, stroke=WOOD, sw=12), circle(50, 50, 36, SKY, sw=4), circle(38, 38, 8, WHITE, stroke=None)]


@sprite("checkupBee", size=[0.6, 0.6], color=SUN, shape="ellipse")
def bee(W, H):
    return [ellipse(22, 16, 10, 8, WHITE, sw=1.5), ellipse(38, 16, 10, 8, WHITE, sw=1.5), ellipse(30, 34, 20, 15, SUN, sw=2),
            line(26, 22, 26, 46, sw=3), line(36, 22, 36, 46, sw=3)]


@sprite("checkupRibbonTool", size=[1.0, 0.8], color=PINK, shape="roundRect")
def ribbon_tool(W, H):
    return [poly([(50, 40), (10, 14), (10, 66)], PINK, sw=2.5), poly([(50, 40), (90, 14), (90, 66)], PINK, sw=2.5),
            circle(50, 40, 10, CORAL, sw=2)]


@sprite("checkupStraw", size=[0.6, 0.3], color=SUN, shape="roundRect")
def straw(W, H):
    return [rect(4, 10, 52, 10, SUN, r=5, sw=1.5)]


@sprite("checkupFootButton", size=[1, 1], color=ORANGE, shape="ellipse")
def foot_button(W, H):
    return [circle(50, 50, 44, ORANGE, sw=3), ellipse(50, 58, 18, 24, SKINS[0], sw=2)] + [
        circle(34 + 8 * k, 28 - (2 if k % 2 else 0), 5, SKINS[0], sw=1.5) for k in range(5)]


@sprite("checkupPanel", size=[8, 5], color=CREAM, shape="roundRect")
def panel(W, H):
    return [rect(10, 10, W - 20, H - 20, CREAM, r=40, sw=6)]


@sprite("checkupFoam", size=[0.3, 0.3], color=WHITE, shape="ellipse")
def foam(W, H):
    return [circle(15, 15, 11, WHITE, stroke=SKY, sw=1.5)]


@sprite("checkupWaterDrop", size=[0.3, 0.3], color=SKY, shape="ellipse")
def water_drop(W, H):
    return [path("M15,2 Q25,16 22,22 Q19,28 15,28 Q11,28 8,22 Q5,16 15,2 Z", SKY, sw=1.5)]


@sprite("checkupDust", size=[4, 1.5], color=GREY, shape="ellipse")
def dust(W, H):
    return [ellipse(200, 75, 180, 55, GREY, stroke=None, extra='fill-opacity="0.6"')]


@sprite("checkupSoap", size=[1, 0.7], color=PINK, shape="roundRect")
def soap(W, H):
    return [rect(8, 14, 84, 46, PINK, r=20, sw=2.5), circle(30, 12, 8, WHITE, stroke=SKY, sw=1.5)]


@sprite("checkupShower", size=[1, 1.2], color=GREY, shape="roundRect")
def shower(W, H):
    return [rect(60, 40, 14, 76, GREY, r=7, sw=2.5), path("M20,44 Q50,6 88,44 Z", GREY, sw=2.5)]


@sprite("checkupTowel", size=[1.2, 1], color=MINT, shape="roundRect")
def towel(W, H):
    return [rect(10, 14, 100, 74, MINT, r=12, sw=2.5), line(10, 70, 110, 70, stroke=WHITE, sw=5)]


@sprite("checkupCreamTool", size=[0.6, 1.2], color=WHITE, shape="roundRect")
def cream_tool(W, H):
    return [rect(12, 30, 36, 86, WHITE, r=10, sw=2.5), rect(20, 8, 20, 24, LAVENDER, r=5, sw=2)]


@sprite("checkupCream", size=[0.3, 0.3], color=WHITE, shape="ellipse")
def cream(W, H):
    return [circle(15, 15, 11, WHITE, sw=1.5)]


@sprite("checkupTissue", size=[1, 1], color=WHITE, shape="roundRect")
def tissue(W, H):
    return [rect(10, 36, 80, 56, SKY, r=10, sw=2.5), path("M36,40 Q50,4 66,40", WHITE, sw=2.5)]


@sprite("checkupPlaster", size=[0.8, 0.5], color="#ffd9b0", shape="roundRect")
def plaster(W, H):
    return [rect(4, 12, 72, 26, "#ffd9b0", r=12, sw=2), rect(28, 14, 24, 22, "#fff0dc", r=4, sw=1.5)]


@sprite("checkupPimple", size=[0.3, 0.3], color=CORAL, shape="ellipse")
def pimple(W, H):
    return [circle(15, 15, 8, CORAL, sw=1.5)]


@sprite("checkupWaterGlass", size=[0.7, 1.1], color=SKY, shape="roundRect")
def water_glass(W, H):
    return [path("M8,8 L62,8 L54,104 L16,104 Z", WHITE, sw=2.5), path("M12,40 L58,40 L54,100 L16,100 Z", SKY, stroke=None)]


# ---- interface -----------------------------------------------------------------------------------------

@sprite("checkupHintHand", size=[0.9, 1.0], pivot=[0.3, 0.9], color="#ffe0c8", shape="ellipse")
def hint_hand(W, H):
    # the fingertip points up at the pivot (27, 10)
    return [rect(18, 8, 20, 48, "#ffe0c8", r=10, sw=2.5),
            path("M14,46 Q10,90 40,94 Q74,96 76,62 L76,48 Q70,40 62,46 Q56,38 48,44 Q42,38 36,44 L36,52 Z",
                 "#ffe0c8", sw=2.5), rect(24, 88, 44, 10, OCEAN, r=4, sw=2)]


@sprite("checkupHomeButton", pixels=[110, 90], color=ORANGE, shape="roundRect")
def home_button(W, H):
    return ("rounded", ORANGE, S.g_house)


@sprite("checkupReplayButton", pixels=[160, 110], color=LEAF, shape="roundRect")
def replay_button(W, H):
    return [rect(4, 4, W - 8, H - 8, LEAF, r=26, sw=4), path("M104,42 A28,28 0 1 0 108,66", None, stroke=WHITE, sw=10),
            poly([(92, 30), (116, 34), (108, 56)], WHITE, sw=2)]


@sprite("checkupNextButton", pixels=[160, 110], color=OCEAN, shape="roundRect")
def next_button(W, H):
    return ("rounded", OCEAN, S.g_play)


@sprite("checkupSliderBack", pixels=[520, 44], color=WHITE, shape="roundRect")
def slider_back(W, H):
    return [rect(3, 3, W - 6, H - 6, WHITE, r=19, sw=3), heart(24, 22, 10, CORAL, sw=2)]


@sprite("checkupGerm", size=[0.5, 0.5], color=LEAF, shape="ellipse")
def germ(W, H):
    bumps = [(25 + 20 * math.cos(a * math.pi / 8), 25 + 20 * math.sin(a * math.pi / 8)) if a % 2 == 0 else
             (25 + 15 * math.cos(a * math.pi / 8), 25 + 15 * math.sin(a * math.pi / 8)) for a in range(16)]
    return [poly(bumps, "#8fd16a", sw=1.5), circle(25, 25, 15, "#8fd16a", sw=1.5),
            circle(20, 22, 3.5, WHITE, sw=1.2), circle(30, 22, 3.5, WHITE, sw=1.2),
            circle(20, 23, 1.5, INK, stroke=None), circle(30, 23, 1.5, INK, stroke=None),
            path("M19,31 Q25,35 31,31", None, sw=1.5)]


@sprite("checkupFoot", size=[8, 5], color=CREAM, shape="roundRect")
def foot(W, H):
    toes = [circle(250 + 70 * k, 90 + (abs(k - 2) * 12), 34 - 4 * k, SKINS[0]) for k in range(5)]
    return [rect(6, 6, W - 12, H - 12, CREAM, r=40, sw=5),
            path("M230,160 Q200,260 260,380 Q330,470 430,430 Q540,390 560,300 Q590,180 520,140 Q400,110 230,160 Z",
                 SKINS[0])] + toes


@sprite("checkupCurtain", size=[10, 7], color=CORAL, shape="rect")
def curtain(W, H):
    folds = [path(f"M{x},30 Q{x + 50},{H / 2} {x},{H - 10}", None, stroke="#e0695b", sw=4) for x in range(80, W, 110)]
    return [rect(0, 20, W, H - 20, CORAL, stroke=None), rect(0, 0, W, 34, WOOD, r=10, sw=3)] + folds


@sprite("checkupScanner", size=[1.4, 1.2], color=GREY, shape="roundRect")
def scanner(W, H):
    return [rect(45, 10, 50, 70, GREY, r=20, sw=3), ellipse(70, 92, 46, 18, LAVENDER, sw=3),
            path("M70,10 Q70,0 110,4", None, stroke=INK, sw=3)]


@sprite("checkupScreen", size=[2.4, 1.8], color=GREY, shape="roundRect")
def screen(W, H):
    return [rect(6, 6, W - 12, H - 40, GREY, r=18, sw=3), rect(26, 24, W - 52, H - 80, "#3b3550", r=10, sw=2),
            path(f"M40,{H / 2 - 10} L80,{H / 2 - 10} L95,{H / 2 - 40} L115,{H / 2 + 20} L130,{H / 2 - 10} L200,{H / 2 - 10}",
                 None, stroke=MINT, sw=4), rect(W / 2 - 30, H - 36, 60, 28, GREY, r=6, sw=3)]


@sprite("checkupBabyPic", size=[1.6, 1.2], color=PINK, shape="ellipse")
def baby_pic(W, H):
    return [ellipse(80, 60, 74, 54, "#3b3550", sw=3), circle(62, 52, 22, "#e9d8ff", sw=2),
            path("M78,60 Q112,50 120,80 Q104,100 80,86 Z", "#e9d8ff", sw=2)]


@sprite("checkupMedicine", size=[0.8, 1.6], color=PINK, shape="roundRect")
def medicine_bottle(W, H):
    return [rect(12, 40, 56, 112, PINK, r=16), rect(22, 10, 36, 32, WHITE, r=6), rect(18, 78, 44, 40, WHITE, r=6, sw=2),
            heart(40, 98, 8, CORAL, sw=1.5)]


@sprite("checkupMedicine2", size=[0.8, 1.6], color=SKY, shape="roundRect")
def medicine_bottle2(W, H):
    return [rect(12, 40, 56, 112, SKY, r=16), rect(22, 10, 36, 32, SUN, r=6), rect(18, 78, 44, 40, WHITE, r=6, sw=2),
            star(40, 98, 12, SUN, sw=1.5)]


@sprite("checkupGelTube", size=[0.6, 1.2], color=MINT, shape="roundRect")
def gel_tube(W, H):
    return [path("M8,30 L52,30 L44,112 L16,112 Z", MINT), rect(20, 6, 20, 26, WHITE, r=4),
            circle(30, 70, 10, WHITE, stroke=None)]


@sprite("checkupTissueBox", size=[1.3, 0.9], color=SKY, shape="roundRect")
def tissue_box(W, H):
    return [rect(8, 28, W - 16, H - 34, SKY, r=10), ellipse(W / 2, 34, 30, 8, WHITE, sw=2),
            path(f"M{W / 2 - 18},34 Q{W / 2},0 {W / 2 + 18},34", WHITE, sw=2),
            circle(30, 62, 6, WHITE, stroke=None), circle(W - 30, 62, 6, WHITE, stroke=None)]


@sprite("checkupSliderFill", pixels=[520, 44], color=CORAL, shape="roundRect")
def slider_fill(W, H):
    return [rect(3, 6, W - 6, H - 12, CORAL, r=16, stroke=None), rect(12, 10, W - 24, 8, "#ffb8ae", r=4, stroke=None)]


@sprite("checkupLevelUp", pixels=[640, 420], color=CREAM, shape="roundRect")
def level_up(W, H):
    return [rect(8, 8, W - 16, H - 16, CREAM, r=40, sw=6), star(W / 2, 120, 70, SUN, sw=5),
            star(W / 2 - 150, 150, 40, SUN, sw=4), star(W / 2 + 150, 150, 40, SUN, sw=4),
            heart(W / 2, 230, 26, CORAL, sw=3)]


# ---- output ------------------------------------------------------------------------------------------

def draw(name, entry):
    W, H = box_of(entry)
    body = entry["fn"](W, H)
    if isinstance(body, tuple):  # one of the house buttons
        kind, colour, glyph = body
        (S.round_button if kind == "round" else S.rounded_button)(name, colour, glyph)
    else:
        S.save(name, body)


def catalogue_line(name, e):
    d = {}
    if e["pixels"]:
        d["pixels"] = e["pixels"]
    else:
        d["size"] = e["size"]
    if e["pivot"]:
        d["pivot"] = e["pivot"]
    d["color"] = e["color"]
    d["shape"] = e["shape"]
    return f'    "{name}": {json.dumps(d, separators=(", ", ": "))}'


def update_catalogue():
    with open(CATALOGUE) as f:
        lines = f.read().rstrip("\n").split("\n")
    # One sprite per line inside "sprites": drop our old lines, add the current ones at the end.
    keep = [l for l in lines if not re.match(r'\s*"checkup[A-Za-z0-9]*":', l)]
    end = max(i for i, l in enumerate(keep) if l.strip().startswith('"'))  # last sprite line
    body, tail = keep[:end + 1], keep[end + 1:]
    body[-1] = body[-1].rstrip(",") + ","
    ours = [catalogue_line(n, SHEETS[n]) for n in sorted(SHEETS)]
    text = "\n".join(body + [l + "," for l in ours[:-1]] + [ours[-1]] + tail) + "\n"
    json.loads(text)
    with open(CATALOGUE, "w") as f:
        f.write(text)


if __name__ == "__main__":
    update_catalogue()
    with open(CATALOGUE) as f:
        S.CATALOGUE = json.load(f)  # the house writer sizes each drawing from the catalogue
    only = set(sys.argv[1:]) or set(SHEETS)
    for name in sorted(only):
        draw(name, SHEETS[name])
    S.write_all(only)
