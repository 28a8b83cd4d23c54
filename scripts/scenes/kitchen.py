#!/usr/bin/env python3
"""Writes the kitchen scenes of the fruit, machine and decoration steps:
scenes/Shake.scene.json (four shakes in a row, each decorated) and scenes/DoughMaking.scene.json
(the whole dough kitchen: bowl and ingredients, fruit and juicer, cream, pan, stove, fridge and
hand mixer).

Child order matters: the steps address children by index (the juicer's 0 lid ... 8 milk layer,
the glass's 0 contents, 1 layer, 2 straw, then the three decoration parts; the bowl's 0 to 4
ingredient layers and 5 the stirred layer). A fruit's origin is its right end, its pieces sit
left of it; each cut line is a child of the piece that moves when it is cut: "line1" of the right
piece, which then moves a little right, "line2" of the left one, which hops up. No piece of the
first fruit, once set aside, lies on the juicer. Run it from the repository root after changing the layout and commit its output:

    python3 scripts/scenes/kitchen.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from checkup import obj, sr, box, body, particles, rect, write_scene  # noqa: E402

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "scenes")

FRUITS = ["Banana", "Strawberry", "Kiwi", "Choco"]  # one per shake, and the dough's four
HIDDEN_FRUIT = (-1, 7.5)  # above the screen; the board point is (-1, -4.2)
PIECE_W = 0.8
ORDER_BOARD, ORDER_FRUIT, ORDER_TOOL, ORDER_MACHINE, ORDER_HINT = 4, 8, 12, 10, 40


def pulse(final, time=0.5, enabled=False, loop="pingPong"):
    c = {"type": "ScaleHelper2", "FinalScale": list(final), "loopType": loop, "time": time}
    if not enabled:
        c["enabled"] = False
    return c


def grow(time=3):
    """A one-way growth to full size, switched on by a step."""
    return pulse([1, 1, 1], time, False, "none")


def mdrag(enabled=True, stop=False):
    c = {"type": "MakingDrag"}
    if not enabled:
        c["enabled"] = False
    if stop:
        c["isStop"] = True
    return c


def tool(name, pos, sprite, size, children=None, tag=None, collider=True, drag=True, scale_pulse=True,
         order=ORDER_TOOL, active=True, stop=False, offset=None):
    b = box(*size, enabled=collider)
    if offset:
        b["offset"] = list(offset)
    comps = [sr(sprite, order), b, body()]
    if drag:
        comps.append(mdrag(stop=stop))
    if scale_pulse:
        comps.append(pulse([1.1, 1.1, 1], 0.5, False))
    return obj(name, pos, comps, children, tag=tag, active=active)


def stream(name, pos, sprite, order=ORDER_TOOL - 1, rot=None):
    return obj(name, pos, [sr(sprite, order)], active=False, rot=rot)


def hand(name, pos, active=False, rot=None):
    return obj(name, pos, [sr("kitchenHintHand", ORDER_HINT), pulse([1.15, 1.15, 1], 0.4, True)],
               active=active, rot=rot)


# ---- fruit and knife

def fruit(k, pos=HIDDEN_FRUIT):
    """Fruit k: pieces 0 (left), 1 (middle), 2 (right) at the fruit's origin; "line2" on the left
    piece, "line1" on the right one."""
    kind = FRUITS[k]

    def piece(p, lines):
        return obj("Piece%d" % p, ((p - 2) * PIECE_W, 0), [sr("kitchen%sP%d" % (kind, p), ORDER_FRUIT),
                                                         box(PIECE_W, 1.0, enabled=False),
                                           body(), mdrag(enabled=False)], lines, tag="fruitPart")

    line1 = obj("line1", (-PIECE_W / 2, 0), [sr("kitchenCutLine", ORDER_FRUIT + 1), box(0.16, 1.3)])
    line2 = obj("line2", (PIECE_W / 2, 0), [sr("kitchenCutLine", ORDER_FRUIT + 1), box(0.16, 1.3)])
    return obj("Fruit%d" % k, pos, children=[piece(0, [line2]), piece(1, None), piece(2, [line1])])


def knife():
    return tool("Knife", (9.5, -3.64), "kitchenKnife", (0.5, 0.45), offset=(-0.15, 0), scale_pulse=True)


def board():
    return obj("Board", (-1, -10), [sr("kitchenBoard", ORDER_BOARD)])


# ---- the juicer

def juicer(pos, shake_stream=True):
    """"JocerMachinne": 0 lid, 1 jar, 2 base, 3 knob, 4 glint, 5 spray, 6 juice, 7 pour stream,
    8 milk layer. Its box is the drop target of the pieces, the milk and the sugar."""
    return obj("JocerMachinne", pos, [sr("kitchenJuicer", ORDER_MACHINE), box(2.0, 2.4), body(),
                                      pulse([1.06, 1.06, 1], 0.5, False)], [
        obj("Lid", (-0.032, 1.6), [sr("kitchenJuicerLid", ORDER_MACHINE + 4)]),
        obj("Jar", (0, 0.35), [sr("kitchenJuicerJar", ORDER_MACHINE + 3)]),
        obj("Base", (0, -1.15), [sr("kitchenJuicerBase", ORDER_MACHINE + 1)]),
        obj("Knob", (0.55, -1.15), [sr("kitchenJuicerKnob", ORDER_MACHINE + 2)]),
        obj("Glint", (-0.5, 0.7), [sr("kitchenGlint", ORDER_MACHINE + 5)]),
        obj("Spray", (0, 0.6), [particles([1, 0.9, 0.6, 1], looping=True, size=0.18, speed=1.5, life=0.6,
                                          order=ORDER_MACHINE + 3)]),
        obj("Juice", (0, -0.35), [sr("kitchenJuice0", ORDER_MACHINE + 2), pulse([1, 1, 1], 6, False, "none")],
            scale=[1, 0.15, 1]),
        obj("Pour", (-0.95, 0.9), [sr("kitchenJuiceStream", ORDER_MACHINE - 1),
                                   particles([1, 1, 1, 1], looping=True, size=0.15, speed=2, life=0.5,
                                             order=ORDER_MACHINE - 1, awake=True)],
            active=False, rot=[0, 0, -45]),
        obj("Milk", (0, -0.7), [sr("kitchenJuicerMilk", ORDER_MACHINE + 2), pulse([1, 1, 1], 4, False, "none")],
            scale=[1, 0.1, 1]),
    ])


def milk_jug(pos, active=True):
    return tool("MilkJug", pos, "kitchenMilkJug", (1.2, 1.4), tag="Player", collider=False, active=active, children=[
        stream("Stream", (-0.55, -0.9), "kitchenMilkStream", rot=[0, 0, 45]),
        obj("Splash", (-0.5, 0.5), [sr("kitchenMilkSplash", ORDER_TOOL + 1)], active=False),
    ])


def sugar(pos, active=True):
    return tool("Sugar", pos, "kitchenSugar", (1.0, 1.2), collider=False, active=active, children=[
        stream("Stream", (-0.45, -0.85), "kitchenSugarStream", rot=[0, 0, 45]),
    ])


def parked_bowl(pos):
    """The dough bowl, parked off-screen with its collider off: the juicer's pours still switch
    on its layers."""
    layers = [obj("Layer%d" % k, (0, 0), [pulse([1, 1, 1], 3, False, "none")]) for k in range(5)]
    layers.append(obj("Stirred", (0, 0)))
    return obj("bowl", pos, [box(2.4, 1.6, enabled=False)], layers)


# ---- the shake glass and its decoration

SPOTS = {  # part -> (local position on the glass, spot positions)
    1: ((0, 1.45), [(-0.7, 0), (-0.35, 0.15), (0, 0.2), (0.35, 0.15), (0.7, 0), (-0.35, -0.15),
                                  (0.35, -0.15), (0, -0.1)]),
    2: ((0, -0.1), [(-0.55, 0.15), (0, 0.15), (0.55, 0.15), (-0.55, -0.2), (0, -0.2), (0.55, -0.2)]),
    3: ((0.35, 2.0), [(-0.2, 0.15), (0.2, 0.15), (-0.2, -0.2), (0.2, -0.2)]),
}


def face(part):
    pos, spots = SPOTS[part]
    children = [obj("Spot%d" % k, p, [
        {"type": "CircleCollider2D", "radius": 0.28, "isTrigger": True, "enabled": False},
        {"type": "SpriteMask", "sprite": "kitchenMaskSpot", "enabled": False},
        pulse([1, 1, 1], 0.35, False, "none")], tag="mask%d" % part, scale=[0.01, 0.01, 0.01])
        for k, p in enumerate(spots)]
    return obj("Face%d" % part, pos, [{"type": "SpriteRenderer", "sprite": "kitchenDesign%d_0" % part, "sortingOrder": 22 + part,
                                       "maskInteraction": "visibleInsideMask"}], children)


def glass():
    return obj("ShakeGlass", (-10, -3), [sr("kitchenGlass", 16), box(1.8, 2.6)], [
        obj("Contents", (0, -0.15), [sr("kitchenShake0", 17), grow(3)], scale=[1, 0.05, 1]),
        obj("Layer", (0, -0.15), [sr("kitchenGlassShine", 18)]),
        obj("Straw", (0.45, 1.5), [sr("kitchenStraw", 15)], active=False, rot=[0, 0, -12]),
        face(1), face(2), face(3),
    ], scale=[0.8, 0.8, 1])


def cone():
    return obj("Cone", (-0.7, 2.25), [sr("kitchenCone", 30), box(0.45, 0.45, enabled=False) | {"offset": [0, 0.15]},
                                      body(), mdrag()], [
        obj("Tip", (0, 0), [sr("kitchenConeCream", 29), box(0.3, 0.3, enabled=False)], active=False, children=[
            obj("Drop", (0, -0.25), [sr("kitchenConeDrop", 28)]),
        ]),
    ], tag="cone")


def previews():
    """What the cone will draw: shown for a second when the cone is picked up."""
    return obj("Previews", (3.4, 2.4), children=[
        obj("Face%dN" % p, (0, 0), [sr("kitchenDesign%d_0" % p, 35)], active=False) for p in (1, 2, 3)])


DESIGNS = 3
ICON = {1: (92, 41), 2: (90, 45), 3: (70, 70)}  # the designs' boxes on the grid buttons, in pixels


# ---- interface

def button(name, x, y, w, h, sprite, method, anchor=None, active=True, children=None):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}],
               active=active, children=children)


def hold_button(name, x, y, sprite, on, off, active=False):
    return obj(name, comps=[rect(x, y, 150, 150, [0.5, 0]), {"type": "Image", "sprite": sprite},
                            {"type": "EventTrigger",
                             "pointerDown": [{"target": "/Manager", "method": on}],
                             "pointerUp": [{"target": "/Manager", "method": off}]}], active=active)


def image(name, x, y, w, h, sprite, active=True, children=None, anchor=None):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite, "raycastTarget": False}],
               children=children, active=active)


def slider():
    return obj("StatusSlider", comps=[rect(0, 300, 460, 40), {"type": "Image", "sprite": "kitchenBarBack",
                                                              "raycastTarget": False},
                                      {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0,
                                       "interactable": False, "fillRect": "/Canvas/StatusSlider/Fill"}],
               children=[obj("Fill", comps=[rect(0, 0, 0, 0, pivot=[0, 0.5]) | {"anchorMin": [0, 0],
                                                                                  "anchorMax": [0, 1]},
                                            {"type": "Image", "sprite": "kitchenBarFill", "raycastTarget": False}])],
               active=False)


def level_complete(buttons):
    return obj("LevelComplete", comps=[rect(0, 0, 620, 440), {"type": "Image", "sprite": "kitchenPanel"}],
               children=[image("Picture", 0, 60, 280, 200, "kitchenPanelStar")] + [
                   button(n, x, -120, 140, 110, s, m) for n, x, s, m in buttons], active=False)


def grid_buttons(shake):
    """The button group of a shake: one round button per grid, named by the grid's index."""
    return obj("DecoButtons%d" % shake, comps=[rect(90, 0, 10, 10, [0, 0.5])], children=[
        button(str(g), 0, 150 - g * 150, 120, 120, "kitchenGridButton%d" % g, "ShowGrid") for g in range(3)],
        active=False)


