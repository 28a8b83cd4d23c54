#!/usr/bin/env python3
"""Writes scenes/SlushMaking.scene.json, the slush making game.

An icy kitchen: the jugs wait on the shelf at the left, the cutting board and the knife on the
counter below them, the slush machine with its four tanks in the middle (the holes are the open
hatches on the tanks, the places under the nozzles are where the glass takes its layers), the
juicer at the right and the glass on the right shelf. The ice box stands on the counter in front;
the freezer waits off the screen at the right and slides in when the kitchen clears.

The steps address some objects by child index: the juicer's child 0 is its stream and child 1 its
jar (the slices become the jar's children); each jug's child 0 is its stream; the glass's child 0
is its lid and children 1 to 4 its layers. Run it from the repository root after changing the
layout and commit its output:

    python3 scripts/scenes/slush_making.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checkup import body, legacy, particles, rect, track, write_scene  # noqa: E402
from parts import box, obj, sr  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "scenes", "SlushMaking.scene.json")

# Sorting orders, back to front.
MACHINE, FILL, HATCH = 0, 2, 3
BOARD, FRUIT, SLICE, KNIFE = 2, 4, 6, 10
JUICER, JAR, WATER, SUGAR, JUICE, JAR_LID = 8, 9, 10, 11, 12, 18
STREAM, JUG = 13, 14
FREEZER, GLASS, ICEBOX, CUBE, HAMMER, DOOR, KID = 17, 20, 22, 23, 25, 26, 28

WOOD = (-5.2, -2.75)
JUICER_HOME = (4.9, -2.95)
TANKS = [-2.7, -0.9, 0.9, 2.7]
PLACE_Y = -2.55
FRUITS = ["Strawberry", "Apple", "Blueberry", "Lemon"]
# The slush colours of the four fruits (tank fills, glass layers).
COLOURS = [[1, 0.55, 0.72, 1], [1, 0.3, 0.32, 1], [0.35, 0.58, 1, 1], [1, 0.9, 0.2, 1]]
JUICE_NAMES = ["PinkCompleteLayer", "RedCompleteLayer", "BlueCompleteLayer", "yellowCompleteLayer"]
SPEAKING = ["slushMakingYay1", "slushMakingYay2", "slushMakingYay3"]
CLIPS = {"KnifeSound": "slushMakingChop", "applySound": "slushMakingApply", "PutSliceSound": "slushMakingPlop",
         "congSound": "slushMakingCheer", "jocerSound": "slushMakingMotor", "LiquadSound": "slushMakingPour",
         "PouringSound": "slushMakingMilkPour", "DoorSound": "slushMakingDoor"}
LOOPING = {"slushMakingChop", "slushMakingMotor", "slushMakingPour", "slushMakingMilkPour"}


def pulse(final, time=0.5, enabled=False, loop="pingPong"):
    c = {"type": "ScaleHelper2", "FinalScale": list(final), "loopType": loop, "time": time}
    if not enabled:
        c["enabled"] = False
    return c


def grow(final, time=2):
    """A fill layer's growth: one way to its full scale when the step switches it on."""
    return pulse(final, time, enabled=False, loop="none")


def drag(stop=False, once=False):
    c = {"type": "SlushDrag"}
    if stop:
        c["isStop"] = True
    if once:
        c["once"] = True
    return c


def box_at(w, h, offset, enabled=True):
    c = box(w, h, enabled)
    c["offset"] = list(offset)
    return c


def stream(looping=True, color=(1, 1, 1, 1), size=0.16, speed=3.5, order=STREAM, awake=True):
    c = particles(list(color), looping=looping, size=size, speed=speed, life=0.6, order=order, awake=awake)
    return c


# ---- the fruit side

def fruits():
    out = []
    for k, name in enumerate(FRUITS):
        out.append(obj(name, (-11, WOOD[1]), [sr("slushMaking" + name, FRUIT), box_at(1.2, 1.1, (0, 0.55))],
                       tag="Fruit"))
    return out


