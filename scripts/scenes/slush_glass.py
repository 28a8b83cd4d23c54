#!/usr/bin/env python3
"""Writes scenes/SlushGlass.scene.json, the slush glass.

A slush machine with four coloured nozzles slides down from above with the glass standing under
it (the glass is the machine's child, so a colour pressed during the slide still lands the glass
under its nozzle). The glass is a world-space canvas: its child 0 holds the fill layers, which the
colour buttons copy from the templates under /LayerTemplates and put first among the layers, so
the newest layer is drawn behind the older ones and shows above them as it rises; then come the
four looks of the glass choices and the three decoration targets, which are authored switched on.
The glass choice grid stands at the bottom and slides away as the scene starts. The shelf on the
right holds one group of decorations at a time (ribbons, straws, candies). Run it from the
repository root after changing the layout and commit its output:

    python3 scripts/scenes/slush_glass.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from checkup import obj, sr, box, body, particles, rect, write_scene  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "scenes", "SlushGlass.scene.json")

COLOURS = [  # manager field prefix, sprite suffix, nozzle stream colour
    ("green", "Green", [0.45, 0.85, 0.6, 1]),
    ("Orange", "Orange", [1, 0.62, 0.3, 1]),
    ("blue", "Blue", [0.35, 0.66, 0.92, 1]),
    ("yellow", "Yellow", [1, 0.85, 0.35, 1]),
]
PRESSED = ["GreenSlushePressed", "OrangeSlushePressed", "BlueSlushePressed", "YellowSlushePressed"]
NOZZLE_X = [-3.3, -1.1, 1.1, 3.3]
NOZZLE_Y = 1.55
# The glass box on the glass canvas, a little larger than its drawing (same proportions).
GLASS_SIZE = (3.2, 4.43)
GLASS_SCALE = [0.7, 0.7, 0.5]
CHOICES = ["Choice1", "Choice2", "Choice3", "Choice4"]
RIBBONS = ["slushRibbonPink", "slushRibbonBlue", "slushRibbonMint"]
STRAWS = ["slushStrawPink", "slushStrawBlue", "slushStrawStripe"]
CANDIES = ["slushCandyCherry", "slushCandyStar", "slushCandyLolly"]
SHELF_X = 7.1
SHELF_Y = [2.1, 0.0, -2.1]
ITEM_ORDER = 20
SOUNDS = ["SlushPour", "SlushApply", "SlushYay1", "SlushYay2", "CompletionSound", "CatSound"]
LOOPING = {"SlushPour"}


def pulse(final, time=0.5):
    return {"type": "ScaleHelper2", "FinalScale": list(final), "loopType": "pingPong", "time": time}


def ui_image(sprite, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    c.update(extra)
    return c


# ---- the machine and the glass

def layer_template(colour, suffix):
    """A fill layer: the glass's inside in one colour, filled upwards from the bottom."""
    return obj(f"{suffix}Layer", comps=[rect(0, 0, *GLASS_SIZE),
                                        ui_image(f"slushLayer{suffix}", imageType="filled",
                                                 fillMethod="vertical", fillOrigin=0, fillAmount=0)])


def target(name, x, y, w, h, sprite):
    """A decoration's place on the glass: invisible until something is placed there."""
    return obj(name, comps=[rect(x, y, w, h), ui_image(sprite, color=[1, 1, 1, 0]), box(w, h)])


def glass():
    looks = [obj(c, comps=[rect(0, 0, *GLASS_SIZE), ui_image(f"slushGlass{k + 1}")], active=k == 0)
             for k, c in enumerate(CHOICES)]
    return obj("Glass1", (0, NOZZLE_Y - 2), [{"type": "Canvas", "renderMode": "worldSpace", "sortingOrder": 5},
                                               rect(0, NOZZLE_Y - 2, *GLASS_SIZE)],
               [obj("Layers", comps=[rect(0, 0, *GLASS_SIZE)])] + looks + [
                   target("RibbonCollider", 0, -0.45, 2.8, 1.05, RIBBONS[0]),
                   target("StrawCollider", 0.7, 1.5, 0.7, 2.8, STRAWS[0]),
                   target("CandyCollider", -0.55, 2.35, 1.2, 1.2, CANDIES[0]),
               ], scale=GLASS_SCALE)


def machine():
    streams = [obj(f"{suffix}Stream", (x, NOZZLE_Y), [particles(col, looping=True, size=0.22, speed=1.2, life=0.7,
                                                              order=8)])
               for (_, suffix, col), x in zip(COLOURS, NOZZLE_X)]
    return obj("Machine", (0, 6.5), children=[
        obj("Body", (0, 3.25), [sr("slushMachine", 2)]),
        # The drip rail under the nozzles is the border: an item pushed into the machine goes back.
        obj("Black Strip", (0, 1.95), [sr("slushDripRail", 1), box(9.4, 0.3)]),
    ] + streams + [glass()])


def layer_templates():
    return obj("LayerTemplates", active=False,
               children=[layer_template(c, s) for c, s, _ in COLOURS])


# ---- the glass choice grid

def choice_glass(name, k):
    x = -3.3 + 2.2 * k
    return obj(name, (x, 0.1), [sr(f"slushGlass{k + 1}", 12), box(2.4, 3.4), body(), {"type": "DecoDrage"}],
               tag="Player", scale=[0.55, 0.55, 1])


def grid():
    return obj("Grid", (0, -3.2), [sr("slushGridPanel", 10)],
               [choice_glass(n, k) for k, n in enumerate(CHOICES)])