def grids(shake):
    """The three grids of a shake, dropped below the screen until one is opened."""
    def grid(g):
        return obj("Grid%d" % g, comps=[rect(0, -450, 380, 150), {"type": "Image", "sprite": "kitchenGridPanel",
                                                                  "raycastTarget": False}], children=[
            button(str(d), -120 + d * 120, 0, 110, 110, "kitchenDesignBack", "Deco%dClick" % (g + 1), children=[
                image("Design", 0, 0, *ICON[g + 1], "kitchenDesign%d_%d" % (g + 1, (d + shake) % DESIGNS))])
            for d in range(DESIGNS)])
    return obj("GridsParent%d" % shake, comps=[rect(-480, 110, 10, 10, [1, 0])],
               children=[grid(g) for g in range(3)], active=False)


def shake_canvas():
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 70, -60, 100, 90, "kitchenHomeButton", "Home", anchor=[0, 1]),
        button("ReplayButton", 185, -60, 100, 90, "kitchenReplayButton", "Replay", anchor=[0, 1]),
        slider(),
        hold_button("MachineButton", 0, 85, "kitchenMachineButton", "TurnOnMachine", "TurnOffMachine"),
        obj("DecoButtonGroups", comps=[rect(0, 0, 1280, 720)], children=[grid_buttons(s) for s in range(4)]),
        obj("Grids", comps=[rect(0, 0, 1280, 720)], children=[grids(s) for s in range(4)]),
        button("NextShakeButton", -110, -170, 150, 110, "kitchenNextButton", "NextShake", anchor=[1, 0]),
        level_complete([("Replay", -100, "kitchenReplayButton", "Replay"), ("Home", 100, "kitchenHomeButton", "Home")]),
    ])