def slices():
    out = []
    for k, name in enumerate(FRUITS):
        pieces = [obj("Slice%d" % (i + 1), (x, 0.25), [sr("slushMakingSlice" + name, SLICE), box(0.6, 0.6), body(),
                                                       drag()], tag="Slice")
                  for i, x in enumerate((-1.05, -0.35, 0.35, 1.05))]
        out.append(obj("FruitSlice%d" % (k + 1), WOOD, children=pieces, active=False))
    return out


def knife():
    chop = legacy("chop", 0.5, [track("rotation", [(0, [0, 0, 0]), (0.25, [0, 0, 18]), (0.5, [0, 0, 0])])])
    chop["clips"][0]["wrapMode"] = "loop"
    return obj("Knife", (-7.8, -1.9), [sr("slushMakingKnife", KNIFE), box(1.8, 0.5), body(), drag(),
                                        pulse([1.12, 1.12, 1], 0.5, enabled=True), chop])


def juicer():
    layers = [obj("WaterLayer", (0, 1.3, 0), [sr("slushMakingJarWater", WATER), grow([0.7, 0.45, 1])], scale=[0.7, 0, 1]),
              obj("SugarLayer", (0, 1.3, 0), [sr("slushMakingJarSugar", SUGAR, color=[1, 0.6, 0.78, 1]),
                                              grow([0.7, 0.75, 1])], scale=[0.7, 0, 1])]
    juices = [obj(n, (0, 1.3, 0), [sr("slushMakingJuice", JUICE, color=c)], active=False, scale=[0.7, 0.85, 1])
              for n, c in zip(JUICE_NAMES, COLOURS)]
    return obj("Juicer", JUICER_HOME, [sr("slushMakingJuicer", JUICER), box_at(1.9, 3.2, (0, 1.6), enabled=False), body(),
                                       drag(), pulse([0.72, 0.72, 1], 0.5)], [
        obj("Stream", (-0.95, 3.0, 0), [stream(color=COLOURS[0])], active=False),
        # a little farther from the camera than the juicer, so that a press on the jar drags the juicer
        obj("Jar", (0, 1.1, 0.1), [sr("slushMakingJar", JAR), box_at(1.5, 1.8, (0, 1.0))]),
    ] + layers + juices + [
        obj("JarLid", (0, 3.2, 0), [sr("slushMakingJarLid", JAR_LID)], active=False),
        obj("Mixing", (0, 2.0, 0), [particles([1, 1, 1, 1], looping=True, size=0.18, speed=1.6, life=0.7, order=19)]),
    ], scale=[0.65, 0.65, 0.65])


def jug(name, x, sprite, extra=None):
    spout = obj("Stream", (-0.55, 1.15), [sr(sprite + "Stream", STREAM)] + (extra or []), active=False,
                rot=[0, 0, -35])
    return obj(name, (x, 0.95), [sr(sprite, JUG), box_at(1.0, 1.3, (0, 0.7), enabled=False), body(), drag(),
                                 pulse([1.12, 1.12, 1], 0.5)], [spout])


# ---- the slush machine, the places and the glass

def machine():
    parts = [obj("Fill%d" % (k + 1), (x, 0.55), [sr("slushMakingTankFill", FILL, color=COLOURS[k]), grow([1, 1, 1])],
                 scale=[1, 0, 1]) for k, x in enumerate(TANKS)]
    # a hole takes the juicer held up at its right, where the tilted spout comes over the hatch
    holes = [obj("Hole%d" % (k + 1), (x, 3.05), [sr("slushMakingHatch", HATCH), box_at(2.2, 1.8, (1.0, -0.2), enabled=False)],
                 tag="Hole", active=False) for k, x in enumerate(TANKS)]
    streams = [obj("Slush%d" % (k + 1), (x, -0.05), [stream(looping=True, color=COLOURS[k], size=0.24, speed=2.5,
                                                           awake=False)]) for k, x in enumerate(TANKS)]
    return obj("SlushMachine", (0, 0), [], [obj("Body", (0, 1.6), [sr("slushMakingMachine", MACHINE)])] + parts + holes + streams)


def places():
    out = []
    for k, x in enumerate(TANKS):
        comps = [sr("slushMakingMat", 1)]
        if k == 0:
            comps.append(box_at(1.6, 1.8, (0, 0.8), enabled=False))
        out.append(obj("Layer%d" % (k + 1), (x, PLACE_Y), comps))
    return out


