#!/usr/bin/env python3
"""Writes the dough kitchen scenes: scenes/CupCakeDoughMaking.scene.json (flour, water, egg, milk
and sugar into the bowl, then the spoon stirs it) and scenes/DonutsDoughMaking.scene.json (the
same pours, then the hand mixer mixes the bowl).

The two share everything but the end picture of the level-complete panel. The bowl's children
are its layers in the order the manager addresses them (0 the flour base, 1 water, 2 the egg,
3 milk, 4 sugar, 5 the stirred dough), then its front rim. Every pouring tool's child 0 is its
stream, placed so that it falls into the bowl once the tool is tilted over it. The tools wait off
screen on the left and slide to the arrival slot in turn; "Black Strip" runs along the top of the
screen, away from every path a tool takes by itself. Run it from the repository root after
changing the layout and commit its output:

    python3 scripts/scenes/dough.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checkup import body, particles, rect, write_scene  # noqa: E402
from parts import box, drag_script, obj, sr  # noqa: E402

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "scenes")

POUR_OFFSET = (-3, 1.1)  # where a tool tilts over the bowl, from the bowl
SUGAR_OFFSET = (-2, 1.1)
TILT = -45
WAITING = (-12, -3.35)  # off screen on the left, on the way to the arrival slot
TOOL_ORDER = 20
HINT_ORDER = 40

SOUNDS = {  # manager field -> (clip, looping)
    "TouchSound": ("DoughTouch", False), "LeaveSound": ("DoughLeave", False),
    "flourSound": ("DoughPowder", False), "waterSound": ("DoughPour", False),
    "MixingSound": ("DoughStir", False), "eggsound": ("DoughEggCrack", False),
    "ItemPlaceSound": ("DoughPlace", False), "JocerMachineSound": ("DoughMixer", True),
    "SpeakingSound": ("DoughYay1", False),
}
SPEAKING = ["DoughYay1", "DoughYay2"]


def pulse(final, time=0.5, enabled=True, loop="pingPong"):
    c = {"type": "ScaleHelper2", "FinalScale": list(final), "loopType": loop, "time": time}
    if not enabled:
        c["enabled"] = False
    return c


def stream_local(offset, stream_world):
    """The local position of a stream that falls at `stream_world` (relative to the bowl) once
    its tool stands at `offset` from the bowl, tilted by TILT."""
    dx, dy = stream_world[0] - offset[0], stream_world[1] - offset[1]
    a = math.radians(-TILT)
    return (round(dx * math.cos(a) - dy * math.sin(a), 3), round(dx * math.sin(a) + dy * math.cos(a), 3))


def stream(name, sprite, offset):
    """A tool's stream (child 0), from its spout into the bowl: upright in the world while its tool
    is tilted over the bowl. The drawing hangs from its top-left corner at the spout."""
    at = (offset[0] + 0.75, offset[1] + 0.25)
    return obj(name, stream_local(offset, at), [sr(sprite, TOOL_ORDER - 1)], active=False, rot=[0, 0, -TILT])


def tool(name, sprite, size, children, *, pos=WAITING, tag=None, active=True, collider=(1.3, 1.6),
         collider_offset=None, extra=None):
    """A draggable kitchen tool: sprite, trigger box, kinematic body, MakingDrag and its pulse."""
    b = box(*collider)
    if collider_offset:
        b["offset"] = list(collider_offset)
    comps = [sr(sprite, TOOL_ORDER), b, body(), drag_script("MakingDrag"), pulse([1.1, 1.1, 1], 0.5)] + (extra or [])
    return obj(name, pos, comps, children, tag=tag, active=active)


def layer(name, sprite, y, order, active=True, color=None, grow=True):
    """A layer of the bowl: it grows from the bottom of the bowl while its ingredient pours."""
    comps = [sr(sprite, order, color=color)]
    if grow:
        comps.append(pulse([1, 1, 1], 4, False, "none"))
    return obj(name, (0, y), comps, active=active, scale=[0.6, 0.001, 1] if grow else None)


def bowl():
    return obj("bowl", (1.15, -9), [sr("doughBowl", 10), box(3.0, 1.6)], [
        layer("FlourBase", "doughLayerFlour", -0.05, 11),
        layer("Water", "doughLayerWater", 0.05, 12),
        obj("EggYolk", (-0.3, 0.2), [sr("doughLayerEgg", 13)], active=False),
        layer("Milk", "doughLayerMilk", 0.15, 14),
        layer("Sugar", "doughLayerSugar", 0.25, 15),
        obj("Stirred", (0, 0.12), [sr("doughLayerMixed", 16, color=[1, 1, 1, 0])]),
        obj("Front", (0, -0.25), [sr("doughBowlFront", 17)]),
        obj("Mixing", (0, 0.6), [particles([1, 0.95, 0.8, 1], size=0.18, speed=1.5, life=0.7, order=45)]),
    ])


def tools():
    flour = tool("flour", "doughFlour", (1.3, 1.7), [stream("Stream", "doughPowderStream", POUR_OFFSET)],
                 pos=(-12, -4))
    water = tool("waterjug", "doughWaterJug", (1.5, 1.7), [
        stream("Stream", "doughWaterStream", POUR_OFFSET),
        obj("Water", (-0.1, -0.55), [sr("doughJugWater", TOOL_ORDER + 1), pulse([1, 0.15, 1], 4, False, "none")]),
    ])
    cracks = [obj(f"Crack{k}", (0, 0), [sr(f"doughEggCrack{k}", TOOL_ORDER + 1)], active=False) for k in range(4)]
    egg = tool("Egg", "doughEgg", (0.9, 1.1), cracks, collider=(0.9, 1.1))
    milk = tool("MilkJug", "doughMilkJug", (1.4, 1.8), [
        stream("Stream", "doughMilkStream", POUR_OFFSET),
        stream("Splash", "doughMilkSplash", POUR_OFFSET),
    ])
    sugar = tool("Sugar", "doughSugar", (1.2, 1.5), [stream("Stream", "doughSugarStream", SUGAR_OFFSET)],
                 active=False)
    spoon = tool("spoon", "doughSpoon", (0.7, 2.2), [], tag="mixingitem", collider=(0.6, 1.0),
                 collider_offset=(0, -0.6))
    return [flour, water, egg, milk, sugar, spoon]


def mixer():
    """The hand mixer: its beaters whirl while it is held (the animator's "running")."""
    beat = [{"time": 0, "value": [0, 0, -8]}, {"time": 0.1, "value": [0, 0, 8]}, {"time": 0.2, "value": [0, 0, -8]}]
    still = [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 0]}]
    animator = {"type": "Animator", "defaultState": "Idle", "parameters": {"running": False},
                "states": [{"name": "Idle", "length": 0.5, "wrapMode": "loop",
                            "tracks": [{"path": "Beaters", "property": "rotation", "keys": still}]},
                           {"name": "Run", "length": 0.2, "wrapMode": "loop",
                            "tracks": [{"path": "Beaters", "property": "rotation", "keys": beat}]}],
                "transitions": [{"from": "Idle", "to": "Run", "conditions": {"running": True}},
                                {"from": "Run", "to": "Idle", "conditions": {"running": False}}]}
    return tool("HandGrander", "doughMixer", (1.8, 1.6),
                [obj("Beaters", (0, -0.6), [sr("doughBeaters", TOOL_ORDER - 1)])],
                pos=(12, -3.35), collider=(1.0, 1.0), collider_offset=(0, -1.2), extra=[animator])