# ---- sounds and effects

SHAKE_SOUNDS = {  # manager field -> clip
    "TouchSound": "kitchenTouch", "LeaveSound": "kitchenLeave", "flourSound": "kitchenPowder",
    "waterSound": "kitchenPour", "ItemPlaceSound": "kitchenPlace", "JocerMachineSound": "kitchenJuicerMotor",
    "cuttingSound": "kitchenCut", "SpeakingSound": "kitchenYay1",
}
DOUGH_SOUNDS = dict(SHAKE_SOUNDS, MixingSound="kitchenStir", eggsound="kitchenEggCrack", doorSound="kitchenDoor",
                    fridgeSound="kitchenFridgeHum", StoveSound="kitchenSizzle", foamSound="kitchenSquish")
LOOPING = {"kitchenJuicerMotor", "kitchenFridgeHum", "kitchenSizzle", "kitchenStir"}
SPEAKING = ["kitchenYay1", "kitchenYay2", "kitchenYay3"]


def sounds(fields):
    clips = sorted(set(fields.values()) | set(SPEAKING))
    return obj("Sounds", children=[
        obj(c, comps=[{"type": "AudioSource", "clip": c, "loop": c in LOOPING, "playOnAwake": False}]) for c in clips])


def effects(extra=()):
    return obj("Effects", children=[
        obj("FullParti", (0, 4.6), [particles([1, 0.85, 0.35, 1], size=0.3, speed=6, life=1.4, order=50)]),
    ] + list(extra))