def grid_tick():
    return obj("TickButton", (-5.4, -3.2), [sr("slushGridTick", 14), box(1.1, 1.1), body(), {"type": "DecoDrage"}])


# ---- the decorations

def item(name, sprite, y, tag=None, scale=0.8):
    return obj(name, (SHELF_X, y), [sr(sprite, ITEM_ORDER), box(1.2, 1.2), body(), {"type": "DecoDrage"},
                                    pulse([scale * 1.08, scale * 1.08, 1])],
               tag=tag, scale=[scale, scale, 1])


def decorations():
    ribbons = obj("RibbonGroup", children=[item("Ribbons", s, y) for s, y in zip(RIBBONS, SHELF_Y)])
    straws = obj("StrawGroup", children=[item(s, s, y, tag="straw", scale=0.7) for s, y in zip(STRAWS, SHELF_Y)],
                 active=False)
    candies = obj("CandyGroup", children=[item("Candies", s, y) for s, y in zip(CANDIES, SHELF_Y)], active=False)
    return obj("Decos", children=[obj("Shelf", (SHELF_X, 0), [sr("slushShelf", 15)]), ribbons, straws, candies])


# ---- the interface

def button(name, x, y, w, h, sprite, method, anchor=None, active=True):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}],
               active=active)


def fill_button():
    return obj("FillButton", comps=[rect(260, 110, 170, 170, [0.5, 0]), {"type": "Image", "sprite": "slushFillButton"},
                                    {"type": "EventTrigger",
                                     "pointerDown": [{"target": "/Manager", "method": "StartFilling"}],
                                     "pointerUp": [{"target": "/Manager", "method": "StopFilling"}]}])


def complete_panel():
    return obj("CompletePanel", comps=[rect(0, 0, 640, 460), ui_image("slushPanel", raycastTarget=True)], children=[
        obj("Picture", comps=[rect(0, 60, 300, 240), ui_image("slushPanelPicture")]),
        button("HomeButton", -190, -150, 130, 110, "slushHomeButton", "Home"),
        button("ReplayButton", 0, -150, 130, 110, "slushReplayButton", "Repaly"),
        button("NextButton", 190, -150, 130, 110, "slushNextButton", "Next"),
    ], active=False)


def canvas():
    colours = [button(f"{suffix}Button", 80, 165 - 115 * k, 110, 110, f"slushColour{suffix}", PRESSED[k], [0, 0.5])
               for k, (_, suffix, _) in enumerate(COLOURS)]
    tabs = [button(name, x, -60, 100, 100, sprite, method, [1, 1]) for name, x, sprite, method in (
        ("RibbonTab", -290, "slushTabRibbon", "RibbonActive"),
        ("StrawTab", -180, "slushTabStraw", "StrawActive"),
        ("CandyTab", -70, "slushTabCandy", "candyActive"))]
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 10}], children=[
        button("HomeButton", 70, -60, 110, 90, "slushHomeButton", "Home", [0, 1]),
    ] + colours + [fill_button()] + tabs + [
        button("TickButton", -90, 90, 130, 130, "slushDoneButton", "tickComplete", [1, 0], active=False),
        complete_panel(),
    ])


def sounds():
    return obj("Sounds", comps=[{"type": "SoundManager", "WaterSound": "/Sounds/SlushPour", "CatSound": "/Sounds/CatSound"}], children=[
        obj(c, comps=[{"type": "AudioSource", "clip": c, "loop": c in LOOPING, "playOnAwake": False}])
        for c in SOUNDS])


def effects():
    return obj("Effects", children=[
        obj("FullScreenEffect", (0, 4.5), [particles([0.75, 0.9, 1, 1], size=0.32, speed=6, life=1.4, order=50)]),
        obj("StarEffect", (0, 0), [particles([1, 0.9, 0.45, 1], size=0.22, speed=3, order=50)]),
    ])


def manager():
    c = {"type": "DecoManager", "MachineParent": "/Machine", "Grid": "/Grid", "CurrentGlass": "/Machine/Glass1",
         "SpeakingSound": ["/Sounds/SlushYay1", "/Sounds/SlushYay2"],
         "Glasses": [f"/Grid/{n}" for n in CHOICES],
         "Glasses2": [f"/Machine/Glass1/{n}" for n in CHOICES],
         "GridTickButton": "/TickButton"}
    for prefix, suffix, _ in COLOURS:
        c[f"{prefix}Layer"] = f"/LayerTemplates/{suffix}Layer"
    c.update({"slusheParticles": [f"/Machine/{s}Stream" for _, s, _ in COLOURS],
              "FullScreenEffect": "/Effects/FullScreenEffect", "ApplySound": "/Sounds/SlushApply",
              "Straws": STRAWS, "StarEffect": "/Effects/StarEffect", "TickButton": "/Canvas/TickButton",
              "decos": ["/Decos/RibbonGroup", "/Decos/StrawGroup", "/Decos/CandyGroup"],
              "CompletePanel": "/Canvas/CompletePanel", "congSound": "/Sounds/CompletionSound"})
    return obj("Manager", comps=[c])


def scene():
    return {
        "name": "SlushGlass",
        "camera": {"size": 5},
        "objects": [
            manager(),
            sounds(),
            obj("Background", comps=[sr("slushBackground", -30)]),
            machine(),
            layer_templates(),
            grid(),
            grid_tick(),
            decorations(),
            effects(),
            canvas(),
        ],
    }


if __name__ == "__main__":
    write_scene(scene(), OUT)
