#!/usr/bin/env python3
"""Writes scenes/ShapePuzzle.scene.json, the shape puzzle.

Ten activities, each a group of four plane slots ("Planes0".."Planes9") and a group of four
wooden pieces ("Woods0".."Woods9") under the board; a piece and its slot share the shape's name
("Circle", "Star"...), which is how a slot's relay knows its piece. The board's groups sit at the
origin, so a slot's local position is also where the fitted piece lands. Run it from the
repository root after changing the layout and commit its output:

    python3 scripts/scenes/shapes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from checkup import obj, sr, box, body, particles, rect, write_scene  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "scenes", "ShapePuzzle.scene.json")

SHAPES = ["Circle", "Square", "Triangle", "Star", "Heart", "Diamond", "Moon", "Hexagon"]
# The four shapes of each activity, as indices into SHAPES.
ACTIVITIES = [
    (0, 1, 2, 3), (4, 5, 6, 7), (0, 2, 4, 6), (1, 3, 5, 7), (3, 4, 0, 5),
    (6, 7, 1, 2), (2, 5, 7, 0), (4, 1, 6, 3), (5, 0, 3, 6), (7, 2, 4, 1),
]
SLOT_Y = [2.7, 0.9, -0.9, -2.7]
SLOT_X, PIECE_X = -3.6, 3.6
# Pieces lie shuffled on the wooden tray: the slot row each piece of an activity lies beside.
PIECE_ROWS = [(2, 0, 3, 1), (1, 3, 0, 2), (3, 2, 1, 0), (0, 2, 3, 1), (2, 3, 1, 0),
              (1, 0, 3, 2), (3, 1, 0, 2), (0, 3, 2, 1), (2, 1, 3, 0), (1, 2, 0, 3)]
SLOT_ORDER, PIECE_ORDER = 5, 10
BALLOONS = ["BalloonRed", "BalloonBlue", "BalloonYellow", "BalloonGreen"]
SOUNDS = ["BlastSound", "dragSound", "CatSound"]
RANDOM = ["ShapeYay1", "ShapeYay2"]
CLIPS = {"BlastSound": "ShapeBlast"}


def sprite_of(shape):
    return "shape" + shape


def slot(shape, y):
    return obj(shape, (SLOT_X, y), [sr(sprite_of(shape) + "Slot", SLOT_ORDER), box(1.4, 1.4),
                                    {"type": "ShapeSlot"}])


def piece(shape, y):
    return obj(shape, (PIECE_X, y), [sr(sprite_of(shape), PIECE_ORDER), box(1.0, 1.0), body(),
                                     {"type": "Drag"}])


def activity_groups():
    planes, woods = [], []
    for k, (shapes, rows) in enumerate(zip(ACTIVITIES, PIECE_ROWS)):
        names = [SHAPES[i] for i in shapes]
        planes.append(obj(f"Planes{k}", (0, 0), children=[slot(n, SLOT_Y[r]) for r, n in enumerate(names)],
                          active=k == 0))
        woods.append(obj(f"Woods{k}", (0, 0), children=[piece(n, SLOT_Y[r]) for n, r in zip(names, rows)],
                         active=k == 0))
    return planes, woods


def board():
    planes, woods = activity_groups()
    return obj("grid", (0, -12), [sr("shapeBoard", 0)], [
        obj("Tray", (PIECE_X, 0), [sr("shapeTray", 1)]),
        obj("Planes", (0, 0), children=planes),
        obj("Woods", (0, 0), children=woods),
    ])


def balloons():
    """The templates, under an inactive holder; the yellow one is only hidden when popped."""
    return obj("Balloons", children=[
        obj(name, (0, 0), [sr("shape" + name, 40), box(1.0, 1.3), {"type": "Ballon"}],
            tag="Respawn" if name == "BalloonYellow" else None, scale=[0.2, 0.2, 1])
        for name in BALLOONS], active=False)


def banner():
    stars = [obj(f"Star{k}", (x, 1.15), [sr("shapeBannerStar", 36)]) for k, x in enumerate((-1.6, 0, 1.6))]
    return obj("Weldone", (0, -6.5), [sr("shapeBanner", 35)], [obj("Stars", (0, 0), children=stars)])


def button(name, x, y, w, h, sprite, method, anchor, active=True):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}],
               active=active)


def canvas():
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 80, -60, 110, 90, "shapeHomeButton", "Home", [0, 1]),
        button("NextButton", -110, 90, 150, 110, "shapeNextButton", "LoadNextActivity", [1, 0], active=False),
    ])


def sounds():
    comp = {"type": "SoundManager", "BlastSound": "/Sounds/BlastSound", "dragSound": "/Sounds/dragSound",
            "CatSound": "/Sounds/CatSound",
            "RandomSounds": [f"/Sounds/{c}" for c in RANDOM]}
    return obj("Sounds", comps=[comp], children=[
        obj(c, comps=[{"type": "AudioSource", "clip": CLIPS.get(c, c), "loop": False,
                       "playOnAwake": False}]) for c in SOUNDS + RANDOM])


def manager():
    return obj("Manager", comps=[{
        "type": "ShapeManager", "grid": "/grid", "GridPos": "/GridPos",
        "PlanesGrid": [f"/grid/Planes/Planes{k}" for k in range(len(ACTIVITIES))],
        "WoodGroups": [f"/grid/Woods/Woods{k}" for k in range(len(ACTIVITIES))],
        "planeSound": "ShapePlane", "applyEffect": "/ApplyEffect", "FullScreenEffect": "/FullScreenEffect",
        "NextButton": "/Canvas/NextButton", "Ballons": [f"/Balloons/{b}" for b in BALLOONS],
        "Weldone": "/Weldone", "Left": "/LeafLeft", "right": "/LeafRight"}])


def scene():
    return {
        "name": "ShapePuzzle",
        "camera": {"size": 5},
        "objects": [
            manager(),
            sounds(),
            obj("Background", comps=[sr("shapeSky", -30)]),
            obj("GridPos", (0, 0)),
            board(),
            balloons(),
            banner(),
            obj("ApplyEffect", (0, 0), [particles([1, 0.9, 0.4, 1], size=0.25, speed=3, order=45)]),
            obj("FullScreenEffect", (0, 4.5), [particles([1, 0.6, 0.75, 1], size=0.3, speed=6, life=1.4,
                                                         order=50)]),
            obj("LeafLeft", (-16, 0), [sr("shapeLeafLeft", 60)]),
            obj("LeafRight", (16, 0), [sr("shapeLeafRight", 60)]),
            canvas(),
        ],
    }


if __name__ == "__main__":
    write_scene(scene(), OUT)