# ---- "Shake"

def shake_manager():
    m = {"type": "CakeMakingManager", "MakingBowl": "/bowl", "MilkJug": "/MilkJug", "Sugar": "/Sugar",
         "wood": "/Board", "Knife": "/Knife", "JocerMachine": "/JocerMachinne", "ShakeGlass": "/ShakeGlass",
         "fruitHandNew": "/FruitHand", "jucermachineHand": "/MachineHand",
         "jucermachineButton": "/Canvas/MachineButton", "statusSlider": "/Canvas/StatusSlider",
         "FullParti": "/Effects/FullParti", "DecoParti": "/Effects/DecoParti", "LevelComplete": "/Canvas/LevelComplete",
         "NextShakeButton": "/Canvas/NextShakeButton", "CurrentCone": "/Cone",
         "Fruit": ["/Fruit%d" % k for k in range(4)],
         "JugShakeLayers": ["kitchenJuice%d" % k for k in range(4)],
         "GlassShakeLayers": ["kitchenShake%d" % k for k in range(4)],
         "StrawbryGlassLayer": "kitchenGlassBerry",
         "DecoButtons": ["/Canvas/DecoButtonGroups/DecoButtons%d" % s for s in range(4)],
         "GridsParent": ["/Canvas/Grids/GridsParent%d" % s for s in range(4)],
         "Grids": ["/Canvas/Grids/GridsParent0/Grid%d" % g for g in range(3)],
         "SpeakingSoundClips": SPEAKING}
    for part in (1, 2, 3):
        m["Face%d" % part] = "/ShakeGlass/Face%d" % part
        m["Face%dN" % part] = "/Previews/Face%dN" % part
        for shake in range(4):
            suffix = "" if shake == 0 else str(shake + 1)
            m["DecoPart%dSprite%s" % (part, suffix)] = ["kitchenDesign%d_%d" % (part, (d + shake) % DESIGNS)
                                                        for d in range(DESIGNS)]
    m.update({f: "/Sounds/" + c for f, c in SHAKE_SOUNDS.items()})
    return m


