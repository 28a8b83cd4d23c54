#!/usr/bin/env python3
"""Writes scenes/checkup.scene.json, the doctor check-up scene.

The scene holds four characters and, for each, the same set of targets (mouth, body, foot,
straws, stuck items, pimples, plaster spots, dark circles, body drops); this script lays them out
from one table of per-character anchor points so the lists stay in step. Run it from the
repository root after changing the layout and commit its output:

    python3 scripts/scenes/checkup.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import box, drag_script, obj, sr  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "scenes", "checkup.scene.json")

# Where each character's mouth is (world units); every other part of a character is placed
# relative to it. The tools' spots in the manager's tables land on these faces.
MOUTHS = [(-0.05, -0.2), (-0.22, -0.35), (-0.27, -0.25), (-0.14, 0.55)]

TOOL_ORDER = 12  # tools draw above the characters and the desk
HINT_ORDER = 30


# ---- building blocks ------------------------------------------------------------------------

def body(kind="kinematic", gravity=None):
    c = {"type": "Rigidbody2D", "bodyType": kind}
    if gravity is not None:
        c["gravityScale"] = gravity
    return c


def drag(stop=False):
    return drag_script("Drag7", stop)


def pulse(final, time=0.5, enabled=True):
    c = {"type": "ScaleHelper2", "FinalScale": list(final), "loopType": "pingPong", "time": time}
    if not enabled:
        c["enabled"] = False
    return c


def spin_helper(enabled=False):
    c = {"type": "RotateHelper", "FinalScale": [0, 0, 15], "loopType": "pingPong", "time": 0.6}
    if not enabled:
        c["enabled"] = False
    return c


def heartbeat(enabled=True):
    c = {"type": "HeartBeatAnimationEffect", "intensity": 1.12, "animSpeed": 1}
    if not enabled:
        c["enabled"] = False
    return c


def particles(color, looping=False, size=0.2, speed=3, life=0.8, order=40, awake=False):
    return {"type": "ParticleSystem", "duration": 1.0, "looping": looping, "playOnAwake": awake,
            "startColor": color, "startLifetime": life, "startSize": size, "startSpeed": speed,
            "sortingOrder": order}


def legacy(name, length, tracks):
    return {"type": "Animation", "playAutomatically": False, "clip": name,
            "clips": [{"name": name, "length": length, "wrapMode": "once", "tracks": tracks}]}


def track(prop, keys, path=""):
    return {"path": path, "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}


def hint(name="Hint", pos=(0, 0), active=False, rot=None):
    """A pointing hand that pulses over what the child should touch next."""
    return obj(name, pos, [sr("checkupHintHand", HINT_ORDER), pulse([1.2, 1.2, 1], 0.4)],
               active=active, rot=rot)


def tool(name, pos, sprite, size, *, tag=None, collider=True, stop=False, armed=False,
         scale=1.0, children=None, extra=None, active=True, order=TOOL_ORDER):
    """A draggable tool: sprite, trigger box, kinematic body, Drag7 and its pulse."""
    s = scale if isinstance(scale, (list, tuple)) else (scale, scale, 1)
    comps = [sr(sprite, order), box(*size, enabled=collider), body(), drag(stop),
             pulse([s[0] * 1.1, s[1] * 1.1, s[2]], 0.5, enabled=armed)]
    if extra:
        comps += extra
    return obj(name, pos, comps, children, tag=tag, scale=list(s), active=active)


# ---- the characters ----------------------------------------------------------------------------

def character(i):
    mx, my = MOUTHS[i]
    rel = lambda x, y: (round(x, 3), round(y, 3))
    straws = [obj(f"Straw{k}", rel(-0.9 + 0.9 * k, 0.9), [sr("checkupStraw", 4), box(0.6, 0.3, enabled=False),
                                                          body("dynamic", 0), {"type": "Rotate", "speed": 3,
                                                                                "enabled": False}],
                  [hint(pos=(0.3, -0.3))], tag="straw") for k in range(3)]
    stuck = [obj(f"Stuck{k}", rel(-0.75 + 0.5 * k, -1.2), [sr("checkupStuckItem", 4), box(0.4, 0.4, enabled=False)],
                 [hint(pos=(0.3, -0.3))], tag="wrinkle2") for k in range(4)]
    pimples = [obj(f"Pimple{k}", rel([-0.6, 0.6, -0.45, 0.5][k], [0.35, 0.35, 0.95, 0.9][k]),
                   [sr("checkupPimple", 4), box(0.3, 0.3, enabled=False)],
                   [hint(pos=(0.3, -0.3)), obj("Cream", comps=[sr("checkupCream", 5)], active=False)],
                   tag="strip") for k in range(4)]
    plasters = [obj(f"Spot{k}", rel([-1.0, 1.0, -0.7, 0.7][k], [-1.6, -1.6, -2.8, -2.8][k]),
                    [sr("checkupScrape", 4), box(0.4, 0.4, enabled=False)],
                    [hint(pos=(0.3, -0.3)), obj("Plaster", comps=[sr("checkupPlaster", 5)], active=False)],
                    tag="Tool") for k in range(4)]
    circles = [obj("DarkCircle", rel(x, 0.55), [sr("checkupDarkCircle", 3, color=[1, 1, 1, 1]),
                                                box(0.5, 0.25)],
                   [hint(pos=(0.25, -0.3))]) for x in (-0.42, 0.42)]
    mouth = obj("MouthCollider", (0, 0), [box(0.9, 0.6, enabled=False)], [
        obj("Germs0", (-0.2, 0), [particles([0.55, 0.85, 0.35, 1], looping=True, size=0.12, speed=0.6,
                                            life=1.0, order=8)], active=False),
        obj("Germs1", (0.2, 0), [particles([0.7, 0.9, 0.4, 1], looping=True, size=0.12, speed=0.6,
                                           life=1.0, order=8)], active=False),
        hint("MouthHand", (0.55, -0.45), rot=20),
    ])
    return obj(f"Character{i}", (mx, my), [sr(f"checkupKid{i}", -10)], [
        obj("Face", (0, 0), [sr("checkupKidFace", -9)]),
        mouth,
        obj("AnimalCollider", (0, -1.6), [box(2.6, 2.6)]),
        obj("FootPos", (0.6, -4.1)),
        obj("Ribbons", children=straws, active=False),
        obj("StuckItems", children=stuck, active=False),
        obj("Pimples", children=pimples, active=False),
        obj("Plasters", children=plasters, active=False),
        obj("DarkCircles", children=circles),
        obj("BodyDrops", (0, -1.5), [sr("checkupBodyDrops", 6)], active=False),
    ], active=(i == 0))


def char_path(i, rest=""):
    return f"/Characters/Character{i}" + rest


# ---- the tool groups ---------------------------------------------------------------------------

def bee_canvas():
    """The bees: buttons on a world-space canvas (a tap calls KillBees with the bee), each with its
    own box collider, which KillBees switches off so that a bee counts once."""
    bees = [obj(f"Bee{k}", comps=[rect(-3 + 1.5 * k, 1.6 if k % 2 else 2.4, 0.9, 0.9), {"type": "Image", "sprite": "checkupBee"},
                                  box(0.9, 0.9),
                                  {"type": "Button", "onClick": [{"target": "/Manager", "method": "KillBees",
                                                                  "arg": {"object": f"/Group1/BeesPopUp/Bees/Bee{k}"}}]}])
            for k in range(5)]
    return obj("Bees", comps=[{"type": "Canvas", "renderMode": "worldSpace", "sortingOrder": 20},
                              rect(0, 0, 10, 6)], children=bees)


def foot_pop():
    """The foot pop-up: germs to spray, ten foam spots for the soap, eleven water spots for the
    shower and the towel, the dust layer; its tools stand beside the foot."""
    cols = [-1.65, -0.55, 0.55, 1.65]
    grid = [(cols[k % 4], [0.9, -0.1, -1.1][k // 4]) for k in range(11)]
    germs = [obj(f"Germ{k}", (x, y), [sr("checkupGerm", 27), box(0.5, 0.5)], tag="bee")
             for k, (x, y) in enumerate([(-1.4, 1.2), (1.3, 1.0), (-0.4, 0.1), (0.9, -0.9), (-1.5, -1.0)])]
    return obj("footpop", (0, 12), [sr("checkupFoot", 25)], active=False, children=[
        obj("Germs", children=germs),
        obj("Dust", (0, 0), [sr("checkupDust", 26)]),
        obj("Soaps", children=[obj(f"Foam{k}", grid[k], [sr("checkupFoam", 27, enabled=False), box(0.3, 0.3)],
                                   tag="drop") for k in range(10)]),
        obj("Waters", children=[obj(f"Water{k}", grid[k], [sr("checkupWaterDrop", 28, enabled=False), box(0.3, 0.3)],
                                    tag="waterDrop") for k in range(11)]),
        # The spray's contact lies inside its box and behind it, so presses reach the spray.
        tool("spray", (3.9, -2), "checkupSpray", (0.8, 1.4), order=29, children=[
            obj("Mist", (0, 0.8), [sr("checkupMist", 30)], active=False),
            obj("sprayCollider", (0, 0.45, 0.5), [box(0.6, 0.4), body(), drag(True)])]),
        tool("shampo", (20, 0), "checkupSoap", (1, 0.7), order=29),
        tool("shower", (20, 0), "checkupShower", (1, 1.2), order=29, children=[
            obj("Spray", (0, -0.6), [particles([0.6, 0.8, 1, 1], looping=True)], active=False)]),
        tool("towel", (20, 0), "checkupTowel", (1.2, 1), order=29),
    ])


def group1():
    """The first tool group: out of play (the check-up starts with group 2) but complete, so its
    steps find every tool they name. Every tool of the group lies inside this panel, so the
    routing tags its spots share with later groups leave with it."""
    return obj("Group1", (0, 0), children=[
        tool("magnifier ", (-4.5, -2.5), "checkupMagnifier", (1.2, 1.2),
             extra=[{"type": "ShakePosition"}]),
        obj("BeesPopUp", (0, 12), active=False, children=[bee_canvas()]),
        tool("RibbonTool", (-2.98, -2.56), "checkupRibbonTool", (1, 0.8), collider=False,
             children=[hint(pos=(0.4, -0.4)), obj("Puff", comps=[particles([1, 1, 1, 1])])]),
        tool("plucker", (-1.28, -2.56), "checkupPlucker", (1.2, 0.5), tag="dummy", collider=False,
             extra=[spin_helper()], children=[obj("Carried", (-0.5, 0), [sr("checkupStuckItem", 13)],
                                                  active=False)]),
        obj("footButton", (0, -4), active=False, children=[
            obj("FootCanvas", comps=[{"type": "Canvas", "renderMode": "worldSpace", "sortingOrder": 20},
                                     rect(0, 0, 1, 1), {"type": "Image", "sprite": "checkupFootButton"},
                                     {"type": "Button", "onClick": [{"target": "/Manager", "method": "ShowFootPop"}]}])]),
        foot_pop(),
        tool("CreamTool", (3, -2.5), "checkupCreamTool", (0.6, 1.2), collider=False, stop=True,
             extra=[{"type": "ShakePosition", "enabled": False}],
             children=[obj("Drip", (0, 0.7), [sr("checkupCream", 13)], active=False)]),
        # The tissue waits in its box, hidden, and goes back into it 0.3 s after each release.
        obj("TissueBox", (4.6, -2.5), [sr("checkupTissueBox", 11)], children=[
            obj("TissuBox", (0, 0), [sr("checkupTissue", TOOL_ORDER, enabled=False), box(1, 1, enabled=False), body(),
                                     drag(), pulse([1.1, 1.1, 1], 0.5, enabled=False)])]),
        obj("PlasterTray", (6.2, -2.2), [sr("checkupBandageTray", 11)], children=[
            obj("TissuBox2", (0, 0.32), [sr("checkupPlaster", TOOL_ORDER, enabled=False), box(0.8, 0.5, enabled=False),
                                         body(), drag(True), pulse([1.1, 1.1, 1], 0.5, enabled=False)])]),
    ], active=False)


def group2():
    spoon = tool("spoon", (3.95, -2.5), "checkupSpoon", (2.2, 0.5), stop=True, scale=0.8, children=[
        hint(pos=(-0.7, -0.4), rot=20),
        obj("Dose", (-0.7, 0.02), [sr("checkupSyrupDose", TOOL_ORDER + 1)], scale=[0, 0, 0.9]),
    ])
    syrup = tool("syrum", (1.4, -2.3), "checkupSyrup", (0.8, 1.6), collider=False, extra=[
        legacy("SyrupPour", 1.0, [track("rotation", [(0, [0, 0, 0]), (0.4, [0, 0, 70]), (1.0, [0, 0, 70])])])])
    return obj("Group2", (15, 0), children=[
        tool("meter", (-4.68, -2.6), "checkupThermometer", (3.2, 0.6), armed=True, scale=[0.68, 0.68, 1],
             children=[obj("Glow", (1.3, 0), [sr("checkupThermoGlow", TOOL_ORDER + 1)], active=False),
                       obj("Reading", (0.9, 0.75), [sr("checkupThermoReading", TOOL_ORDER + 1)],
                           active=False)]),
        tool("ice", (-1.88, -2.5), "checkupIcePack", (4, 2.4), collider=False, scale=[0.34, 0.34, 0.4]),
        syrup,
        spoon,
    ], active=False)


def bone_zoom():
    # Slot positions are local to "Slots", which sits at the world origin while the bones are
    # fitted (BoneZoom at the origin, Group3 too), so a slot's local position is also where it is
    # shown. Bones and slots share names, so each set has its own parent.
    slots = [("0", (-2.2, 1.4)), ("1", (-0.6, 0.2)), ("2", (0.9, -1.0)), ("3", (2.4, -2.1))]
    shadows = [obj(n, p, [sr("checkupBone", 15, color=[0.45, 0.5, 0.6, 1]), box(0.9, 0.45)],
                   active=(n == "3")) for n, p in slots]
    bone_starts = [(-6.2, 2.6), (-6.2, 1.2), (-6.2, -0.2), (5.6, 2.4)]
    # The bone named "3" is not tagged "bee": its slot is shown from the start and it ends the
    # group on its own row.
    bones = [obj(n, bone_starts[k], [sr("checkupBone", 17), box(0.9, 0.45), body(), drag()],
                 tag=("bee" if n != "3" else None), rot=30) for k, (n, _) in enumerate(slots)]
    spots = [obj(f"Cut{k}", p, [sr("checkupScrape", 16), box(0.6, 0.6)],
                 [obj("Mark", comps=[sr("checkupSpotRing", 17)]),
                  obj("Bandage", comps=[sr("checkupBandage", 18)], active=False)], tag="diaper")
             for k, p in enumerate([(-1.4, -2.6), (1.8, 1.6)])]
    patti = obj("patti", (-12, -1.48), [sr("checkupBandageTray", 18)], [
        tool("TissuBox3", (0, 0.32), "checkupBandage", (0.9, 0.45), armed=True, order=19),
    ], active=False)
    # Every close-up lies on the same plain backdrop, which covers the room; the board on it is
    # the close-up's own picture.
    return obj("BoneZoom", (0, 12), [sr("checkupZoomBack", 13)], [
        obj("Board", comps=[sr("checkupBoneBoard", 14)]),
        obj("Slots", (0, 0), children=shadows),
        obj("Bones", (0, 0), children=bones),
        obj("Cuts", (0, 0), children=spots),
        patti])


def group3():
    return obj("Group3", (15, 0), children=[
        obj("steth", (-6.6, -1.4), [sr("checkupStethButton", TOOL_ORDER), box(1.1, 1.1), body(), drag(True),
                                     heartbeat()], [hint(pos=(0.5, -0.5), active=True)]),
        obj("bp", (-6.6, -3.2), [sr("checkupBpButton", TOOL_ORDER), box(1.1, 1.1, enabled=False), body(),
                                  drag(True), heartbeat(enabled=False)], [hint(pos=(0.5, -0.5))]),
        tool("stetho", (-4.2, -2.4), "checkupStethoscope", (1.0, 1.0), children=[
            obj("Tube", (0, 0), [sr("checkupStethoTube", TOOL_ORDER - 1)]),
            obj("Placed", (0, 0), [sr("checkupStethoRing", TOOL_ORDER + 1)], active=False),
            obj("Listening", (0.5, 0.6), [sr("checkupHeartNote", TOOL_ORDER + 2),
                                          pulse([1.25, 1.25, 1], 0.3)], active=False),
        ]),
        tool("bgCheck", (12, -1), "checkupCuff", (1.0, 0.8), stop=True, children=[
            obj("Pump", (0.7, -0.7), [sr("checkupCuffPump", TOOL_ORDER)]),
            obj("Gauge", (-0.6, 0.5), [sr("checkupCuffGauge", TOOL_ORDER + 1)]),
            obj("Squeezing", (0.7, -0.7), [sr("checkupHeartNote", TOOL_ORDER + 2),
                                           pulse([1.25, 1.25, 1], 0.3)], active=False),
        ]),
        tool("Xray", (3.2, -2.4), "checkupXray", (1.8, 1.4), collider=False),
        bone_zoom(),
    ], active=False)


def group4():
    plucker = tool("plucker", (-4.49, -2.56), "checkupPlucker", (1.2, 0.5), tag="dummy",
                   extra=[spin_helper()], children=[obj("Carried", (-0.5, 0), [sr("checkupStuckItem", 13)],
                                                        active=False)])
    # The brush's collider is on from the start; its step lock holds it until the paste is on.
    brush = tool("Brush", (-0.37, -2.56), "checkupBrush", (1.6, 0.5), stop=True, extra=[spin_helper()], children=[
        hint(pos=(0.6, -0.4)),
        obj("Paste", (-0.5, 0.2), [sr("checkupPaste", 13), pulse([1, 1, 1], 1, enabled=False)], scale=[0.2, 0.2, 1]),
        obj("Foam", (-0.6, 0.2), [particles([1, 1, 1, 1], looping=True, size=0.15, speed=1)]),
    ])
    paste = tool("Toothpast", (2.2, -2.56), "checkupToothpaste", (1.4, 0.5), collider=False,
                 extra=[spin_helper(), legacy("PasteSqueeze", 0.6, [track("scale", [(0, [1, 1, 1]),
                                                                                    (0.3, [1.1, 0.8, 1]),
                                                                                    (0.6, [1, 1, 1])])])])
    braces = obj("Braces", (0, 0), children=[
        obj(f"Brace{k}", (-1.2 + 0.8 * k, -0.2), [sr("checkupBraceSpot", 22), box(0.4, 0.4)],
            [hint(pos=(0.25, -0.3)), obj("Brace", comps=[sr("checkupBrace", 23)], active=False)], tag="drop")
        for k in range(4)], active=False)
    return obj("Group4", (15, 0), children=[
        plucker, brush, paste, braces,
        obj("BracePanel", (5.5, -2.2), [sr("checkupBandageTray", 17)],
            [tool("TissuBox4", (0, 0.32), "checkupBrace", (0.6, 0.4), collider=False)]),
    ], active=False)


def teeth_zoom():
    # The close-ups lie over the character and the desk and under the tools of their group.
    return obj("TeethZoom", (20, 0), [sr("checkupZoomBack", 7)], [
        obj("Board", comps=[sr("checkupTeethBoard", 8)]),
        obj("Teeth", (0, 0), [box(4, 1.6)]),
        obj("TeethItems", children=[
            obj(f"Food{k}", (-1.4 + 0.9 * k, 0.3 if k % 2 else -0.4), [sr("checkupStuckItem", 9), box(0.4, 0.4)],
                [hint(pos=(0.25, -0.3))], tag="wrinkle2") for k in range(4)]),
    ], active=False)


def group5():
    # The spray's contact lies inside its box and behind it, so presses reach the spray.
    spray = tool("spray2", (3.9, -2), "checkupSpray", (0.8, 1.4), collider=False, children=[
        obj("Mist", (0, 0.8), [sr("checkupMist", 13)], active=False),
        obj("sprayCollider2", (0, 0.45, 0.5), [box(0.6, 0.4), body(), drag(True)]),
    ])
    # Two wax spots side by side: the ear tool rubs one or both at once.
    wax = [obj(f"Wax{k}", (0.1 + 0.8 * k, 0.2 - 0.3 * k), [sr("checkupWax", 9, color=[1, 1, 1, 1]), box(0.6, 0.6)],
               [obj("Crumb", (0.2, -0.2), [sr("checkupWax", 9, color=[1, 1, 1, 1])], scale=0.5)], tag="done")
           for k in range(2)]
    return obj("Group5", (15, 0), children=[
        obj("EarZoom", (0, 0), [sr("checkupZoomBack", 7)], [
            obj("Board", comps=[sr("checkupEarBoard", 8)])] + wax),
        tool("earTool", (-4, -2.5), "checkupEarTool", (1.4, 0.4), tag="strip"),
        obj("EarHand", (1.2, -0.6), [sr("checkupHintHand", HINT_ORDER), pulse([1.2, 1.2, 1], 0.4)], active=False),
        spray,
    ], active=False)


def group6():
    return obj("Group6", (15, 0), children=[
        tool("drops", (-4.8, -2), "checkupEyeDrops", (0.6, 1.2), children=[
            obj("Drip", (0, 0.8), [sr("checkupDrip", 13)], active=False)]),
        tool("darcircleTool", (-1.98, -2.48), "checkupPuff", (0.9, 0.9), collider=False),
        obj("EyeDropHand", (-0.9, 0.4), [sr("checkupHintHand", HINT_ORDER), pulse([1.2, 1.2, 1], 0.4)], active=False),
    ], active=False)


def medicine_chain():
    """The gel, the ultrasound machine and the medicines: out of play (the panel is hidden and
    every tool's collider is off) until a scene arms them. The medicines and the glass wait off
    screen; each step brings in the next."""
    return obj("Medicine", (0, 0), children=[
        obj("BodyCollider", (0, -1.6), [box(2.2, 2.2)], [
            obj("Belly", (0, 0), [sr("checkupSpotRing", 6), pulse([1.15, 1.15, 1], 0.4, enabled=False)],
                scale=[2.5, 2.5, 1])]),
        obj("Babypic", (0, -1.5), [sr("checkupBabyPic", 7, color=[1, 1, 1, 0])], [
            obj("Heart", (0, 0.1), [sr("checkupHeartNote", 8, color=[1, 1, 1, 0])])]),
        tool("Gel", (2.2, -2.5), "checkupGelTube", (0.6, 1.2), collider=False, extra=[
            legacy("GelSqueeze", 0.6, [track("scale", [(0, [1, 1, 1]), (0.3, [1.1, 0.8, 1]), (0.6, [1, 1, 1])])])]),
        tool("BabyMachine", (4.2, -2.2), "checkupScanner", (1.4, 1.2), collider=False),
        obj("BabyScreen", (5.6, 1.2), [sr("checkupScreen", 9)]),
        tool("medicine", (12, -3.53), "checkupMedicine", (0.8, 1.6), collider=False, extra=[
            legacy("Sip", 1.0, [track("rotation", [(0, [0, 0, 0]), (0.4, [0, 0, 60]), (1.0, [0, 0, 60])])])]),
        tool("medicine2", (12, -2.16), "checkupMedicine2", (0.8, 1.6), collider=False, extra=[
            legacy("Sip", 1.0, [track("rotation", [(0, [0, 0, 0]), (0.4, [0, 0, 60]), (1.0, [0, 0, 60])])])]),
        tool("water", (12, -2), "checkupWaterGlass", (0.7, 1.1), collider=False, extra=[
            legacy("Sip", 1.0, [track("rotation", [(0, [0, 0, 0]), (0.4, [0, 0, 50]), (1.0, [0, 0, 50])])])]),
        obj("Curtain", (20, -0.13), [sr("checkupCurtain", 40)], active=False),
        obj("Bbaby", (0, -1.5), [sr("checkupBabyPic", 8)], active=False),
    ], active=False)


# ---- interface, sounds, effects ------------------------------------------------------------------

SOUNDS = ["CatSound", "dragSound", "BlastSound", "BubbleGen", "TowelSound", "HappySound", "DropSound",
          "binSound", "Teeth", "DryerSound", "RubSound", "CompletionSound", "ShowerSound", "Drop", "EatSound",
          "TouchSound", "WaterSound"]
LOOPING = {"Teeth", "DryerSound", "BubbleGen", "RubSound", "ShowerSound"}


def sounds():
    comp = {"type": "SoundManager"}
    comp.update({s: f"/Sounds/{s}" for s in SOUNDS})
    return obj("Sounds", comps=[comp], children=[
        obj(s, comps=[{"type": "AudioSource", "clip": s, "loop": s in LOOPING, "playOnAwake": False}])
        for s in SOUNDS])


def effects():
    colours = [[1, 0.85, 0.3, 1], [1, 0.55, 0.7, 1], [0.55, 0.8, 1, 1], [0.6, 0.95, 0.6, 1]]
    return obj("Effects", children=[
        obj("ApplyEffect", (0, 0), [particles([1, 1, 0.7, 1], size=0.18, speed=2.5, order=45)]),
    ] + [obj(f"Confetti{k}", (0, 4.5), [particles(c, size=0.3, speed=6, life=1.4, order=50)])
         for k, c in enumerate(colours)])


def rect(x, y, w, h, anchor=None, pivot=None):
    c = {"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if anchor:
        c["anchorMin"] = anchor
        c["anchorMax"] = anchor
    if pivot:
        c["pivot"] = pivot
    return c


def button(name, x, y, w, h, sprite, method, anchor=None):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}])


def canvas():
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 80, -60, 110, 90, "checkupHomeButton", "Home", anchor=[0, 1]),
        obj("StatusSlider", comps=[rect(0, 300, 520, 44), {"type": "Image", "sprite": "checkupSliderBack",
                                                           "raycastTarget": False},
                                   {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0,
                                    "interactable": False, "fillRect": "/Canvas/StatusSlider/Fill"}],
            children=[obj("Fill", comps=[rect(0, 0, 0, 0, pivot=[0, 0.5]) | {"anchorMin": [0, 0],
                                                                              "anchorMax": [0, 1]},
                                         {"type": "Image", "sprite": "checkupSliderFill",
                                          "raycastTarget": False}])],
            active=False),
        obj("levelup", comps=[rect(0, 0, 640, 420), {"type": "Image", "sprite": "checkupLevelUp",
                                                     "raycastTarget": False}], children=[
            button("ReplayButton", -150, -100, 160, 110, "checkupReplayButton", "Replay"),
            button("NextButton", 150, -100, 160, 110, "checkupNextButton", "NextLevel"),
        ], active=False),
    ])


def manager():
    c = {"type": "checkUpManager"}
    chars = range(len(MOUTHS))
    c["FullScreenEffects"] = [f"/Effects/Confetti{k}" for k in range(4)]
    c["characters"] = [char_path(i) for i in chars]
    c["applyEffect"] = "/Effects/ApplyEffect"
    c["meterTool"] = "/Group2/meter"
    c["DustBinHand"] = "/DustBinHand"
    c["PluckerTool"] = "/Group1/plucker"
    c["Binnn"] = "/dustbin"
    c["footPoses"] = [char_path(i, "/FootPos") for i in chars]
    c["footButton"] = "/Group1/footButton"
    c["footpop"] = "/Group1/footpop"
    c["BeesPopUp"] = "/Group1/BeesPopUp"
    c["RibbonTool"] = "/Group1/RibbonTool"
    c["RibbonParent"] = [char_path(i, "/Ribbons") for i in chars]
    c["stuckedParent"] = [char_path(i, "/StuckItems") for i in chars]
    c["bpTool"] = "/Group3/bgCheck"
    c["ice"] = "/Group2/ice"
    c["syrup"] = "/Group2/syrum"
    c["spoon"] = "/Group2/spoon"
    c["stetho"] = "/Group3/stetho"
    c["drops"] = "/Group6/drops"
    c["statusSlider"] = "/Canvas/StatusSlider"
    c["EarHand"] = "/Group5/EarHand"
    c["EarZoom"] = "/Group5/EarZoom"
    c["gelHand"] = "/GelHand"
    c["BabyMachine"] = "/Medicine/BabyMachine"
    c["Babypic"] = "/Medicine/Babypic"
    c["BabyScreen"] = "/Medicine/BabyScreen"
    c["medicine"] = "/Medicine/medicine"
    c["medicine2"] = "/Medicine/medicine2"
    c["waterTool"] = "/Medicine/water"
    c["Curtain"] = "/Medicine/Curtain"
    c["Bbaby"] = "/Medicine/Bbaby"
    c["Soap1"] = "/Group1/footpop/shampo"
    c["Shower1"] = "/Group1/footpop/shower"
    c["Towel1"] = "/Group1/footpop/towel"
    c["SoapParents"] = "/Group1/footpop/Soaps"
    c["Dust"] = "/Group1/footpop/Dust"
    c["WaterParent"] = "/Group1/footpop/Waters"
    c["CreamTool"] = "/Group1/CreamTool"
    c["PimpleParent"] = [char_path(i, "/Pimples") for i in chars]
    c["Tissue"] = "/Group1/TissueBox/TissuBox"
    c["MouthCollider"] = [char_path(i, "/MouthCollider") for i in chars]
    c["SunnyTool"] = "/Group1/PlasterTray/TissuBox2"
    c["sunnyParent"] = [char_path(i, "/Plasters") for i in chars]
    for g in range(1, 5):
        c[f"Group{g}"] = f"/Group{g}"
    c["xrayTool"] = "/Group3/Xray"
    c["BandageTool"] = "/Group3/BoneZoom/patti/TissuBox3"
    c["bpButton"] = "/Group3/bp"
    c["TeethPlucker"] = "/Group4/plucker"
    c["TeethZoom"] = "/TeethZoom"
    c["Brush"] = "/Group4/Brush"
    c["ToothPast"] = "/Group4/Toothpast"
    c["BracesParent"] = "/Group4/Braces"
    c["BraceTool"] = "/Group4/BracePanel/TissuBox4"
    c["Group5"] = "/Group5"
    c["DarkCircleTool"] = "/Group6/darcircleTool"
    c["DarkColliderParent"] = [char_path(i, "/DarkCircles") for i in chars]
    c["spray2"] = "/Group5/spray2"
    c["Group6"] = "/Group6"
    c["BodyDrops"] = [char_path(i, "/BodyDrops") for i in chars]
    c["EyeDropHands"] = ["/Group6/EyeDropHand"]
    c["shadows"] = [f"/Group3/BoneZoom/Slots/{n}" for n in "0123"]
    c["patti"] = "/Group3/BoneZoom/patti"
    c["levelup"] = "/Canvas/levelup"
    c["BoneZoom"] = "/Group3/BoneZoom"
    return obj("Manager", comps=[c])


def scene():
    # The bin's collider is on from the start: the first group's straw step only moves the bin in.
    bin_obj = obj("dustbin", (-20, -1), [sr("checkupBin", 18), box(1.4, 1.6)], [
        obj("Lid", (0, 0.9), [sr("checkupBinLid", 19)]),
        # shows the last item dropped in, with the plucker's picture of it
        obj("Dropped", (0, 0.6), [sr("", 19),
                                  legacy("ItemDrop", 0.5, [track("position", [(0, [0, 1.2, 0]), (0.5, [0, 0, 0])])])]),
    ])
    return {
        "name": "checkup",
        "camera": {"size": 5},
        "objects": [
            manager(),
            sounds(),
            obj("Background", comps=[sr("checkupRoom", -30)]),
            obj("Characters", children=[character(i) for i in range(len(MOUTHS))]),
            obj("Desk", (0, -3.6), [sr("checkupDesk", 0)]),
            group1(), group2(), group3(), group4(), teeth_zoom(), group5(), group6(),
            bin_obj,
            obj("DustBinHand", (-3.0, -0.3), [sr("checkupHintHand", HINT_ORDER), pulse([1.2, 1.2, 1], 0.4)],
                active=False),
            medicine_chain(),
            # The gel hand serves the first group's cream step and the medicine chain; it waits
            # off screen with its collider off.
            tool("GelHand", (20, 0), "checkupHintHand", (0.8, 0.8), collider=False),
            effects(),
            canvas(),
        ],
    }


def compact(value):
    return json.dumps(value, separators=(", ", ": "))


def write_object(o, depth, out):
    """One line for an object's own keys, one per component, its children below it."""
    pad = "  " * depth
    head = {k: v for k, v in o.items() if k not in ("components", "children")}
    parts = [compact(head)[1:-1]]
    lines = [pad + "{ " + parts[0]]
    if "components" in o:
        lines[-1] += ', "components": ['
        comps = [pad + "    " + compact(c) for c in o["components"]]
        lines += [c + "," for c in comps[:-1]] + [comps[-1] + " ]"]
    if "children" in o:
        lines[-1] += ', "children": ['
        out += lines
        for k, child in enumerate(o["children"]):
            write_object(child, depth + 2, out)
            if k + 1 < len(o["children"]):
                out[-1] += ","
        out[-1] += " ] }"
    else:
        lines[-1] += " }"
        out += lines


def write_scene(s, path):
    """Writes scene `s` to `path`, one line per object head and per component."""
    out = ['{ "name": %s, "camera": %s,' % (compact(s["name"]), compact(s["camera"])), '  "objects": [']
    for k, o in enumerate(s["objects"]):
        write_object(o, 2, out)
        if k + 1 < len(s["objects"]):
            out[-1] += ","
    out[-1] += " ] }"
    text = "\n".join(out) + "\n"
    assert json.loads(text) == s
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    write_scene(scene(), OUT)