def glass():
    layers = [obj("Band%d" % (k + 1), (0, 0.14 + k * 0.52), [sr("slushMakingGlassLayer", GLASS + 1, color=COLOURS[k]),
                                                               grow([1, 1, 1])], scale=[1, 0, 1])
              for k in range(4)]
    return obj("Glass", (5.0, 1.0), [sr("slushMakingGlass", GLASS), box_at(1.5, 2.4, (0, 1.2), enabled=False), body(),
                                     drag(once=True), pulse([0.82, 0.82, 1], 0.5)],
               [obj("GlassLid", (0, 2.3), [sr("slushMakingGlassLid", GLASS + 2)])] + layers, scale=[0.75, 0.75, 1])


# ---- the ice stage

def ice_box():
    water = [obj("IceWater%d" % (k + 1), (x, 0.12), [sr("slushMakingIceWater", ICEBOX + 1), grow([1, 1, 1])],
                 scale=[1, 0, 1]) for k, x in enumerate((-0.42, 0.42))]
    cubes = [obj("Cube%d" % (k + 1), (x, 0.32), [sr("slushMakingIceCube", CUBE), box(0.45, 0.45, enabled=False), body(), drag(),
                                                  pulse([1.15, 1.15, 1], 0.5)], tag="IceCube", active=False)
             for k, x in enumerate((-0.64, -0.32, 0, 0.32, 0.64))]
    return obj("IceBox", (0.6, -3.75), [sr("slushMakingIceBox", ICEBOX), box_at(1.9, 0.8, (0, 0.4), enabled=False), body(),
                                         drag(), pulse([1.1, 1.1, 1], 0.5)], water + cubes)


def freezer():
    return obj("Freezer", (12.3, 0.2), [sr("slushMakingFreezer", FREEZER)], [
        obj("FreezerInside", (0, 0.5), [box(2.4, 2.6)]),
        obj("Door", (0, 0), [sr("slushMakingFreezerDoor", DOOR)]),
    ])


def hammer():
    return obj("Hammer", (0, -7), [sr("slushMakingHammer", HAMMER), box_at(2.6, 0.9, (1.2, 0)), body(), drag(stop=True),
                                   pulse([1.1, 1.1, 1], 0.5, enabled=True)])


# ---- the interface

def button(name, x, y, w, h, sprite, method, anchor=None, active=True):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}],
               active=active)


def canvas():
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 70, -60, 100, 90, "slushMakingHomeButton", "Home", anchor=[0, 1]),
        button("ReplayButton", 185, -60, 100, 90, "slushMakingReplayButton", "Repaly", anchor=[0, 1]),
        button("MixButton", -245, -80, 120, 120, "slushMakingMixButton", "MixButtonClick", active=False),
    ] + [button("SlushButton%d" % (k + 1), 0, -300, 130, 110, "slushMakingNextButton", "Slush%dClick" % (k + 1),
                active=False) for k in range(4)] + [
        button("FreezerButton", 454, 20, 130, 130, "slushMakingFreezerButton", "DoorClick", active=False),
        obj("CompletedPanel", comps=[rect(0, 0, 640, 440), {"type": "Image", "sprite": "slushMakingPanel"}], children=[
            button("ReplayButton", -110, -140, 150, 110, "slushMakingReplayButton", "Repaly"),
            button("HomeButton", 110, -140, 150, 110, "slushMakingHomeButton", "Home"),
        ], active=False),
    ])


def sounds():
    clips = list(CLIPS.values()) + SPEAKING
    return obj("Sounds", comps=[{"type": "SoundManager", "dragSound": "/Sounds/dragSound",
                                 "CatSound": "/Sounds/CatSound"}], children=[
        obj(c, comps=[{"type": "AudioSource", "clip": c, "loop": c in LOOPING, "playOnAwake": False}])
        for c in clips + ["dragSound", "CatSound"]])