def shake_scene():
    return {
        "name": "Shake",
        "camera": {"size": 5},
        "objects": [
            obj("Manager", comps=[shake_manager()]),
            sounds(SHAKE_SOUNDS),
            obj("Background", comps=[sr("kitchenWall", -30)]),
            parked_bowl((0, -20)),
            board(),
        ] + [fruit(k) for k in range(4)] + [
            knife(),
            juicer((11, -2.92)),
            milk_jug((-10, -3.35), active=False),
            sugar((-10, -3.35), active=False),
            glass(),
            cone(),
            previews(),
            hand("FruitHand", (-1.2, -2.0)),
            hand("MachineHand", (0.81, -4.26)),
            effects([obj("DecoParti", (0, 1), [particles([1, 0.7, 0.85, 1], size=0.25, speed=4, life=1.0,
                                                          order=50)])]),
            shake_canvas(),
        ],
    }


# ---- "DoughMaking"

OFF_LEFT, OFF_RIGHT = -12, 12


def cream_form():
    return obj("creamform", (OFF_LEFT, -3.8), [sr("kitchenCreamBlock", ORDER_TOOL), box(1.6, 1.1), body(),
                                               pulse([1.08, 1.08, 1], 0.5, False)])


def crusher():
    return tool("creamCrusher", (OFF_RIGHT, -3.75), "kitchenCrusher", (0.9, 0.7), offset=(0, -0.7),
                scale_pulse=False)


