#!/usr/bin/env python3
"""Writes scenes/Learning.scene.json, the learning scene: the activity popup, the tracing board
with six letters and five numbers, the colour tool, the matching board with four pairs of
picture cards, the slime strand template and the buttons.

The letters and numbers come from scripts/art/learning_glyphs.py, which the drawings use too, so
that the trace points lie on the drawn strokes. Every item is child 0 its trace points (tag
"ClothDust", a box collider, a sprite mask as wide as the glyph needs, a dot to follow), child 1
its hint hand at the first point and child 2 the coloured stroke shown inside the revealed masks.
The matching cards lie nearer the camera (z -1) than the colour tool's plane (z 0): the tool sits
under the pointer on every frame and would otherwise take the cards' presses. Run it from the
repository root after changing the layout and commit its output:

    python3 scripts/scenes/learning.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from checkup import body, obj, particles, pulse, rect, sr, write_scene  # noqa: E402
import learning_glyphs as G  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "scenes", "Learning.scene.json")

BOARD_POS = (-0.6, -0.2)
ITEM_SCALE = 1.2
TOOL_REST = (4.45, -1.8)
GLYPH_ORDER, DOT_ORDER, COLOUR_ORDER, HINT_ORDER, TOOL_ORDER = 2, 3, 4, 20, 40
POINT_BOX = 0.9   # world units (before the item's scale) a point answers the crayon over
DOT = 0.36

PICTURES = ["Apple", "Ball", "Fish", "Star"]
CARD_Y = [2.9, 1.0, -0.9, -2.8]
LEFT_X, RIGHT_X, CARD_Z = -3.6, 3.6, -1
RIGHT_ROWS = {"Apple": 2, "Ball": 0, "Fish": 3, "Star": 1}  # the right-hand column, mixed
SOUNDS = {"CompletionSound": "CompletionSound", "RubSound": "LearnCrayon", "dragSound": "dragSound",
          "CatSound": "CatSound"}


def box(w, h, offset=None, enabled=True):
    c = {"type": "BoxCollider2D", "size": [round(w, 4), round(h, 4)], "isTrigger": True}
    if offset:
        c["offset"] = list(offset)
    if not enabled:
        c["enabled"] = False
    return c


def trace_point(k, p, radius):
    d = round(2 * radius, 3)
    return obj(f"P{k}", p, [{"type": "SpriteRenderer", "sprite": "learnTraceDot", "sortingOrder": DOT_ORDER,
                             "size": [round(DOT / d, 4), round(DOT / d, 4)]},
                            box(POINT_BOX / d, POINT_BOX / d),
                            {"type": "SpriteMask", "sprite": "learnTraceMask", "enabled": False}],
               tag="ClothDust", scale=[d, d, 1])


def item(name, strokes, count, first):
    points = G.trace_points(strokes, count)
    radius = G.mask_radius(strokes, points)
    x, y = points[0]
    return obj(name, (0, 0), [sr("learnGlyph" + name, GLYPH_ORDER)], [
        obj("Points", children=[trace_point(k, p, radius) for k, p in enumerate(points)]),
        obj("Hint", (x + 0.25, y - 0.3), [sr("checkupHintHand", HINT_ORDER), pulse([1.2, 1.2, 1], 0.4)]),
        obj("Colour", comps=[sr("learnGlyph" + name + "Colour", COLOUR_ORDER) | {"maskInteraction": "visibleInsideMask"}]),
    ], active=first)


def items(parent, glyphs):
    return obj(parent, (0, 0.1), children=[item(n, s, c, k == 0) for k, (n, s, c, _) in enumerate(glyphs)],
               scale=ITEM_SCALE, active=False)


def tracing_board():
    tool = obj("ColorTool", (TOOL_REST[0] - BOARD_POS[0], TOOL_REST[1] - BOARD_POS[1]),
               [sr("learnCrayon", TOOL_ORDER), box(0.6, 0.6), body(), {"type": "Drag7"}], rot=[0, 0, 25])
    return obj("Board", BOARD_POS, [sr("learnBoard", -10)],
               [items("Letters", G.LETTERS), items("Numbers", G.NUMBERS), tool], active=False)


def card(name, x, y, tag, left):
    comps = [sr("learnCard" + name, 10), box(1.6, 1.6)]
    if left:
        comps.append({"type": "slimeStretch"})
    return obj(name, (x, y, CARD_Z), comps, [obj("Joined", comps=[sr("learnCard" + name + "Joined", 11, enabled=False)])],
               tag=tag)


def matching_board():
    left = [card(n, LEFT_X, CARD_Y[k], "plate", True) for k, n in enumerate(PICTURES)]
    right = [card(n, RIGHT_X, CARD_Y[RIGHT_ROWS[n]], "straw", False) for n in PICTURES]
    return obj("MatchBoard", BOARD_POS, [sr("learnMatchBoard", -5)], [
        obj("Pairs", children=[obj("Left", children=left), obj("Right", children=right)], active=False),
    ], active=False)


def strand():
    """The slime template: a strand one unit long from its pivot, copied at a pressed card."""
    return obj("Slime", (0, -20, CARD_Z), [sr("learnSlime", 8), box(1, 0.7, offset=[0.5, 0]), body(),
                                           {"type": "SlimeRelay"}], scale=[0.01, 0.3, 1], active=False)


def effects():
    colours = [[1, 0.85, 0.3, 1], [1, 0.55, 0.7, 1], [0.55, 0.8, 1, 1], [0.6, 0.95, 0.6, 1]]
    return obj("Effects", children=[obj(f"Confetti{k}", (0, 4.5), [particles(c, size=0.3, speed=6, life=1.4, order=50)])
                                    for k, c in enumerate(colours)])


def sounds():
    comp = {"type": "SoundManager"}
    comp.update({s: f"/Sounds/{s}" for s in SOUNDS})
    return obj("Sounds", comps=[comp], children=[
        obj(s, comps=[{"type": "AudioSource", "clip": clip, "loop": False, "playOnAwake": False}])
        for s, clip in SOUNDS.items()])


def button(name, x, y, w, h, sprite, method, anchor=None, active=True):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}],
               active=active)


def canvas():
    picks = [button(str(k), -300 + 300 * k, -10, 240, 240, s, "selectActivity")
             for k, s in enumerate(("learnPickLetters", "learnPickNumbers", "learnPickPairs"))]
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 80, -60, 110, 90, "learnHomeButton", "Home", [0, 1]),
        button("QuizButton", -100, -70, 150, 110, "learnQuizButton", "QLevel", [1, 1]),
        button("DoneButton", -100, 80, 150, 110, "learnDoneButton", "ShowSelection", [1, 0], active=False),
        obj("selectionPop", comps=[rect(0, -20, 960, 440), {"type": "Image", "sprite": "learnPopPanel"}],
            children=picks),
    ])


def manager():
    pairs = "/MatchBoard/Pairs"
    return obj("Manager", comps=[{
        "type": "LearningManager",
        "FullEffects": [f"/Effects/Confetti{k}" for k in range(4)],
        "selectionPop": "/Canvas/selectionPop",
        "ColParent": pairs,
        "AlphabetsParent": "/Board/Letters",
        "NumberParent": "/Board/Numbers",
        "ColorTool": "/Board/ColorTool",
        "DoneButton": "/Canvas/DoneButton",
        "SideA": [f"{pairs}/Left/{n}" for n in PICTURES],
        "SideB": [f"{pairs}/Right/{n}" for n in PICTURES],
        "slime": "/Slime",
    }])


def scene():
    return {
        "name": "Learning",
        "camera": {"size": 5},
        "objects": [
            manager(),
            sounds(),
            obj("Background", comps=[sr("learnRoom", -30)]),
            tracing_board(),
            matching_board(),
            strand(),
            effects(),
            canvas(),
        ],
    }


if __name__ == "__main__":
    write_scene(scene(), OUT)