def effects():
    return obj("Effects", children=[
        obj("Star", (0, 0), [particles([1, 0.95, 0.55, 1], size=0.22, speed=2.5, order=45)]),
        obj("Confetti", (0, 4.6), [particles([0.7, 0.9, 1, 1], size=0.3, speed=6, life=1.5, order=50)]),
    ])


def manager():
    c = {"type": "SlushMaking",
         "Fruits": ["/" + f for f in FRUITS], "wood": "/Board", "Knife": "/Knife",
         "SpeakingSound": ["/Sounds/" + s for s in SPEAKING], "starEffect": "/Effects/Star",
         "knifePos": "/KnifePos", "FullScreenEffect": "/Effects/Confetti", "JocerMachine": "/Juicer",
         "MakingTools": ["/WaterJug", "/MilkJug", "/SugarJug"], "completedPanel": "/Canvas/CompletedPanel",
         "waterLayer": "/Juicer/WaterLayer", "shugarLayer": "/Juicer/SugarLayer", "jugLid": "/Juicer/JarLid",
         "mixButton": "/Canvas/MixButton", "mixParticles": "/Juicer/Mixing", "jocerInitialPos": "/JuicerHome",
         "Glass": "/Glass", "GlassShadow": "/GlassShadow",
         "ColorLayers": ["/Layer%d" % (k + 1) for k in range(4)],
         "Slushes": ["/SlushMachine/Slush%d" % (k + 1) for k in range(4)],
         "SlusheButton": ["/Canvas/SlushButton%d" % (k + 1) for k in range(4)],
         "IcewaterLayer1": "/IceBox/IceWater1", "IcewaterLayer2": "/IceBox/IceWater2",
         "character": "/Kid", "Freezer": "/Freezer", "FreezerButton": "/Canvas/FreezerButton",
         "DoorClose": "slushMakingFreezerDoor", "DoorOpen": "slushMakingFreezerDoorOpen", "Door": "/Freezer/Door",
         "iceBox": "/IceBox", "iceCubes": ["/IceBox/Cube%d" % (k + 1) for k in range(5)],
         "iceBoxShadow": "/IceBoxShadow", "Hammer": "/Hammer"}
    for k in range(4):
        c["FruitSlice%d" % (k + 1)] = "/FruitSlice%d" % (k + 1)
        c["Hole%d" % (k + 1)] = "/SlushMachine/Hole%d" % (k + 1)
        c["Hole%dLayer" % (k + 1)] = "/SlushMachine/Fill%d" % (k + 1)
        c[JUICE_NAMES[k]] = "/Juicer/" + JUICE_NAMES[k]
    c.update({field: "/Sounds/" + clip for field, clip in CLIPS.items()})
    return c


def scene():
    return {
        "name": "SlushMaking",
        "camera": {"size": 5},
        "objects": [
            obj("Manager", comps=[manager()]),
            sounds(),
            obj("Background", comps=[sr("slushMakingKitchen", -30)]),
            machine(),
        ] + places() + [
            obj("GlassShadow", (TANKS[0], PLACE_Y + 0.1), [sr("slushMakingGlassShadow", 1)], active=False,
                scale=[0.75, 0.75, 1]),
            obj("Board", WOOD, [sr("slushMakingBoard", BOARD)]),
            obj("KnifePos", (-7.8, -1.9)),
            obj("JuicerHome", JUICER_HOME),
        ] + fruits() + slices() + [
            knife(),
            juicer(),
            jug("WaterJug", -7.7, "slushMakingWaterJug"),
            jug("MilkJug", -6.4, "slushMakingMilkJug"),
            jug("SugarJug", -5.1, "slushMakingSugarJug",
                [stream(color=[1, 0.6, 0.78, 1], size=0.12, speed=2, awake=True)]),
            glass(),
            ice_box(),
            obj("IceBoxShadow", (2.6, -3.75), [sr("slushMakingIceBoxShadow", 1), box_at(1.8, 1.0, (0, 0.4))], active=False),
            freezer(),
            hammer(),
            obj("Kid", (7.4, -2.95), [sr("slushMakingKid", KID)]),
            effects(),
            canvas(),
        ],
    }


if __name__ == "__main__":
    write_scene(scene(), OUT)