def cream_bowl():
    """"creambowl": 0 back, 1 rim, 2 shine, 3 milk and 4 sugar layers, 5 cream, 6 front, 7 stream."""
    def grown(name, sprite, y, order):
        return obj(name, (0, y), [sr(sprite, order), pulse([1, 1, 1], 4, False, "none")], scale=[1, 0.05, 1])
    return obj("creambowl", (OFF_RIGHT, -3.64), [sr("kitchenCreamBowl", ORDER_TOOL - 2), box(2.2, 1.4), body(),
                                                 pulse([1.06, 1.06, 1], 0.5, False)], [
        obj("Back", (0, 0.35), [sr("kitchenCreamBowlBack", ORDER_TOOL - 3)]),
        obj("Rim", (0, 0.45), [sr("kitchenCreamBowlRim", ORDER_TOOL + 3)]),
        obj("Shine", (-0.6, 0), [sr("kitchenGlint", ORDER_TOOL + 3)]),
        grown("Milk", "kitchenCreamMilk", 0.05, ORDER_TOOL - 1),
        grown("Sugar", "kitchenCreamSugar", 0.15, ORDER_TOOL - 1),
        obj("Cream", (0, 0.2), [sr("kitchenCreamSwirl", ORDER_TOOL)], active=False),
        obj("Front", (0, -0.2), [sr("kitchenCreamBowlFront", ORDER_TOOL + 2)]),
        stream("Stream", (-0.9, -0.7), "kitchenMilkStream", rot=[0, 0, -45]),
    ])


def powder(name, sprite, pos):
    return tool(name, pos, sprite, (1.0, 1.3), children=[
        stream("Stream", (-0.45, -0.85), "kitchenSugarStream", rot=[0, 0, 45])])


def fry_pan():
    """"frypan": 0 its contents (grown by the cream bowl's pour), 1 the stirred layer (ten spoon
    entries finish it), 2 its handle, 3 its pour stream, 4 the sizzle shown while the stove burns."""
    return obj("frypan", (OFF_LEFT, -3.35), [sr("kitchenPan", ORDER_TOOL - 2), box(2.0, 1.0), body(),
                                             pulse([1.06, 1.06, 1], 0.5, False)], [
        obj("Contents", (0, 0.1), [sr("kitchenPanCream", ORDER_TOOL - 1), pulse([1, 1, 1], 4, False, "none")],
            scale=[0.1, 0.1, 1]),
        obj("Stirred", (0, 0.1), [sr("kitchenPanStirred", ORDER_TOOL, color=[1, 1, 1, 0.7905])]),
        obj("Handle", (1.55, 0.05), [sr("kitchenPanHandle", ORDER_TOOL - 2)]),
        stream("Stream", (-0.9, -0.6), "kitchenMilkStream", rot=[0, 0, -45]),
        obj("Sizzle", (0, 0.45), [sr("kitchenSizzle", ORDER_TOOL + 1)], active=False),
    ])


def stove():
    return obj("stove", (OFF_RIGHT, -3.35), [sr("kitchenStove", ORDER_BOARD), box(2.6, 1.2)], [
        obj("Flame0", (-0.5, 0.55), [sr("kitchenFlame", ORDER_BOARD + 1)], active=False),
        obj("Flame1", (0.5, 0.55), [sr("kitchenFlame", ORDER_BOARD + 1)], active=False),
        obj("Knob", (0.95, -0.25), [sr("kitchenStoveKnob", ORDER_BOARD + 2)]),
    ])


def cream_shape():
    return obj("creamShape", (OFF_LEFT, -3.8), [sr("kitchenMould", ORDER_TOOL - 4), box(1.8, 1.0), body()], [
        obj("Contents", (0, 0.1), [sr("kitchenMouldCream", ORDER_TOOL - 3), pulse([1, 1, 1], 4, False, "none")],
            scale=[1, 0.05, 1]),
    ])


def fridge():
    """"fridge": 0 its door (open at scale (1, 0, 1)), 1 the frost whose alpha follows the level,
    2 and 3 the cold air and the light while it runs, 4 the idle lamp."""
    # The mould waits where the fridge stops, in front of its foot: the fridge takes it only
    # higher up, where the child lifts it in.
    return obj("fridge", (OFF_RIGHT, -3.64), [sr("kitchenFridge", ORDER_MACHINE - 6),
                                              box(2.2, 1.4) | {"offset": [0, 1.4]}], [
        obj("Door", (0, 1.55), [sr("kitchenFridgeDoor", ORDER_MACHINE + 6)], scale=[1, 1, 1]),
        obj("Frost", (0, 0.2), [sr("kitchenFrost", ORDER_MACHINE + 5, color=[1, 1, 1, 0])]),
        obj("Cold", (0, 0.4), [sr("kitchenColdAir", ORDER_MACHINE + 4)], active=False),
        obj("Light", (0.85, 1.65), [sr("kitchenLampOn", ORDER_MACHINE + 7)], active=False),
        obj("Idle", (0.85, 1.65), [sr("kitchenLampOff", ORDER_MACHINE + 7)]),
    ])