# ---- the interface

def button(name, x, y, w, h, sprite, method):
    return obj(name, comps=[rect(x, y, w, h), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}])


def image(name, x, y, w, h, sprite, active=True):
    return obj(name, comps=[rect(x, y, w, h), {"type": "Image", "sprite": sprite, "raycastTarget": False}],
               active=active)


def canvas(picture):
    bar = obj("MixBar", comps=[rect(0, 290, 460, 40), {"type": "Image", "sprite": "doughBarBack",
                                                        "raycastTarget": False},
                               {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
                                "fillRect": "/Canvas/MixBar/Fill"}],
              children=[obj("Fill", comps=[rect(0, 0, 0, 0, pivot=[0, 0.5]) | {"anchorMin": [0, 0],
                                                                                 "anchorMax": [0, 1]},
                                           {"type": "Image", "sprite": "doughBarFill", "raycastTarget": False}]),
                        image("Icon", -262, 0, 60, 60, "doughBarIcon")],
              active=False)
    panel = obj("LevelComplete", comps=[rect(0, 0, 640, 470), {"type": "Image", "sprite": "doughPanel"}], children=[
        image("Picture", 0, 60, 300, 230, picture),
        button("ReplayButton", -170, -150, 140, 110, "doughReplayButton", "Replay"),
        button("HomeButton", 0, -150, 140, 110, "doughHomeButton", "Home"),
        button("NextButton", 170, -150, 140, 110, "doughNextButton", "NextNew"),
    ], active=False)
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[bar, panel])


def sounds():
    clips = sorted({clip for clip, _ in SOUNDS.values()} | set(SPEAKING))
    looping = {clip for clip, loop in SOUNDS.values() if loop}
    return obj("Sounds", children=[
        obj(c, comps=[{"type": "AudioSource", "clip": c, "loop": c in looping, "playOnAwake": False}]) for c in clips])


def manager():
    c = {"type": "CakeMakingManager", "MakingBowl": "/bowl", "Flour": "/flour", "WaterJug": "/waterjug",
         "Eggs": "/Egg", "MilkJug": "/MilkJug", "Sugar": "/Sugar", "spoon": "/spoon", "HandGrander": "/HandGrander",
         "hand": "/Hint", "statusSlider": "/Canvas/MixBar", "LevelComplete": "/Canvas/LevelComplete",
         "FullParti": "/Effects/FullParti", "ps": "/bowl/Mixing", "SpeakingSoundClips": SPEAKING}
    c.update({field: f"/Sounds/{clip}" for field, (clip, _) in SOUNDS.items()})
    return c


def scene(name, picture):
    return {
        "name": name,
        "camera": {"size": 5},
        "objects": [
            obj("Manager", comps=[manager()]),
            sounds(),
            obj("Background", comps=[sr("doughKitchen", -30)]),
            obj("Black Strip", (0, 4.75), [sr("doughShelf", 5), box(17.8, 0.5)]),
            bowl(),
        ] + tools() + [
            mixer(),
            obj("Hint", (2.3, -1.4), [sr("doughHintHand", HINT_ORDER), pulse([1.15, 1.15, 1], 0.4)],
                active=False, rot=[0, 0, 25]),
            obj("Effects", children=[
                obj("FullParti", (0, 4.5), [particles([1, 0.85, 0.3, 1], size=0.3, speed=6, life=1.4, order=50)]),
            ]),
            canvas(picture),
        ],
    }


if __name__ == "__main__":
    for scene_name, picture in (("CupCakeDoughMaking", "doughCupcakePicture"),
                                ("DonutsDoughMaking", "doughDonutPicture")):
        write_scene(scene(scene_name, picture), os.path.join(SCENES, scene_name + ".scene.json"))
