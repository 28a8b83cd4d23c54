#!/usr/bin/env python3
"""Writes scenes/SpaLevel.scene.json, the bath game.

Four characters sit in the same tub; each carries the same overlays (shampoo foam tagged "drop",
soap suds tagged "straw", water drops tagged "waterDrop"), the same toy props played by its
animator and its own hair, so this script builds them from one table and the manager's lists stay
in step. Run it from the repository root after changing the layout and commit its output:

    python3 scripts/scenes/spa_level.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import box, obj, sr  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "scenes", "SpaLevel.scene.json")

TOY_ORDER = 20
TOOL_ORDER = 16
BUBBLE_ORDER = 30


def kinematic():
    return {"type": "Rigidbody2D", "bodyType": "kinematic"}


def drag2(stop=False):
    c = {"type": "Drag2"}
    if stop:
        c["isStop"] = True
    return c


def particles(color, looping=False, size=0.2, speed=2, life=0.8, duration=0.8, order=24):
    return {"type": "ParticleSystem", "duration": duration, "looping": looping, "playOnAwake": False,
            "startColor": color, "startLifetime": life, "startSize": size, "startSpeed": speed,
            "sortingOrder": order}


def mover(target, time, enabled=True):
    c = {"type": "MoveHelperGen", "FinalScale": list(target), "loopType": "pingPong", "time": time}
    if not enabled:
        c["enabled"] = False
    return c


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}


def sound(name, loop=False):
    return obj(name, comps=[{"type": "AudioSource", "clip": name, "loop": loop, "playOnAwake": False}])


# ---- the characters --------------------------------------------------------------------------

CHARACTER_AT = (0, -0.5)
HEAD_AT = (0, 1.5)      # in the character
HAIR_AT = (0, 0.45)     # in the head

# The hair children of the combed look besides child 0, the blown hair: (name, position, sprite).
HAIR_EXTRAS = [
    [("Clip", (0.85, 0.35), "spaHairClip")],
    [("Curls", (0, 0.55), "spaHairCurls1")],
    [("PuffL", (-1.15, 0.55), "spaHairPuff2"), ("PuffR", (1.15, 0.55), "spaHairPuff2")],
    [("Fringe", (0, 0.0), "spaHairFringe3")],
]

# Overlays in the character, per tag: (position, sprite).
OVERLAYS = {
    "drop": [((-0.75, 2.55), "spaFoam"), ((0, 2.85), "spaFoam"), ((0.75, 2.55), "spaFoam")],
    "straw": [((-1.15, -0.35), "spaSuds"), ((0, -0.75), "spaSuds"), ((1.15, -0.35), "spaSuds")],
    "waterDrop": [((-0.6, 1.3), "spaDrops"), ((0.6, 1.55), "spaDrops"), ((-1.2, -0.95), "spaDrops"),
                  ((1.2, -1.05), "spaDrops")],
}
OVERLAY_ORDER = {"drop": -3, "straw": -4, "waterDrop": -2}

# The toys the character plays with: the prop it holds and where, and its state.
PROPS = [("BallProp", "spaBall", (1.35, 0.2)), ("GlassProp", "spaGlass", (1.3, 0.9)),
         ("WandProp", "spaWand", (-1.3, 0.5)), ("NetProp", "spaFishCatcher", (-1.5, 0.9))]


def prop_state(name, length, own, keys):
    """A state that shows its own prop for `length` seconds and hides the others."""
    tracks = []
    for prop, _, _ in PROPS:
        if prop == own:
            tracks.append(track(prop, "active", [(0, 1), (length, 0)]))
        else:
            tracks.append(track(prop, "active", [(0, 0)]))
    tracks += keys
    return {"name": name, "length": length, "wrapMode": "once", "tracks": tracks}


def animator():
    bx, by = PROPS[0][2]
    gx, gy = PROPS[1][2]
    states = [
        {"name": "Idle", "length": 3.0, "wrapMode": "loop",
         "tracks": [track("Head", "rotation", [(0, [0, 0, -2]), (1.5, [0, 0, 2]), (3.0, [0, 0, -2])])]},
        prop_state("PlaywithBall", 3.0, "BallProp", [
            track("BallProp", "position", [(0, [bx, by, 0]), (0.5, [bx, by + 1.3, 0]), (1.0, [bx, by, 0]),
                                           (1.5, [bx, by + 1.3, 0]), (2.0, [bx, by, 0]),
                                           (2.5, [bx, by + 1.3, 0]), (3.0, [bx, by, 0])]),
            track("Head", "rotation", [(0, [0, 0, 0]), (1.5, [0, 0, -6]), (3.0, [0, 0, 0])])]),
        prop_state("GlassAnim", 3.0, "GlassProp", [
            track("GlassProp", "position", [(0, [gx, gy, 0]), (0.8, [0.9, 2.6, 0]), (2.4, [0.9, 2.6, 0]),
                                            (3.0, [gx, gy, 0])]),
            track("GlassProp", "rotation", [(0, [0, 0, 0]), (0.8, [0, 0, 110]), (2.4, [0, 0, 110]),
                                            (3.0, [0, 0, 0])])]),
        prop_state("BubbleMaker", 6.5, "WandProp", [
            track("WandProp", "rotation", [(0, [0, 0, 0]), (0.5, [0, 0, -20]), (1.0, [0, 0, 0]),
                                           (3.0, [0, 0, -20]), (6.5, [0, 0, 0])])]),
        prop_state("FishCatcher", 4.0, "NetProp", [
            track("NetProp", "rotation", [(0, [0, 0, 0]), (1.0, [0, 0, 35]), (2.0, [0, 0, -10]),
                                          (3.0, [0, 0, 35]), (4.0, [0, 0, 0])])]),
    ]
    # After each toy the character goes back to its idle sway.
    back = [{"from": st["name"], "to": "Idle", "waitForEnd": True} for st in states[1:]]
    return {"type": "Animator", "states": states, "defaultState": "Idle",
            "parameters": {"ball": False, "glass": False}, "transitions": back}


def character(i):
    hair_children = [obj("Blown", (0, 0.1), [sr("spaHairBlown%d" % i, -5)], active=False)]
    for name, pos, sprite in HAIR_EXTRAS[i]:
        hair_children.append(obj(name, pos, [sr(sprite, -5)]))
    hair = obj("Hair", HAIR_AT, [sr("spaHair%d" % i, -6)], hair_children)
    head = obj("Head", HEAD_AT, [sr("spaHead%d" % i, -8)], [hair])
    children = [obj("Body", (0, -0.6), [sr("spaBody%d" % i, -10)]), head]
    for tag, spots in OVERLAYS.items():
        for k, (pos, sprite) in enumerate(spots):
            children.append(obj("%s%d" % (tag, k + 1), pos,
                                [sr(sprite, OVERLAY_ORDER[tag], enabled=False), box(0.8, 0.7)], tag=tag))
    for name, sprite, pos in PROPS:
        children.append(obj(name, pos, [sr(sprite, -1)], active=False))
    return obj(str(i), CHARACTER_AT, [animator()], children, active=(i == 0))


# ---- the rest of the scene ---------------------------------------------------------------------

def tub():
    waves = [
        obj("WaveBack", (0, 1.5), [sr("spaWaveBack", 2), mover((0.35, 1.5, 0), 1.6, enabled=False)],
            scale=(1, 0.6, 1)),
        obj("WaveFront", (0, 1.1), [sr("spaWave", 4), mover((-0.35, 1.1, 0), 1.3, enabled=False)],
            scale=(1, 0.6, 1)),
    ]
    water = obj("WaterBody", (0, -1.2), children=waves, scale=(0.687, 0.3, 0.678))
    return obj("Tub", (0, -3.0), children=[
        obj("TubBack", (0, 0.6), [sr("spaTubBack", -20)]),
        water,
        obj("TubFront", (0, -0.4), [sr("spaTubFront", 10)]),
    ])


def tap():
    return obj("Null", (3.75, -1.75), [sr("spaTap", -15), box(1.3, 1.1), drag2(stop=True)], [
        obj("Handle", (0.15, 0.55), [sr("spaTapHandle", -14), {"type": "Rotate", "enabled": False, "speed": 6}]),
        obj("Water", (-0.45, -0.5), [sr("spaTapWater", -16)], active=False),
        obj("Hint", (0.15, 1.15), rot=[0, 0, 180], comps=[sr("spaHintHand", 40),
                                  {"type": "ScaleHelper2", "FinalScale": [1.2, 1.2, 1], "loopType": "pingPong",
                                   "time": 0.5}]),
    ])


def toy(name, pos, sprite, size, children=None, extra=None):
    comps = [box(size[0], size[1], enabled=False), kinematic(), drag2()]
    if sprite:
        comps.insert(0, sr(sprite, TOY_ORDER))
    comps += extra or []
    return obj(name, pos, comps, children)


def ship():
    sail = {"type": "Animation", "enabled": False, "playAutomatically": False, "clip": "Sail",
            "clips": [{"name": "Sail", "length": 8.0, "wrapMode": "once", "tracks": [
                track("Hull", "position", [(0, [0, 0, 0]), (2, [-1.4, 0.15, 0]), (4, [0, 0.3, 0]),
                                           (6, [1.4, 0.15, 0]), (8, [0, 0, 0])]),
                track("Hull", "rotation", [(0, [0, 0, 0]), (1, [0, 0, 8]), (3, [0, 0, -8]), (5, [0, 0, 8]),
                                           (7, [0, 0, -8]), (8, [0, 0, 0])])]}]}
    return toy("ship", (6.6, -3.9), None, (1.6, 1.3),
               children=[obj("Hull", comps=[sr("spaShip", TOY_ORDER)])], extra=[sail])


def holder(name, pos, tool_obj):
    return obj(name, pos, [sr("spaHolder", TOOL_ORDER - 2)], [tool_obj])


def tool(name, sprite, size, children):
    return obj(name, comps=[sr(sprite, TOOL_ORDER), box(*size), kinematic(), drag2()],
               children=children, tag="Tool")


def tools():
    return [
        holder("BottleHolder", (-7.6, 2.4), tool("BubbleBottle", "spaBubbleBottle", (0.9, 1.4), [
            obj("Bubbles", (0, 0.8), [particles([0.85, 0.95, 1, 1], size=0.25, speed=1.5, life=1.0)])])),
        holder("ShampooHolder", (-7.6, 0.4), tool("shampo", "spaShampoo", (0.8, 1.5), [
            obj("Foam", (0, 0.85), [particles([1, 1, 1, 1], size=0.25, speed=1.2)])])),
        holder("SoapHolder", (-7.6, -1.6), tool("soap", "spaSoap", (1.1, 0.7), [obj("Shine", (0.2, 0.15))])),
        holder("ShowerHolder", (7.6, 2.4), tool("shower", "spaShower", (1.0, 1.6), [
            obj("Spray", (-0.2, -0.7), [particles([0.55, 0.8, 1, 1], size=0.15, speed=3, life=0.5)])])),
        holder("DryerHolder", (7.6, 0.4), tool("Dryer", "spaDryer", (1.6, 1.2), [
            obj("Air", (-0.85, 0.25), [particles([1, 1, 1, 0.7], looping=True, size=0.12, speed=3, life=0.4)])])),
        holder("TowelHolder", (7.6, -1.6), tool("towel", "spaTowel", (1.2, 1.2), [
            obj("Grip", (0, 0)),
            obj("Open", (0, 0), [sr("spaTowelOpen", TOOL_ORDER)], active=False)])),
    ]


TOOL_PATHS = ["/BottleHolder/BubbleBottle", "/ShampooHolder/shampo", "/SoapHolder/soap",
              "/ShowerHolder/shower", "/DryerHolder/Dryer", "/TowelHolder/towel"]
TOY_PATHS = ["/Ball", "/Glass", "/BubbleMaker", "/FishCatcher", "/ship"]
SOUNDS = ["dragSound", "ToySound", "WaterSound", "HappySound", "CompletionSound", "BubbleGen", "DropSound",
          "ShowerSound", "RubSound", "TowelSound", "DryerSound"]


def scene():
    manager = {"type": "SpaManager",
               "characters": ["/Characters/%d" % i for i in range(4)],
               "Waves": ["/Tub/WaterBody/WaveBack", "/Tub/WaterBody/WaveFront"],
               "fullScreenEffect": "/FullScreenEffect",
               "Toys": TOY_PATHS,
               "FishParent": "/FishParent",
               "BubblePrefabe": "/Templates/Bubble",
               "BubblePrefabe2": "/Templates/MakerBubble",
               "BubbleTool": "/BubbleTool",
               "ToolCollider": "/ToolCollider",
               "Tools": TOOL_PATHS,
               "Hairs": ["/Characters/%d/Head/Hair" % i for i in range(4)]}
    registry = {"type": "SoundManager"}
    for s in SOUNDS:
        registry[s] = "/Sounds/" + s
    fish = [obj("Fish%d" % (k + 1), pos, [sr("spaFish%d" % (k % 2 + 1), 6), mover(target, time)])
            for k, (pos, target, time) in enumerate([((-2.6, 0), (-1.6, 0.1, 0), 1.7),
                                                     ((2.3, 0.15), (3.2, 0, 0), 1.4),
                                                     ((0.6, -0.35), (-0.4, -0.3, 0), 2.0)])]
    objects = [
        obj("Manager", comps=[manager]),
        obj("Sounds", comps=[registry], children=[sound(s) for s in SOUNDS]),
        obj("Background", comps=[sr("spaRoom", -30)]),
        tub(),
        obj("Characters", children=[character(i) for i in range(4)]),
        obj("DummyCollider", (0, 0.1), [box(3.4, 4.2)]),
        obj("headCollider", (0, 1.15), [box(2.6, 2.2)]),
        obj("ToolCollider", (0, -2.3), [box(9.2, 1.8)], active=False),
        obj("BubbleTool", (-1.7, -0.6)),
        obj("FishParent", (0, -1.95), children=fish, active=False),
        tap(),
        toy("Ball", (5.11, -2.72), "spaBall", (1.1, 1.1)),
        toy("Glass", (3.46, -3), "spaGlass", (0.9, 1.2)),
        toy("BubbleMaker", (-4.76, -3.33), "spaBubbleMaker", (1.0, 1.5)),
        toy("FishCatcher", (-4.48, 1.12), "spaFishCatcher", (1.0, 2.2)),
        ship(),
    ] + tools() + [
        obj("FullScreenEffect", (0, 1), [{"type": "ParticleSystem", "duration": 1.5, "looping": False,
                                           "playOnAwake": False, "startColor": [1, 0.85, 0.3, 1],
                                           "startLifetime": 1.4, "startSize": 0.3, "startSpeed": 6,
                                           "sortingOrder": 50}]),
        obj("Templates", active=False, children=[
            obj("Bubble", comps=[sr("spaBubble", BUBBLE_ORDER),
                                 {"type": "Bubble", "riseSpeed": 1.8, "drift": 0.8, "sway": 0.2,
                                  "swayPeriod": 1.4, "lifetime": 3.5}]),
            obj("MakerBubble", comps=[sr("spaBubbleRainbow", BUBBLE_ORDER),
                                      {"type": "Bubble", "riseSpeed": 1.1, "drift": 0.6,
                                       "sway": 0.35, "swayPeriod": 1.8, "lifetime": 4.0}]),
        ]),
        obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
            obj("HomeButton", comps=[
                {"type": "RectTransform", "anchoredPosition": [80, -60], "sizeDelta": [100, 100],
                 "anchorMin": [0, 1], "anchorMax": [0, 1]},
                {"type": "Image", "sprite": "spaHome"},
                {"type": "Button", "onClick": [{"target": "/Manager", "method": "Home"}]}])]),
    ]
    return {"name": "SpaLevel", "camera": {"size": 5}, "objects": objects}


def main():
    with open(OUT, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