def dough_canvas():
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 70, -60, 100, 90, "kitchenHomeButton", "Home", anchor=[0, 1]),
        slider(),
        hold_button("MachineButton", 0, 85, "kitchenMachineButton", "TurnOnMachine", "TurnOffMachine"),
        hold_button("StoveButton", 0, 85, "kitchenStoveButton", "TurnOnStove", "TurnOffStove"),
        hold_button("FridgeButton", 0, 85, "kitchenFridgeButton", "TurnOnFridge", "TurnOffFridge"),
        level_complete([("Replay", -170, "kitchenReplayButton", "Replay"), ("Home", 0, "kitchenHomeButton", "Home"),
                        ("Next", 170, "kitchenNextButton", "Next")]),
    ])


def dough_manager():
    import dough
    m = dough.manager()
    for k in list(m):
        if k in dough.SOUNDS:
            del m[k]
    m.update({"statusSlider": "/Canvas/StatusSlider", "LevelComplete": "/Canvas/LevelComplete",
              "wood": "/Board", "Knife": "/Knife", "JocerMachine": "/JocerMachinne",
              "fruitHandNew": "/FruitHand", "jucermachineHand": "/MachineHand", "AnimatedHand": "/CreamHand",
              "jucermachineButton": "/Canvas/MachineButton", "stoveButton": "/Canvas/StoveButton",
              "FridgeButton": "/Canvas/FridgeButton", "Fruit": ["/Fruit%d" % k for k in range(4)],
              "CreamForm": "/creamform", "CreamCrusher": "/creamCrusher", "crushedCream": "kitchenCrushedCream",
              "CreamBowl": "/creambowl", "Powder1": "/powder1", "Powder2": "/powder2", "FryPan": "/frypan",
              "stove": "/stove", "CreamShape": "/creamShape", "Fridge": "/fridge",
              "SpeakingSoundClips": SPEAKING})
    m.update({f: "/Sounds/" + c for f, c in DOUGH_SOUNDS.items()})
    return m


def dough_scene():
    import dough
    return {
        "name": "DoughMaking",
        "camera": {"size": 5},
        "objects": [
            obj("Manager", comps=[dough_manager()]),
            sounds(DOUGH_SOUNDS),
            obj("Background", comps=[sr("doughKitchen", -30)]),
            obj("Black Strip", (0, 4.75), [sr("doughShelf", 5), box(17.8, 0.5)]),
            dough.bowl(),
        ] + dough.tools() + [
            dough.mixer(),
            board(),
        ] + [fruit(k, (-1 + 0.0, 7.5 + k * 0.0)) for k in range(4)] + [
            knife(),
            juicer((11, -2.92)),
            cream_form(),
            crusher(),
            cream_bowl(),
            powder("powder1", "kitchenPowderPink", (OFF_LEFT, -3.8)),
            powder("powder2", "kitchenPowderCocoa", (OFF_LEFT, -3.35)),
            fry_pan(),
            stove(),
            cream_shape(),
            fridge(),
            obj("Hint", (2.3, -1.4), [sr("doughHintHand", ORDER_HINT), pulse([1.15, 1.15, 1], 0.4, True)],
                active=False, rot=[0, 0, 25]),
            hand("FruitHand", (-1.2, -2.0)),
            hand("MachineHand", (0.81, -4.26)),
            hand("CreamHand", (0.4, -2.4)),
            effects(),
            dough_canvas(),
        ],
    }


if __name__ == "__main__":
    write_scene(shake_scene(), os.path.join(SCENES, "Shake.scene.json"))
    write_scene(dough_scene(), os.path.join(SCENES, "DoughMaking.scene.json"))
